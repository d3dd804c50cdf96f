#pragma once

#include <QChar>

namespace app {

// Whether `ch` ends a line: LF, CR, VT, FF, NEL, or the Unicode line and
// paragraph separators.
inline bool IsLineBreak(QChar ch) {
    switch (ch.unicode()) {
        case u'\n':
        case u'\r':
        case u'\v':
        case u'\f':
        case 0x0085:
        case 0x2028:
        case 0x2029:
            return true;
        default:
            return false;
    }
}

}  // namespace app
