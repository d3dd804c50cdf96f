// The calculator window: the unit choice, the two inputs, the button that
// calculates, and the result; its menu opens About and Help and ends the
// program.
#pragma once

#include <optional>

#include "calc/calc.h"
#include "win/form.h"

namespace win {

class TForm3;
class TForm4;

class TForm1 : public Form {
public:
    TForm1();

    // The windows the menu opens modally: About and Help.
    void UseDialogs(TForm3* about, TForm4* help);

private:
    void OnCreated() override;
    void OnCommand(const desktop::Control* control, int id, int notification) override;
    void OnClose() override;

    // The handlers; what they throw is shown at the window procedure's edge.
    void FormCreate();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Button1Click();
    void N3Click();
    void N4Click();
    void N5Click();

    std::optional<calc::CapacitanceUnit> CheckedUnit() const;
    // Checks the unit button `index`, the others unchecked; its handler runs
    // when that changed which one is checked.
    void CheckUnit(std::size_t index);
    void SetUnitLabel(calc::CapacitanceUnit unit);
    void UpdateRadioTabStops();

    TForm3* about_ = nullptr;
    TForm4* help_ = nullptr;
};

}  // namespace win
