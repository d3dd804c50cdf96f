// The ids of the windows' controls and menu entries: a control's is
// kFirstControlId plus its index in its window's layout table
// (desktop/layout.h), a menu entry's kFirstMenuId plus its index in the menu.
// What drives the windows from outside (the tests, a screen reader's script)
// finds them by these, with GetDlgItem.
#pragma once

#include <cstddef>
#include <string_view>

#include "desktop/layout.h"

namespace win {

inline constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL
inline constexpr int kFirstMenuId = 1000;

// The id of the control or menu entry `name` of `window`, or 0 for none.
constexpr int ControlId(const desktop::Window& window, std::string_view name) {
    for (std::size_t i = 0; i < window.controls.size(); ++i) {
        if (window.controls[i].name == name) {
            return kFirstControlId + static_cast<int>(i);
        }
    }
    return 0;
}
constexpr int MenuEntryId(const desktop::Window& window, std::string_view name) {
    if (window.menu) {
        for (std::size_t i = 0; i < window.menu->entries.size(); ++i) {
            if (window.menu->entries[i].name == name) {
                return kFirstMenuId + static_cast<int>(i);
            }
        }
    }
    return 0;
}

}  // namespace win
