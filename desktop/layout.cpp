/*
 * Finds a window's controls by name and puts them in order for creation and for Tab. Both orders
 * start from the window's own controls sorted by tab order and expand each group box in place;
 * creation keeps its children in table order, while the tab sequence sorts and filters them. The
 * results point into the window's controls, so they last only as long as that table.
 */
#include "desktop/layout.h"

#include <algorithm>

namespace desktop {
namespace {

// The window's own controls (those whose parent is the window), stably
// ordered by tab order, those without one first.
std::vector<const Control*> WindowLevelByTabOrder(const Window& window) {
    std::vector<const Control*> controls;
    for (const Control& control : window.controls) {
        if (control.parent.empty()) {
            controls.push_back(&control);
        }
    }
    // kNoTabStop is -1, so it sorts ahead of the real positions; the stable sort keeps equal ones
    // in table order.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Control* a, const Control* b) { return a->tabOrder < b->tabOrder; });
    return controls;
}

std::vector<const Control*> ChildrenOf(const Window& window, std::string_view group) {
    std::vector<const Control*> children;
    for (const Control& control : window.controls) {
        if (control.parent == group) {
            children.push_back(&control);
        }
    }
    return children;
}

}  // namespace

const Control* Find(const Window& window, std::string_view name) {
    const auto found =
        std::find_if(window.controls.begin(), window.controls.end(),
                     [name](const Control& control) { return control.name == name; });
    return found != window.controls.end() ? &*found : nullptr;
}

std::vector<const Control*> CreationOrder(const Window& window) {
    std::vector<const Control*> order;
    for (const Control* control : WindowLevelByTabOrder(window)) {
        order.push_back(control);
        if (control->kind == Kind::GroupBox) {
            // Only one level is expanded: a group box inside another would be listed without its
            // own controls.
            const std::vector<const Control*> children = ChildrenOf(window, control->name);
            order.insert(order.end(), children.begin(), children.end());
        }
    }
    return order;
}

std::vector<const Control*> TabSequence(const Window& window) {
    std::vector<const Control*> sequence;
    const auto add = [&sequence](const Control* control) {
        if (control->tabOrder != kNoTabStop && control->kind != Kind::GroupBox) {
            sequence.push_back(control);
        }
    };
    // For kForm1 this gives Edit1, Edit2, Edit3, Button1, then RadioButton1 to RadioButton3.
    for (const Control* control : WindowLevelByTabOrder(window)) {
        if (control->kind != Kind::GroupBox) {
            add(control);
            continue;
        }
        std::vector<const Control*> children = ChildrenOf(window, control->name);
        std::stable_sort(children.begin(), children.end(), [](const Control* a, const Control* b) {
            return a->tabOrder < b->tabOrder;
        });
        for (const Control* child : children) {
            add(child);
        }
    }
    return sequence;
}

}  // namespace desktop
