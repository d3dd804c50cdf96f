#include "ui/Unit1.h"

#include <QRadioButton>
#include <QString>
#include <array>
#include <utility>

#include "app/dispatch.h"
#include "ui/fit_labels.h"

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    ui.setupUi(this);

    FitLabelsToText(this);

    using Handler = void (TForm1::*)();
    const std::array<std::pair<QRadioButton*, Handler>, 3> radios = {{
        {ui.RadioButton1, &TForm1::RadioButton1Click},
        {ui.RadioButton2, &TForm1::RadioButton2Click},
        {ui.RadioButton3, &TForm1::RadioButton3Click},
    }};
    for (const auto& [radio, handler] : radios) {
        app::ConnectHandler(radio, &QRadioButton::toggled, this, [this, handler](bool checked) {
            UpdateRadioTabStops();
            if (checked) {
                (this->*handler)();
            }
        });
    }
    app::ConnectHandler(ui.Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    const std::array<std::pair<QAction*, Handler>, 3> entries = {{
        {ui.N3, &TForm1::N3Click},
        {ui.N4, &TForm1::N4Click},
        {ui.N5, &TForm1::N5Click},
    }};
    for (const auto& [action, handler] : entries) {
        app::ConnectHandler(action, &QAction::triggered, this,
                            [this, handler] { (this->*handler)(); });
    }

    UpdateRadioTabStops();
    ui.Edit1->setFocus(Qt::OtherFocusReason);
    FormCreate();
}

void TForm1::FormCreate() {
    if (ui.RadioButton3->isChecked()) {
        SetUnitLabel(calc::CapacitanceUnit::Picofarads);
    } else if (ui.RadioButton2->isChecked()) {
        SetUnitLabel(calc::CapacitanceUnit::Nanofarads);
    } else {
        SetUnitLabel(calc::CapacitanceUnit::Microfarads);
    }
}

void TForm1::RadioButton1Click() { SetUnitLabel(calc::CapacitanceUnit::Microfarads); }

void TForm1::RadioButton2Click() { SetUnitLabel(calc::CapacitanceUnit::Nanofarads); }

void TForm1::RadioButton3Click() { SetUnitLabel(calc::CapacitanceUnit::Picofarads); }

void TForm1::Button1Click() {
    const auto unit = CheckedUnit();
    if (!unit) {
        return;
    }
    const std::string result = calc::CalculateFromText(ui.Edit1->text().toStdString(),
                                                       ui.Edit2->text().toStdString(), *unit);
    ui.Edit3->setText(ToQString(result));
    ui.Edit3->setCursorPosition(0);  // a long result shows its leading digits
}

void TForm1::UseDialogs(QDialog* about, QDialog* help) {
    about_ = about;
    help_ = help;
}

void TForm1::N3Click() {
    if (about_) {
        about_->exec();
    }
}

void TForm1::N4Click() {
    if (help_) {
        help_->exec();
    }
}

void TForm1::N5Click() { close(); }

std::optional<calc::CapacitanceUnit> TForm1::CheckedUnit() const {
    if (ui.RadioButton1->isChecked()) {
        return calc::CapacitanceUnit::Microfarads;
    }
    if (ui.RadioButton2->isChecked()) {
        return calc::CapacitanceUnit::Nanofarads;
    }
    if (ui.RadioButton3->isChecked()) {
        return calc::CapacitanceUnit::Picofarads;
    }
    return std::nullopt;
}

void TForm1::SetUnitLabel(calc::CapacitanceUnit unit) {
    ui.Label5->setText(ToQString(calc::UnitSuffix(unit)));
    ui.Label5->adjustSize();
}

void TForm1::UpdateRadioTabStops() {
    for (QRadioButton* radio : {ui.RadioButton1, ui.RadioButton2, ui.RadioButton3}) {
        radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}
