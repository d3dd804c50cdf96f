#include "app/error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QStringView>

#include "app/application_title.h"
#include "app/focus_return.h"
#include "app/line_break.h"

namespace app {
namespace {

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);
constexpr QChar kEllipsis(0x2026);

// Calls `show` with each character of a line of the user's text as the box
// shows it, and the columns it takes there. A character is one code point (a
// surrogate pair is one, a lone surrogate another): itself, in one column, or
// written out whole when it is invisible: control and format characters (a
// tab, a zero-width space, the marks, embeddings, overrides and isolates that
// could reorder what follows them, the tag characters) and lone surrogates
// become "<U+0009>", "<U+202E>", "<U+E0041>" and the like, one column for
// each of their characters. Stops when `show` returns false.
template <typename Show>
void ForEachShown(QStringView line, Show show) {
    for (qsizetype at = 0; at < line.size();) {
        const bool pair =
            line[at].isHighSurrogate() && at + 1 < line.size() && line[at + 1].isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        const char32_t code =
            pair ? QChar::surrogateToUcs4(line[at], line[at + 1]) : char32_t{line[at].unicode()};
        const QChar::Category category = QChar::category(code);
        bool more = true;
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Other_Surrogate) {
            const QString written = QStringLiteral("<U+%1>")
                                        .arg(static_cast<uint>(code), 4, 16, QLatin1Char('0'))
                                        .toUpper();
            more = show(QStringView(written), written.size());
        } else {
            more = show(line.mid(at, units), qsizetype{1});
        }
        if (!more) {
            return;
        }
        at += units;
    }
}

// A line of the user's text with its invisible characters written out.
QString Visible(QStringView line) {
    QString shown;
    shown.reserve(line.size());
    ForEachShown(line, [&shown](QStringView character, qsizetype) {
        shown += character;
        return true;
    });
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

// Appends a line of the user's text to `lines` as the box shows it, cut
// into pieces of at most kWrapColumn columns between two characters, so that
// neither a surrogate pair nor a written-out character is ever cut in two,
// until `lines` holds `wanted`.
void WrapInto(QStringList& lines, QStringView line, qsizetype wanted) {
    if (lines.size() >= wanted) {
        return;
    }
    QString piece;
    qsizetype columns = 0;
    ForEachShown(line, [&](QStringView character, qsizetype width) {
        if (columns > 0 && columns + width > kWrapColumn) {
            lines.push_back(piece);
            piece.clear();
            columns = 0;
        }
        piece += character;
        columns += width;
        return lines.size() < wanted;
    });
    if (lines.size() < wanted && (columns > 0 || line.isEmpty())) {
        lines.push_back(piece);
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
        WrapInto(head, logical[first], kShownLines + 1);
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
        // A long line's end: its last code points, enough for the lines shown.
        const QStringView whole = logical[last];
        qsizetype from = whole.size();
        for (qsizetype n = 0; n < kWrapColumn * tailCount && from > 0; ++n) {
            const bool pair =
                from >= 2 && whole[from - 1].isLowSurrogate() && whole[from - 2].isHighSurrogate();
            from -= pair ? 2 : 1;
        }
        const QStringView line = whole.mid(from);
        QStringList wrapped;
        WrapInto(wrapped, line, line.size() + 1);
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
