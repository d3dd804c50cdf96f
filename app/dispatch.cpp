#include "app/dispatch.h"

#include <QString>
#include <exception>

#include "app/error_box.h"
#include "calc/calc.h"

namespace app {

void ShowHandlerError(std::exception_ptr error) noexcept {
    QString message;
    try {
        std::rethrow_exception(std::move(error));
    } catch (const calc::CalcError& calcError) {
        message = QString::fromStdString(calcError.message());
    } catch (const std::exception& other) {
        message = QString::fromUtf8(other.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    try {
        ShowErrorBox(message);
    } catch (...) {
        // Nothing more can be shown; the program carries on.
    }
}

}  // namespace app
