#include "app/error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QStringView>
#include <algorithm>

#include "app/application_title.h"
#include "app/focus_return.h"
#include "app/line_break.h"
#include "app/screen_placement.h"

namespace app {
namespace {

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);
constexpr QChar kEllipsis(0x2026);

// A line of the user's text with its invisible characters made visible:
// control and format characters (a tab, a zero-width space, the marks,
// embeddings, overrides and isolates that could reorder what follows them)
// written as "<U+0009>", "<U+202E>" and the like.
QString Visible(QStringView line) {
    QString shown;
    shown.reserve(line.size());
    for (const QChar ch : line) {
        if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format) {
            shown += QStringLiteral("<U+%1>").arg(ch.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        } else {
            shown += ch;
        }
    }
    return shown;
}

// The user's text split at its line breaks (a CR LF pair counting as one).
QList<QStringView> LogicalLines(QStringView text) {
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsLineBreak(text[i])) {
            lines.push_back(text.mid(start, i - start));
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    lines.push_back(text.mid(start));
    return lines;
}

// Appends `line` to `lines` cut into pieces of at most kWrapColumn characters
// (a surrogate pair kept whole), until `lines` holds `wanted`.
void WrapInto(QStringList& lines, const QString& line, qsizetype wanted) {
    if (line.isEmpty()) {
        if (lines.size() < wanted) {
            lines.push_back(line);
        }
        return;
    }
    for (qsizetype at = 0; at < line.size() && lines.size() < wanted;) {
        qsizetype length = std::min(kWrapColumn, line.size() - at);
        if (at + length < line.size() && line[at + length - 1].isHighSurrogate()) {
            --length;
        }
        lines.push_back(line.mid(at, length));
        at += length;
    }
}

// The first and last lines as the box shows them, wrapped, with a line "…"
// for those left out between them; `complete` when nothing was wrapped or
// left out. Only the lines shown are made visible and wrapped, so a megabyte
// of text costs little.
QStringList ShownLines(const QList<QStringView>& logical, bool& complete) {
    QStringList head;
    qsizetype first = 0;
    for (; first < logical.size() && head.size() <= kShownLines; ++first) {
        WrapInto(head, Visible(logical[first]), kShownLines + 1);
    }
    complete = head.size() == logical.size();
    if (head.size() <= kShownLines && first == logical.size()) {
        return head;
    }
    complete = false;
    const qsizetype headCount = (kShownLines - 1) / 2;
    const qsizetype tailCount = kShownLines - 1 - headCount;
    QStringList tail;  // backwards
    for (qsizetype last = logical.size() - 1; last >= 0 && tail.size() < tailCount; --last) {
        QStringList wrapped;
        const QString line = Visible(logical[last].size() > kWrapColumn * tailCount
                                         ? logical[last].right(kWrapColumn * tailCount)
                                         : logical[last]);
        WrapInto(wrapped, line, line.size() / kWrapColumn + 1);
        for (qsizetype i = wrapped.size() - 1; i >= 0 && tail.size() < tailCount; --i) {
            tail.push_back(wrapped[i]);
        }
    }
    QStringList shown = head.mid(0, headCount);
    shown.push_back(QString(kEllipsis));
    for (qsizetype i = tail.size() - 1; i >= 0; --i) {
        shown.push_back(tail[i]);
    }
    return shown;
}

QString Isolated(const QString& line) {
    return kFirstStrongIsolate + line + kPopDirectionalIsolate;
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
        return {whole, whole, whole, true};
    }
    const QString prefix = whole.left(report.quotedAt);
    const QString suffix = whole.mid(report.quotedAt + report.quotedLength);
    const QList<QStringView> logical =
        LogicalLines(QStringView(report.message).mid(report.quotedAt, report.quotedLength));

    bool complete = true;
    QStringList shown = ShownLines(logical, complete);
    for (QString& line : shown) {
        line = Isolated(line);
    }
    QString details = prefix;
    for (qsizetype i = 0; i < logical.size(); ++i) {
        details += (i == 0 ? QString() : QStringLiteral("\n")) + Isolated(Visible(logical[i]));
    }
    details += suffix;
    return {prefix + shown.join(QLatin1Char('\n')) + suffix, details, whole, complete};
}

void ShowErrorBox(const ErrorReport& report) {
    const FocusReturn focusReturn;
    ErrorBox box(ErrorBoxDisplay(report), focusReturn.window());
    box.exec();
}

}  // namespace app
