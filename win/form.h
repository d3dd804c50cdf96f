// A window of the program made from its layout (desktop/layout.h): an
// ordinary resizable frame with the system menu and the minimise and
// maximise boxes, on the button face colour, its controls at the layout's
// places and fonts, all scaled by the window's DPI (MulDiv(v, dpi, 96)) and
// laid out again when the DPI changes; labels sized to their text; the
// keyboard focus kept across activations; and a modal showing.
//
// Controls are children of the window itself, placed where their group box
// puts them, and made in desktop::CreationOrder, so that their stacking
// (and with it the tab order) is the layout's and each label comes just
// before the box it names, which gives the box its accessible name.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "desktop/layout.h"

namespace win {

class Form {
public:
    explicit Form(const desktop::Window& layout);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Makes the window and its controls, hidden, owned by the application's
    // window; then OnCreated.
    void Create();

    HWND handle() const { return handle_; }
    const desktop::Window& layout() const { return layout_; }
    // The control the layout names `name` (nullptr for none).
    HWND Control(std::string_view name) const;

    // Shows the window (ShowWindow's command) and gives the keyboard focus
    // to the control that last had it (at first, FocusOnShowing's).
    void Show(int command);

    // Shows the window modally, made first if it has not been: the program's
    // other windows are disabled until it closes, and the call returns then;
    // the window is hidden, not destroyed, and opens again where and as
    // large as it was left.
    void ShowModal();
    bool showingModally() const { return modal_; }

protected:
    // The window has been made; its controls exist.
    virtual void OnCreated() {}
    // A control's notification (BN_CLICKED, BN_SETFOCUS, ...) or a menu
    // entry's command (`control` is then null and `notification` 0).
    virtual void OnCommand(const desktop::Control* control, int id, int notification) = 0;
    // The window's close box, Alt+F4, or the system menu's Close. A modal
    // window ends its showing.
    virtual void OnClose();
    // Any other message; true when handled, `result` then being its result.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // The control that has the keyboard focus when the window is first shown,
    // and each time it is shown modally.
    void FocusOnShowing(HWND control) {
        openingFocus_ = control;
        if (focus_ == nullptr) {
            focus_ = control;
        }
    }
    // Ends the modal showing, as the close box does.
    void CloseModal() { modal_ = false; }
    // Sets a control's text (UTF-8), and a label's size to it.
    void SetText(HWND control, std::string_view utf8);

private:
    struct Made {
        const desktop::Control* layout;
        HWND handle;
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void MakeControls();
    HMENU MakeMenu() const;
    // Places the window and its controls and makes their fonts for `dpi`.
    void LayOut(UINT dpi, const RECT* suggested);
    // The window's outer rectangle on the screen at `dpi`.
    RECT FrameFor(UINT dpi) const;
    // A control's rectangle in the window's client area at the window's DPI.
    RECT PlaceOf(const desktop::Control& control) const;
    HFONT FontFor(const desktop::Font& font);
    // A label's size made its text's, measured on `measure`.
    void FitToText(const Made& made, HDC measure);
    const Made* Find(HWND control) const;
    void PressFocusedButton();

    const desktop::Window& layout_;
    HWND handle_ = nullptr;
    std::vector<Made> controls_;
    std::map<std::tuple<int, bool, bool>, HFONT> fonts_;
    UINT dpi_ = 96;
    HWND openingFocus_ = nullptr;
    HWND focus_ = nullptr;  // the control that had the focus when the window was last active
    bool modal_ = false;
};

}  // namespace win
