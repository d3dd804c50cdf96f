// The calculator window: the unit choice, the two inputs, the button that
// calculates, and the result; its menu opens About and Help and ends the
// program.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>
#include <string_view>

#include "calc/calc.h"

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The windows the menu opens modally: About and Help.
    void UseDialogs(QDialog* about, QDialog* help);

private:
    // The handlers, each run through app::ConnectHandler, which shows what
    // it throws.
    void FormCreate();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Button1Click();
    void N3Click();
    void N4Click();
    void N5Click();

    // Whether the unit button named `radio` is checked.
    bool Checked(std::string_view radio) const;
    std::optional<calc::CapacitanceUnit> CheckedUnit() const;
    // The unit label, and the unit a screen reader says for the capacitance.
    void SetUnitLabel(calc::CapacitanceUnit unit);
    void UpdateRadioTabStops();
    void ShowModally(QDialog* dialog);

    std::unique_ptr<Ui::TForm1> ui;
    QPointer<QDialog> about_;
    QPointer<QDialog> help_;
};
