#include "app/dispatch.h"

#include <QString>
#include <exception>

#include "app/error_box.h"
#include "desktop/error_report.h"

namespace app {

void ShowHandlerError(std::exception_ptr error) noexcept {
    try {
        const desktop::ErrorReport report = desktop::ReportOf(error);
        ShowErrorBox({QString::fromStdU16String(report.message),
                      static_cast<qsizetype>(report.quotedAt),
                      static_cast<qsizetype>(report.quotedLength)});
    } catch (...) {
        // Nothing more can be shown; the program carries on.
    }
}

}  // namespace app
