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

void LayoutDialog::FocusOnOpening(QWidget* control) { openingFocus_ = control; }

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
    if (openingFocus_) {
        openingFocus_->setFocus(Qt::OtherFocusReason);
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
