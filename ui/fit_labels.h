#pragma once

#include <QDialog>
#include <QLabel>
#include <QShowEvent>
#include <QWidget>

// Labels size themselves to their text, keeping their top-left corner; a
// word-wrapped label keeps the size the layout gives it.
inline void FitLabelsToText(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->wordWrap()) {
            label->adjustSize();
        }
    }
}

// A dialog whose labels fit their text from its first showing on. Measuring
// text loads fonts, which a dialog created hidden at start-up need not do
// before the user opens it.
class FittedDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent* event) override {
        if (!fitted_) {
            FitLabelsToText(this);
            fitted_ = true;
        }
        QDialog::showEvent(event);
    }

private:
    bool fitted_ = false;
};
