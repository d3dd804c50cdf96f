#include "ui/result_edit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>

namespace {

// QLineEdit keeps this many pixels clear on each side of its text, inside
// the style's contents rectangle.
constexpr int kLineEditTextMargin = 2;

}  // namespace

ResultEdit::ResultEdit(QWidget* parent) : SingleLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { UpdateToolTip(); });
}

bool ResultEdit::TextFits() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    const int room = contents.width() - 2 * kLineEditTextMargin;
    return fontMetrics().horizontalAdvance(text()) <= room;
}

void ResultEdit::resizeEvent(QResizeEvent* event) {
    SingleLineEdit::resizeEvent(event);
    UpdateToolTip();
}

void ResultEdit::changeEvent(QEvent* event) {
    SingleLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        UpdateToolTip();
    }
}

void ResultEdit::UpdateToolTip() {
    if (TextFits()) {
        setToolTip(QString());
        return;
    }
    // A text typed or pasted into the box may be far wider than the screen:
    // the tip then leaves out its middle. It is shown as plain text, so that
    // nothing in it is taken for markup.
    const int widest = screen() != nullptr ? screen()->availableGeometry().width() : 1024;
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, widest);
    setToolTip(Qt::convertFromPlainText(shown, Qt::WhiteSpaceNoWrap));
}
