// The calculator's entry point: the start-up order, the event loop, and the
// shut-down.
#include <optional>

#include "app/application.h"
#include "app/decimal_separator.h"
#include "app/display_check.h"
#include "calc/calc_state.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

int main(int argc, char** argv) {
    // Without any display there is nothing to start.
    const auto display = app::DisplayEnvironment::Current();
    if (const QString missing = app::MissingDisplayLine(display); !missing.isEmpty()) {
        app::PrintStartFailure(missing);
        return 1;
    }

    // 1. The decimal separator. (The calculation computes in integers and
    // needs no floating-point environment of its own.)
    app::RefreshDecimalSeparator();

    int exitCode = 0;
    {
        // 2-3. The application object, with its title and icon; a display
        // that cannot be opened ends the start with one line and code 1.
        std::optional<app::DisplayConnectionGuard> guard(std::in_place);
        app::Application application(argc, argv);
        guard.reset();

        // 4. The main window (its creation sets the unit label), hidden.
        TForm1 form1;
        // 5-6. The About and Help windows, hidden; the menu shows them modally.
        TForm3 form3;
        TForm4 form4;
        form1.UseDialogs(&form3, &form4);

        // 7. Run: show the main window and dispatch events until it closes.
        form1.show();
        exitCode = app::Application::exec();
    }  // 8. The windows and the application object are destroyed here.

    calc::ReleaseCalcState();
    return exitCode;
}
