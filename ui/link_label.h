#pragma once

#include <QLabel>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

// A label that is a link: a left-button click on it, or Enter or Space while
// it has the keyboard focus, reports `clicked`. Tab reaches it, and it shows
// the focus with the style's focus rectangle; otherwise it looks as the
// layout makes it. Assistive technology sees a link, named by its text, that
// can be pressed.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // What a click does.
    void Activate();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
