/*
 * Runs the program around a window of no size that stands for it on the taskbar. The constructor
 * makes that window and records the one object, through which WindowProc reaches HandleMessage;
 * Run then shows the main form and pumps messages until the quit message. Minimizing hides the
 * visible forms and remembers them, and the WM_SIZE that ends the minimized state brings them
 * back. When the taskbar window is activated, the activation is passed on to the form or box on
 * top.
 */
#include "win/application.h"

#include <stdexcept>

#include "desktop/application_title.h"
#include "win/decimal_separator.h"
#include "win/error_box.h"
#include "win/form.h"
#include "win/text.h"

namespace win {
namespace {

constexpr wchar_t kApplicationClass[] = L"TL494Application";
// Posted to the application's window when it is activated.
constexpr UINT kActivateTopWindow = WM_APP + 1;

Application* theApplication = nullptr;

// The executable's path as the system gives it, however long.
std::wstring ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        // A path that does not fit is cut, and the length returned is then the buffer's size, so
        // only a smaller length proves the path whole. Otherwise the buffer doubles (260, 520,
        // 1040) and the call is repeated.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The system's lower-casing of a text, as for the title.
std::u16string Lower(std::u16string_view text) {
    std::wstring lower = Wide(text);
    if (!lower.empty()) {
        CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    }
    return std::u16string(View(lower));
}

}  // namespace

Application::Application(HINSTANCE instance)
    : instance_(instance),
      title_(Wide(desktop::ApplicationTitleFromPath(View(ExecutablePath()),
                                                    desktop::kWindowsSeparators, Lower))) {
    if (theApplication != nullptr) {
        throw std::logic_error("one application object only");
    }
    theApplication = this;
    icon_ = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    smallIcon_ = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon_;
    windowClass.hIconSm = smallIcon_;
    windowClass.lpszClassName = kApplicationClass;
    RegisterClassExW(&windowClass);
    // No size, at the middle of the screen: only its taskbar button shows.
    handle_ = CreateWindowExW(0, kApplicationClass, title_.c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2,
                              0, 0, nullptr, nullptr, instance, nullptr);
    if (handle_ == nullptr) {
        // The destructor does not run when a constructor throws, so the pointer to this object
        // must be cleared here.
        theApplication = nullptr;
        throw std::runtime_error("cannot create the application's window");
    }
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
}

Application::~Application() {
    DestroyWindow(handle_);
    // Loaded without LR_SHARED, the icons are this object's to destroy, once the window using them
    // is gone. Either is null if it failed to load.
    if (icon_ != nullptr) {
        DestroyIcon(icon_);
    }
    if (smallIcon_ != nullptr) {
        DestroyIcon(smallIcon_);
    }
    theApplication = nullptr;
}

Application& Application::Instance() {
    if (theApplication == nullptr) {
        throw std::logic_error("no application object");
    }
    return *theApplication;
}

void Application::AddForm(Form* form) { forms_.push_back(form); }

void Application::RemoveForm(Form* form) {
    // Dropped from both lists, or a later Restore would use a form that is gone.
    std::erase(forms_, form);
    std::erase(hiddenByMinimize_, form);
}

int Application::Run(Form& mainForm, int showCommand) {
    if (showCommand == SW_SHOWMINNOACTIVE) {
        // Started minimized, the main form is not shown but listed as if minimizing had hidden it,
        // so the first Restore shows it.
        hiddenByMinimize_ = {&mainForm};
        minimized_ = true;
        ShowWindow(handle_, SW_SHOWMINNOACTIVE);
    } else {
        ShowWindow(handle_, SW_SHOWNOACTIVATE);
        mainForm.Show(showCommand == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    }
    MSG message;
    while (NextMessage(message)) {
        Dispatch(message);
    }
    return exitCode_;
}

void Application::Terminate() { PostQuitMessage(0); }

bool Application::NextMessage(MSG& message) {
    if (terminated_) {
        return false;
    }
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // GetMessageW gives 0 for the quit message and -1 for an error, which ends the program with
    // code 1. The quit message is taken from the queue only once; terminated_ keeps the end known,
    // so a loop that calls NextMessage afterwards stops too.
    if (got == 0 || got == -1) {
        terminated_ = true;
        exitCode_ = got == 0 ? static_cast<int>(message.wParam) : 1;
        return false;
    }
    return true;
}

void Application::Dispatch(MSG& message) {
    if (message.hwnd != nullptr) {
        const HWND root = GetAncestor(message.hwnd, GA_ROOT);
        for (const Form* form : forms_) {
            if (form->handle() == root) {
                // Handles Tab, the arrow keys and the like among the form's controls. When it
                // returns true it has already processed the message, which must not be dispatched
                // again.
                if (IsDialogMessageW(root, &message)) {
                    return;
                }
                break;
            }
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Application::Minimize() {
    if (minimized_) {
        return;
    }
    hiddenByMinimize_.clear();
    for (Form* form : forms_) {
        // Only visible forms are listed, so Restore does not show one that was hidden before.
        if (IsWindowVisible(form->handle())) {
            hiddenByMinimize_.push_back(form);
        }
    }
    for (Form* form : hiddenByMinimize_) {
        ShowWindow(form->handle(), SW_HIDE);
    }
    // Set before the window is minimized, so that a WM_ACTIVATE arriving meanwhile does not bring
    // a form to the front.
    minimized_ = true;
    ShowWindow(handle_, SW_MINIMIZE);
}

void Application::Restore() {
    minimized_ = false;
    // Moved to a local list, so that a Minimize or RemoveForm running while the forms are shown
    // cannot change the list being walked.
    const std::vector<Form*> shown = std::move(hiddenByMinimize_);
    hiddenByMinimize_.clear();
    for (Form* form : shown) {
        ShowWindow(form->handle(), SW_SHOWNA);
    }
    ActivateTopWindow();
}

void Application::ActivateTopWindow() {
    // The box or window last active over the others, else a window shown
    // modally, else the main window.
    HWND top = GetLastActivePopup(handle_);
    if (top == handle_ || !IsWindowVisible(top) || !IsWindowEnabled(top)) {
        top = nullptr;
        for (const Form* form : forms_) {
            // The first visible form is taken, and a later one replaces it only if shown modally;
            // of several modal ones, the last in the list wins.
            if (IsWindowVisible(form->handle()) && (top == nullptr || form->showingModally())) {
                top = form->handle();
            }
        }
    }
    if (top != nullptr && GetActiveWindow() != top) {
        SetForegroundWindow(top);
        SetActiveWindow(top);
    }
}

LRESULT CALLBACK Application::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages sent while CreateWindowExW is still running come before handle_ is stored, and get
    // the default handling.
    if (theApplication == nullptr || theApplication->handle_ != window) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return Guarded([&] { return theApplication->HandleMessage(message, wParam, lParam); });
}

LRESULT Application::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // taskbarCreated_ is 0 if its registration failed; without the check, message 0 (WM_NULL)
    // would match it.
    if (message == WM_SETTINGCHANGE || (taskbarCreated_ != 0 && message == taskbarCreated_)) {
        RefreshDecimalSeparatorAfterSettingsChange();
        return 0;
    }
    if (message == kActivateTopWindow) {
        ActivateTopWindow();
        return 0;
    }
    switch (message) {
        case WM_SIZE:
            // Other size changes also send WM_SIZE; only one that leaves the minimized state
            // restores the forms.
            if (minimized_ && wParam != SIZE_MINIMIZED) {
                Restore();
            }
            return 0;
        case WM_ACTIVATE:
            // The taskbar button pressed, or the program restored: the window
            // on top of the program takes the activation, once this one's
            // activation is over.
            if (LOWORD(wParam) != WA_INACTIVE && !minimized_) {
                PostMessageW(handle_, kActivateTopWindow, 0, 0);
            }
            break;
        case WM_CLOSE:
            // Closing the taskbar button closes the main window.
            if (!forms_.empty()) {
                // The first form added counts as the main window, so it must be added before the
                // others. The message is posted, so the form's own close handling decides what
                // happens.
                PostMessageW(forms_.front()->handle(), WM_CLOSE, 0, 0);
            }
            return 0;
        default:
            break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

}  // namespace win
