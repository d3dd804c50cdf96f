/*
 * A proposed text passes through FirstLineValidator into Take, which cuts it to one line and
 * decides whether the box holds it as it is or keeps it in whole_ and shows an excerpt. The
 * textChanged handler then records what is shown and sets read-only to match long_. While an
 * excerpt is shown, the key and menu handlers stand in for the box's own editing and copying and
 * act on whole_.
 */
#include "ui/single_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <memory>

#include "design/text/unicode.h"
#include "desktop/paste.h"

namespace {

std::u16string_view View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace

// Sees every change before the box takes it (the line edit lets a validator
// rewrite the proposed text, before it lays the text out) and hands it to
// the box.
class FirstLineValidator : public QValidator {
public:
    explicit FirstLineValidator(SingleLineEdit* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& input, int& pos) const override {
        edit_->Take(input, pos);
        return Acceptable;
    }

private:
    SingleLineEdit* edit_;
};

SingleLineEdit::SingleLineEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new FirstLineValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        shown_ = text;
        setReadOnly(long_);
    });
}

void SingleLineEdit::Take(QString& input, int& pos) {
    if (std::any_of(input.begin(), input.end(),
                    [](QChar ch) { return design::IsLineBreak(ch.unicode()); })) {
        // The text before the change tells which part was inserted, so shown_ must still hold the
        // old text here.
        std::size_t cursor = 0;
        input = QString::fromStdU16String(
            desktop::KeepFirstLineOfInsertion(View(shown_), View(input), &cursor));
        pos = static_cast<int>(cursor);
    }
    // Writing the excerpt into the box brings it back through here; taken as a new text, it would
    // overwrite whole_ or clear it.
    if (long_ && input == excerpt_) {
        return;  // the excerpt itself, checked again
    }
    // A text of exactly kLongestShown units stays editable; one unit more becomes an excerpt.
    long_ = static_cast<std::size_t>(input.size()) > desktop::kLongestShown;
    if (!long_) {
        whole_.clear();
        excerpt_.clear();
        return;
    }
    whole_ = input;
    excerpt_ = QString::fromStdU16String(desktop::Excerpt(View(whole_)));
    input = excerpt_;
    pos = static_cast<int>(input.size());
}

// The empty text goes through Take, which resets long_, and textChanged then lifts read-only.
void SingleLineEdit::ClearWhole() {
    setText(QString());  // also forgets the undo history, which holds the excerpt
}

void SingleLineEdit::keyPressEvent(QKeyEvent* event) {
    if (!long_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool cut = event->matches(QKeySequence::Cut);
    const bool typed = !event->text().isEmpty() && event->text().front().isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    // Copying comes before ClearWhole, which empties whole_: a cut done the other way round would
    // put an empty text on the clipboard.
    if (cut || event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(whole_);
    }
    if (event->matches(QKeySequence::Paste)) {
        ClearWhole();
        paste();
    } else if (cut || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        ClearWhole();
    } else if (typed) {
        ClearWhole();
        QLineEdit::keyPressEvent(event);
    } else if (!event->matches(QKeySequence::Copy)) {
        QLineEdit::keyPressEvent(event);  // moving the cursor, selecting
        return;
    }
    event->accept();
}

void SingleLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    if (!long_) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    // The read-only box's menu, whose Copy copies the whole text.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (auto* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"))) {
        // The standard action copies the selection from the excerpt and is disabled without one;
        // both are replaced here.
        copy->disconnect();
        copy->setEnabled(true);
        connect(copy, &QAction::triggered, this,
                [this] { QGuiApplication::clipboard()->setText(whole_); });
    }
    menu->exec(event->globalPos());
}
