#include "app/dispatch.h"

#include <QString>
#include <exception>

#include "app/error_box.h"
#include "calc/calc.h"

namespace app {

void ShowHandlerError(std::exception_ptr error) noexcept {
    ErrorReport report;
    try {
        std::rethrow_exception(std::move(error));
    } catch (const calc::CalcError& calcError) {
        report.message = QString::fromStdString(calcError.message());
        if (calcError.kind() == calc::CalcErrorKind::InvalidNumber) {
            // The message quotes the text right after its first character.
            report.quotedAt = 1;
            report.quotedLength = QString::fromStdString(calcError.quoted()).size();
        }
    } catch (const std::exception& other) {
        report.message = QString::fromUtf8(other.what());
    } catch (...) {
        report.message = QStringLiteral("Unknown error");
    }
    try {
        ShowErrorBox(report);
    } catch (...) {
        // Nothing more can be shown; the program carries on.
    }
}

}  // namespace app
