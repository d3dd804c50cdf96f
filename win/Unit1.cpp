#include "win/Unit1.h"

#include <array>
#include <string>

#include "desktop/unit_choice.h"
#include "win/Unit3.h"
#include "win/Unit4.h"
#include "win/application.h"
#include "win/control_ids.h"
#include "win/text.h"

namespace win {
namespace {

bool Checked(HWND radio) { return SendMessageW(radio, BM_GETCHECK, 0, 0) == BST_CHECKED; }

}  // namespace

TForm1::TForm1() : Form(desktop::kForm1) {}

void TForm1::UseDialogs(TForm3* about, TForm4* help) {
    about_ = about;
    help_ = help;
}

void TForm1::OnCreated() {
    UpdateRadioTabStops();
    FocusOnShowing(Control("Edit1"));
    FormCreate();
}

void TForm1::FormCreate() {
    SetUnitLabel(desktop::UnitAtCreation(
        [this](std::string_view radio) { return Checked(Control(radio)); }));
}

void TForm1::RadioButton1Click() { SetUnitLabel(desktop::kUnitChoices[0].unit); }

void TForm1::RadioButton2Click() { SetUnitLabel(desktop::kUnitChoices[1].unit); }

void TForm1::RadioButton3Click() { SetUnitLabel(desktop::kUnitChoices[2].unit); }

void TForm1::Button1Click() {
    const auto unit = CheckedUnit();
    if (!unit) {
        return;
    }
    const std::string result = calc::CalculateFromText(Utf8(WindowText(Control("Edit1"))),
                                                       Utf8(WindowText(Control("Edit2"))), *unit);
    const HWND edit3 = Control("Edit3");
    SetWindowTextW(edit3, Wide(result).c_str());
    SendMessageW(edit3, EM_SETSEL, 0, 0);  // a long result shows its leading digits
}

void TForm1::N3Click() {
    if (about_ != nullptr) {
        about_->ShowModal();
    }
}

void TForm1::N4Click() {
    if (help_ != nullptr) {
        help_->ShowModal();
    }
}

void TForm1::N5Click() { OnClose(); }

void TForm1::OnClose() {
    // The main window: closing it ends the program.
    ShowWindow(handle(), SW_HIDE);
    Application::Instance().Terminate();
}

void TForm1::OnCommand(const desktop::Control* control, int id, int notification) {
    if (control == nullptr) {
        if (id == MenuEntryId(desktop::kForm1, "N3")) {
            N3Click();
        } else if (id == MenuEntryId(desktop::kForm1, "N4")) {
            N4Click();
        } else if (id == MenuEntryId(desktop::kForm1, "N5")) {
            N5Click();
        }
        return;
    }
    if (control->name == "Button1" && notification == BN_CLICKED) {
        Button1Click();
        return;
    }
    for (std::size_t i = 0; i < desktop::kUnitChoices.size(); ++i) {
        if (control->name != desktop::kUnitChoices[i].radio) {
            continue;
        }
        // A click or Space checks the button; so does reaching it with the
        // arrow keys once a unit is chosen, as in any group of radio buttons.
        // Reaching the first one with Tab while none is chosen checks nothing.
        if (notification == BN_CLICKED || (notification == BN_SETFOCUS && CheckedUnit())) {
            CheckUnit(i);
        }
    }
}

std::optional<calc::CapacitanceUnit> TForm1::CheckedUnit() const {
    return desktop::CheckedUnit([this](std::string_view radio) { return Checked(Control(radio)); });
}

void TForm1::CheckUnit(std::size_t index) {
    const bool changed = !Checked(Control(desktop::kUnitChoices[index].radio));
    for (std::size_t i = 0; i < desktop::kUnitChoices.size(); ++i) {
        SendMessageW(Control(desktop::kUnitChoices[i].radio), BM_SETCHECK,
                     i == index ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    UpdateRadioTabStops();
    if (!changed) {
        return;
    }
    using Handler = void (TForm1::*)();
    constexpr std::array<Handler, 3> kHandlers = {
        &TForm1::RadioButton1Click, &TForm1::RadioButton2Click, &TForm1::RadioButton3Click};
    (this->*kHandlers[index])();
}

void TForm1::SetUnitLabel(calc::CapacitanceUnit unit) {
    SetText(Control("Label5"), calc::UnitSuffix(unit));
}

void TForm1::UpdateRadioTabStops() {
    // Only the checked unit is a tab stop, as in an exclusive group; while
    // none is checked the first one is, so that the keyboard can reach the
    // choice (Space checks it, the arrow keys move between the units).
    const bool noneChecked = !CheckedUnit().has_value();
    for (const desktop::UnitChoice& choice : desktop::kUnitChoices) {
        const HWND radio = Control(choice.radio);
        const bool tabStop =
            Checked(radio) || (noneChecked && &choice == &desktop::kUnitChoices[0]);
        const LONG_PTR style = GetWindowLongPtrW(radio, GWL_STYLE);
        SetWindowLongPtrW(radio, GWL_STYLE, tabStop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    }
}

}  // namespace win
