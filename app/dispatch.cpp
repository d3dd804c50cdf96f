#include "app/dispatch.h"

#include <QString>
#include <exception>
#include <string>

#include "app/error_box.h"
#include "calc/calc.h"

namespace app {
namespace {

// A calculation error for the box: its message, and where in it the text the
// error quotes stands, as the error itself records it. The three parts are
// decoded apart, so that the place is exact whatever bytes the text holds.
ErrorReport ReportOf(const calc::CalcError& error) {
    const std::string& message = error.message();
    const std::string& quoted = error.quoted();
    if (quoted.empty()) {
        return {QString::fromStdString(message)};
    }
    const QString before = QString::fromStdString(message.substr(0, error.quotedAt()));
    const QString text = QString::fromStdString(quoted);
    const QString after = QString::fromStdString(message.substr(error.quotedAt() + quoted.size()));
    return {before + text + after, before.size(), text.size()};
}

}  // namespace

void ShowHandlerError(std::exception_ptr error) noexcept {
    ErrorReport report;
    try {
        std::rethrow_exception(std::move(error));
    } catch (const calc::CalcError& calcError) {
        report = ReportOf(calcError);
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
