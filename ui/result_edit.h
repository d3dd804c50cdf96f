#pragma once

#include "ui/single_line_edit.h"

// The result box: a one-line box whose tool tip shows the whole of its text
// whenever the text is wider than the box can show (a result of 15 digits
// does not fit its 81 pixels), and none when it fits. The box's size and
// its text are not touched.
class ResultEdit : public SingleLineEdit {
    Q_OBJECT

public:
    explicit ResultEdit(QWidget* parent = nullptr);

    // Whether the whole text fits the box's text area.
    bool TextFits() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateToolTip();
};
