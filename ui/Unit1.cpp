#include "ui/Unit1.h"

#include <QRadioButton>
#include <QString>
#include <array>
#include <utility>

#include "app/dispatch.h"
#include "app/focus_return.h"
#include "app/screen_placement.h"
#include "desktop/unit_choice.h"
#include "ui/fit_labels.h"
#include "ui_Unit1.h"

namespace {

// Where the window opens: the outer top-left corner on the screen, as the
// layout has it (pixels at 96 per inch).
constexpr QPoint kScreenPosition(193, 221);

// The unit buttons of desktop::kUnitChoices, in its order, with the unit's
// proper symbol, which a screen reader says for the capacitance box (the
// label beside the box shows the layout's own spelling).
struct UnitButton {
    UnitRadioButton* Ui::TForm1::*radio;
    const char* spoken;
};
constexpr std::array<UnitButton, desktop::kUnitChoices.size()> kUnitButtons = {{
    {&Ui::TForm1::RadioButton1, "мкФ"},
    {&Ui::TForm1::RadioButton2, "нФ"},
    {&Ui::TForm1::RadioButton3, "пФ"},
}};

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()) {
    ui->setupUi(this);
    move(kScreenPosition);
    app::KeepOnScreen(this);
    FitLabelsToText(this);

    using Handler = void (TForm1::*)();
    const std::array<Handler, 3> unitHandlers = {
        &TForm1::RadioButton1Click, &TForm1::RadioButton2Click, &TForm1::RadioButton3Click};
    for (std::size_t i = 0; i < kUnitButtons.size(); ++i) {
        app::ConnectHandler((*ui).*kUnitButtons[i].radio, &QRadioButton::toggled, this,
                            [this, handler = unitHandlers[i]](bool checked) {
                                UpdateRadioTabStops();
                                if (checked) {
                                    (this->*handler)();
                                }
                            });
    }
    app::ConnectHandler(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    const std::array<std::pair<QAction*, Handler>, 3> entries = {{
        {ui->N3, &TForm1::N3Click},
        {ui->N4, &TForm1::N4Click},
        {ui->N5, &TForm1::N5Click},
    }};
    for (const auto& [action, handler] : entries) {
        app::ConnectHandler(action, &QAction::triggered, this,
                            [this, handler] { (this->*handler)(); });
    }

    UpdateRadioTabStops();
    ui->Edit1->setFocus(Qt::OtherFocusReason);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    SetUnitLabel(
        desktop::UnitAtCreation([this](std::string_view radio) { return Checked(radio); }));
}

void TForm1::RadioButton1Click() { SetUnitLabel(desktop::kUnitChoices[0].unit); }

void TForm1::RadioButton2Click() { SetUnitLabel(desktop::kUnitChoices[1].unit); }

void TForm1::RadioButton3Click() { SetUnitLabel(desktop::kUnitChoices[2].unit); }

void TForm1::Button1Click() {
    const auto unit = CheckedUnit();
    if (!unit) {
        return;
    }
    const std::string result = calc::CalculateFromText(ui->Edit1->wholeText().toStdString(),
                                                       ui->Edit2->wholeText().toStdString(), *unit);
    ui->Edit3->setText(ToQString(result));
    ui->Edit3->setCursorPosition(0);  // a long result shows its leading digits
}

void TForm1::UseDialogs(QDialog* about, QDialog* help) {
    about_ = about;
    help_ = help;
}

void TForm1::N3Click() { ShowModally(about_); }

void TForm1::N4Click() { ShowModally(help_); }

void TForm1::N5Click() { close(); }

void TForm1::ShowModally(QDialog* dialog) {
    if (dialog != nullptr) {
        const app::FocusReturn focusReturn;
        dialog->exec();
    }
}

bool TForm1::Checked(std::string_view radio) const {
    for (std::size_t i = 0; i < kUnitButtons.size(); ++i) {
        if (desktop::kUnitChoices[i].radio == radio) {
            return ((*ui).*kUnitButtons[i].radio)->isChecked();
        }
    }
    return false;
}

std::optional<calc::CapacitanceUnit> TForm1::CheckedUnit() const {
    return desktop::CheckedUnit([this](std::string_view radio) { return Checked(radio); });
}

void TForm1::SetUnitLabel(calc::CapacitanceUnit unit) {
    ui->Label5->setText(ToQString(calc::UnitSuffix(unit)));
    ui->Label5->adjustSize();
    for (std::size_t i = 0; i < kUnitButtons.size(); ++i) {
        if (desktop::kUnitChoices[i].unit == unit) {
            ui->Edit2->setAccessibleDescription(QString::fromUtf8(kUnitButtons[i].spoken));
        }
    }
}

void TForm1::UpdateRadioTabStops() {
    // Only the checked unit is a tab stop, as in an exclusive group; while
    // none is checked the first one is, so that the keyboard can reach the
    // choice (Space checks it, the arrow keys move between the units).
    const bool noneChecked = !CheckedUnit().has_value();
    for (const UnitButton& button : kUnitButtons) {
        QRadioButton* radio = (*ui).*button.radio;
        const bool tabStop = radio->isChecked() || (noneChecked && &button == &kUnitButtons[0]);
        radio->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}
