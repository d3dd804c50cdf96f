/*
 * Cuts an executable's path down to the part of its file name before the first dot and lower-cases
 * all but the first character.
 */
#include "desktop/application_title.h"

namespace desktop {

std::u16string ApplicationTitleFromPath(std::u16string_view path, std::u16string_view separators,
                                        LowerCase lower) {
    std::u16string_view name = path;
    if (const auto separator = name.find_last_of(separators); separator != name.npos) {
        name.remove_prefix(separator + 1);
    }
    name = name.substr(0, name.find(u'.'));
    // A name such as ".bin" ends here; past this check name[0] exists.
    if (name.empty()) {
        return {};
    }
    const bool pair = name.size() > 1 && name[0] >= 0xD800 && name[0] <= 0xDBFF &&
                      name[1] >= 0xDC00 && name[1] <= 0xDFFF;
    const std::size_t first = pair ? 2 : 1;
    return std::u16string(name.substr(0, first)) + lower(name.substr(first));
}

}  // namespace desktop
