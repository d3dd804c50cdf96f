/*
 * Runs FcInit on a thread; the joinable() test lets the destructor repeat Join().
 */
#include "app/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace app {

FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() { Join(); }

void FontWarmUp::Join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace app
