#pragma once

#include <QPoint>
#include <QRadioButton>

// A radio button of the unit choice: a click anywhere inside its width checks
// it, as on Windows, not only a click on its mark or caption.
class UnitRadioButton : public QRadioButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
