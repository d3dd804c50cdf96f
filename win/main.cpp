// The calculator's entry point on Win32: the start-up order, the event loop,
// and the shut-down.
#include <windows.h>

#include <commctrl.h>

#include "calc/calc_state.h"
#include "win/Unit1.h"
#include "win/Unit3.h"
#include "win/Unit4.h"
#include "win/application.h"
#include "win/decimal_separator.h"
#include "win/error_box.h"

namespace {

// The show command the process was started with, as STARTUPINFO gives it.
int StartupShowCommand() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWNORMAL;
}

int Start(HINSTANCE instance) {
    // 1. The decimal separator. (The calculation computes in integers and
    // needs no floating-point environment of its own.)
    win::RefreshDecimalSeparator();

    int exitCode = 0;
    {
        // 2. The application object, with its title and icon.
        win::Application application(instance);
        // 3. Its initialisation: the common controls of the manifest.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);

        // 4. The main window (its creation sets the unit label), hidden.
        win::TForm1 form1;
        form1.Create();
        // 5-6. The About and Help windows; the menu shows them modally. Their
        // windows are made the first time they open: the user sees them no
        // sooner, and the start makes only what it shows.
        win::TForm3 form3;
        win::TForm4 form4;
        form1.UseDialogs(&form3, &form4);

        // 7. Run: show the main window and dispatch messages until it closes.
        exitCode = application.Run(form1, StartupShowCommand());
    }  // 8. The windows and the application object are destroyed here.

    calc::ReleaseCalcState();
    return exitCode;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    try {
        return Start(instance);
    } catch (...) {
        // Start-up failed before there was a window to show it in.
        const desktop::ErrorReport report = desktop::ReportOf(std::current_exception());
        const std::wstring text(report.message.begin(), report.message.end());
        MessageBoxW(nullptr, text.c_str(), L"TL494", MB_OK | MB_ICONERROR);
        return 1;
    }
}
