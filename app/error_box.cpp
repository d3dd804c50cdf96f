/*
 * Shows an error in a modal message box, its text prepared by the design library. ShowErrorBox has
 * ErrorBoxDisplay turn the report into the shown, detailed and whole texts, then runs an ErrorBox
 * on them. View and FromView carry text between QString and the standard UTF-16 strings those
 * libraries take and return.
 */
#include "app/error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>

#include <algorithm>
#include <string>
#include <string_view>

#include "app/focus_return.h"
#include "app/screen_placement.h"
#include "design/text/error_text.h"
#include "desktop/application_title.h"

namespace app {
namespace {

// Borrows the string's memory, so the string must outlive the view.
std::u16string_view View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString FromView(const std::u16string& text) { return QString::fromStdU16String(text); }

std::u16string Lower(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()))
        .toLower()
        .toStdU16String();
}

// A message box whose Ctrl+C copies the whole text, not the text shown.
class ErrorBox : public QMessageBox {
public:
    ErrorBox(const ErrorBoxContent& content, QWidget* parent)
        : QMessageBox(QMessageBox::Critical, ApplicationTitle(), content.shown, QMessageBox::Ok,
                      parent),
          whole_(content.whole) {
        setTextFormat(Qt::PlainText);
        setWindowModality(Qt::ApplicationModal);
        // Must come before exec(): the box is placed by an event filter that reacts when it is
        // shown.
        KeepOnScreen(this);
        if (!content.complete) {
            setDetailedText(content.details);
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(whole_);
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    QString whole_;
};

}  // namespace

QString ApplicationTitle() {
    // Worked out on the first call and kept, so that call must come after the application object
    // exists.
    static const QString title = FromView(desktop::ApplicationTitleFromPath(
        View(QCoreApplication::applicationFilePath()), desktop::kPosixSeparators, Lower));
    return title;
}

QString ErrorBoxText(const QString& message) { return FromView(design::WithPeriod(View(message))); }

ErrorBoxContent ErrorBoxDisplay(const ErrorReport& report) {
    // A negative length counts as 0; cast as it is, -1 would become the largest std::size_t.
    const design::ErrorDisplay display =
        design::DisplayError(View(report.message), static_cast<std::size_t>(report.quotedAt),
                             static_cast<std::size_t>(std::max<qsizetype>(report.quotedLength, 0)));
    return {FromView(display.shown), FromView(display.details), FromView(display.whole),
            display.complete};
}

void ShowErrorBox(const ErrorReport& report) {
    // Declared before the box and so destroyed after it: the focus goes back once the box is gone.
    const FocusReturn focusReturn;
    ErrorBox box(ErrorBoxDisplay(report), focusReturn.window());
    box.exec();
}

}  // namespace app
