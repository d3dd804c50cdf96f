#pragma once

#include <QLabel>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

// A label that is a link: a left-button click on it, or Enter or Space while
// it has the keyboard focus, reports `clicked`. Tab reaches it, and it shows
// the focus with the style's focus rectangle; otherwise it looks as the
// layout makes it. Assistive technology sees a link, named by its text, that
// can be pressed.
//
// QLabel gives a label that can take the focus a text document of its own,
// for a selection to be shown, which a link has none of: made when the label
// takes a text, is polished or takes the focus, and laid out at once with
// its font. The link takes no such document, and is laid out and drawn as
// any plain label is, at every scale. (Qt polishes the widgets of a window
// created hidden in the first turn of the event loop; with the document, the
// Help window's link would load its bold font before the calculator is on
// the screen.) Its text is set with LinkLabel::setText.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // The link's text (in place of QLabel's setText, which is not virtual).
    void setText(const QString& text);

    // What a click does.
    void Activate();

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
