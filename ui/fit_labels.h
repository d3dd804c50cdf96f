#pragma once

#include <QLabel>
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
