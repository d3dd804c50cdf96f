#pragma once

#include <QColor>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QShowEvent>

class QLabel;

// A dialog as the About and Help windows are laid out: an ordinary frame
// (system menu, minimise and maximise boxes, like the main window); opened
// first at its layout's screen position, then wherever the user last left it,
// at the size they gave it, and moved inside the screen where it would leave
// it; the keyboard focus on the same control at each opening; labels that fit
// their text; and fixed text colours that stay readable on a dark colour
// scheme.
class LayoutDialog : public QDialog {
public:
    // `screenPosition`: the outer top-left corner, in pixels at 96 per inch.
    LayoutDialog(QPoint screenPosition, QWidget* parent);

protected:
    // The control that has the keyboard focus each time the window opens,
    // wherever the focus was when it last closed.
    void FocusOnOpening(QWidget* control);

    // Keeps the label's colour from the layout where it reads on the
    // window's background, a readable shade of it where it does not.
    void KeepColorReadable(QLabel* label);

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyReadableColors();

    bool fitted_ = false;
    QPointer<QWidget> openingFocus_;
    QList<QPair<QPointer<QLabel>, QColor>> fixedColors_;
};
