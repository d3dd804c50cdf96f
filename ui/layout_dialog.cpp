#include "ui/layout_dialog.h"

#include <QLabel>
#include <QPalette>

#include "app/readable_color.h"
#include "app/screen_placement.h"
#include "ui/fit_labels.h"

LayoutDialog::LayoutDialog(QPoint screenPosition, QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // A position of its own keeps Qt from centring the dialog on each
    // showing; after that it opens where the window manager last had it.
    move(screenPosition);
    app::KeepOnScreen(this);
}

void LayoutDialog::KeepColorReadable(QLabel* label) {
    fixedColors_.push_back({label, label->palette().color(QPalette::WindowText)});
}

void LayoutDialog::showEvent(QShowEvent* event) {
    if (!fitted_) {
        // Measuring text loads fonts, which a dialog created hidden at
        // start-up need not do before the user opens it.
        FitLabelsToText(this);
        fitted_ = true;
    }
    ApplyReadableColors();
    // Each opening starts at the first control of the tab order, wherever
    // the focus was when the window last closed.
    for (QWidget* control = nextInFocusChain(); control != this;
         control = control->nextInFocusChain()) {
        if (control->focusPolicy() & Qt::TabFocus && control->isEnabled() &&
            control->isVisibleTo(this)) {
            control->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    QDialog::showEvent(event);
}

void LayoutDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        ApplyReadableColors();
    }
    QDialog::changeEvent(event);
}

void LayoutDialog::ApplyReadableColors() {
    const QColor background = palette().color(QPalette::Window);
    for (const auto& [label, color] : fixedColors_) {
        if (label) {
            QPalette shown = label->palette();
            const QColor readable = app::ReadableOn(color, background);
            shown.setColor(QPalette::Active, QPalette::WindowText, readable);
            shown.setColor(QPalette::Inactive, QPalette::WindowText, readable);
            label->setPalette(shown);
        }
    }
}
