// The application object of the Win32 face: the hidden window that carries
// the application's title on the taskbar button and owns the windows and the
// error box; the title, derived once from the executable's path; the icon
// "MAINICON"; the event loop with the windows' keyboard navigation; the
// refresh of the decimal separator when the system announces a change of its
// settings (WM_SETTINGCHANGE, or a restarted taskbar's "TaskbarCreated"); and
// the whole program minimised and restored as one.
#pragma once

#include <windows.h>

#include <exception>
#include <string>
#include <vector>

namespace win {

class Form;

class Application {
public:
    explicit Application(HINSTANCE instance);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application object, while it lives.
    static Application& Instance();

    HINSTANCE instance() const { return instance_; }
    HWND handle() const { return handle_; }
    const std::wstring& title() const { return title_; }
    HICON icon() const { return icon_; }
    HICON smallIcon() const { return smallIcon_; }

    // A window the program made; Dispatch gives it keyboard navigation, and
    // minimising hides it.
    void AddForm(Form* form);
    void RemoveForm(Form* form);

    // Shows `mainForm` by the show command the process was started with
    // (maximised for SW_SHOWMAXIMIZED, the whole program minimised for
    // SW_SHOWMINNOACTIVE) and dispatches messages until Terminate(); returns
    // the exit code.
    int Run(Form& mainForm, int showCommand);
    // Ends the event loop (and any modal loop inside it).
    void Terminate();
    // Dispatches messages until `done()` is true or the program terminates;
    // false when it terminates.
    template <typename Done>
    bool RunUntil(Done done);

    // Hides the program's windows and minimises its taskbar button; restoring
    // the button shows them again.
    void Minimize();

    // One message to its window: the keyboard navigation of the program's
    // window it belongs to first (Tab, the arrow keys in a group of radio
    // buttons, Enter and Escape), then its window procedure.
    void Dispatch(MSG& message);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Restore();
    void ActivateTopWindow();
    bool NextMessage(MSG& message);

    HINSTANCE instance_;
    std::wstring title_;
    HICON icon_ = nullptr;
    HICON smallIcon_ = nullptr;
    HWND handle_ = nullptr;
    UINT taskbarCreated_ = 0;
    std::vector<Form*> forms_;
    std::vector<Form*> hiddenByMinimize_;
    bool minimized_ = false;
    bool terminated_ = false;
    int exitCode_ = 0;
};

template <typename Done>
bool Application::RunUntil(Done done) {
    MSG message;
    while (!done()) {
        if (!NextMessage(message)) {
            return false;
        }
        Dispatch(message);
    }
    return true;
}

}  // namespace win
