#include "app/error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStringList>

#include "app/application_title.h"
#include "app/focus_return.h"

namespace app {
namespace {

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);
constexpr QChar kEllipsis(0x2026);

bool IsLineBreak(QChar ch) {
    return ch == u'\n' || ch == u'\r' || ch == u'\v' || ch == u'\f' || ch.unicode() == 0x0085 ||
           ch.unicode() == 0x2028 || ch.unicode() == 0x2029;
}

// The marks and embeddings, overrides and isolates of the bidirectional
// algorithm: they are invisible, and could reorder what follows them.
bool ChangesDirection(QChar ch) {
    const char16_t code = ch.unicode();
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

// The user's text as lines of at most kWrapColumn characters, its own line
// breaks kept (a CR LF pair counting as one), without direction changes.
QStringList WrappedLines(const QString& text) {
    QStringList lines(QString{});
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (IsLineBreak(ch)) {
            if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            lines.push_back({});
        } else if (!ChangesDirection(ch)) {
            if (lines.back().size() == kWrapColumn) {
                lines.push_back({});
            }
            lines.back() += ch;
        }
    }
    return lines;
}

// The first and last lines, with a line "…" for those left out between them.
QStringList ShortenedInTheMiddle(QStringList lines) {
    if (lines.size() <= kShownLines) {
        return lines;
    }
    const qsizetype head = (kShownLines - 1) / 2;
    const qsizetype tail = kShownLines - 1 - head;
    QStringList kept = lines.mid(0, head);
    kept.push_back(QString(kEllipsis));
    kept += lines.mid(lines.size() - tail);
    return kept;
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
        if (!content.complete) {
            setDetailedText(content.whole);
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
    static const QString title = ApplicationTitleFromPath(QCoreApplication::applicationFilePath());
    return title;
}

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + QLatin1Char('.');
    }
    return message;
}

ErrorBoxContent ErrorBoxDisplay(const ErrorReport& report) {
    const QString whole = ErrorBoxText(report.message);
    if (report.quotedLength <= 0) {
        return {whole, whole, true};
    }
    const QString quoted = report.message.mid(report.quotedAt, report.quotedLength);
    QStringList lines = ShortenedInTheMiddle(WrappedLines(quoted));
    const bool complete = lines.join(QLatin1Char('\n')) == quoted;
    for (QString& line : lines) {
        line = kFirstStrongIsolate + line + kPopDirectionalIsolate;
    }
    return {whole.left(report.quotedAt) + lines.join(QLatin1Char('\n')) +
                whole.mid(report.quotedAt + report.quotedLength),
            whole, complete};
}

void ShowErrorBox(const ErrorReport& report) {
    const FocusReturn focusReturn;
    ErrorBox box(ErrorBoxDisplay(report), focusReturn.window());
    box.exec();
}

}  // namespace app
