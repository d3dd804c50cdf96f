// The calculator window: the unit choice, the two inputs, the button that
// calculates, and the result.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <optional>

#include "calc/calc.h"
#include "ui_Unit1.h"

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The windows the menu opens modally: About and Help.
    void UseDialogs(QDialog* about, QDialog* help);

    // The generated controls, for tests.
    const Ui::TForm1& controls() const { return ui; }

public slots:
    void FormCreate();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Button1Click();
    void N3Click();
    void N4Click();
    void N5Click();

private:
    // The unit of the first checked radio button, in the order 1, 2, 3.
    std::optional<calc::CapacitanceUnit> CheckedUnit() const;
    void SetUnitLabel(calc::CapacitanceUnit unit);
    // Only the checked radio button is a tab stop, as in an exclusive group.
    void UpdateRadioTabStops();

    Ui::TForm1 ui;
    QPointer<QDialog> about_;
    QPointer<QDialog> help_;
};
