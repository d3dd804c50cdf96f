#pragma once

#include <QLineEdit>
#include <QString>

// A one-line input box as one-line boxes are elsewhere on the desktop: text
// that arrives with line breaks (pasted from a terminal or a spreadsheet
// cell, dropped, or from an input method) keeps only its first line
// (desktop/paste.h); and no
// length limit cuts a long paste short (QLineEdit's default stops at 32,767
// characters), so what is calculated is all that was pasted.
//
// A text longer than desktop::kLongestShown is kept whole (wholeText()) but
// not laid out: QLineEdit shapes its whole text on every change, every paint
// and every blink of the cursor, which for a pasted megabyte keeps the
// program busy for seconds at a time. The box shows its desktop::Excerpt
// instead, read-only, as one unit: Ctrl+C and Ctrl+X copy the whole text;
// typing, pasting, Delete, Backspace and Ctrl+X replace all of it.
class SingleLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit SingleLineEdit(QWidget* parent = nullptr);

    // The box's text: text() or, when that is a long text's excerpt, the
    // whole text.
    QString wholeText() const { return long_ ? whole_ : text(); }
    bool showsExcerpt() const { return long_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class FirstLineValidator;
    // The text the box is about to take: cut at its first line break, and
    // for a long text its excerpt.
    void Take(QString& input, int& pos);
    // Leaves a long text's excerpt for an empty, editable box.
    void ClearWhole();

    QString shown_;  // the text after the last change
    QString whole_;  // a long text, shown as excerpt_
    QString excerpt_;
    bool long_ = false;
};
