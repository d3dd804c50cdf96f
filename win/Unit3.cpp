/*
 * Puts the focus on the window's button at creation; a click on that button ends the modal
 * showing.
 */
#include "win/Unit3.h"

namespace win {

TForm3::TForm3() : Form(desktop::kForm3) {}

void TForm3::OnCreated() { FocusOnShowing(Control("Button1")); }

void TForm3::OnCommand(const desktop::Control* control, int, int notification) {
    if (control != nullptr && control->name == "Button1" && notification == BN_CLICKED) {
        Button1Click();
    }
}

void TForm3::Button1Click() { CloseModal(); }

}  // namespace win
