/*
 * Sets the calling thread's rounding mode and, with glibc on x86, its x87 control word.
 */
#include "app/floating_point.h"

#include <cfenv>

#if defined(__GLIBC__) && (defined(__x86_64__) || defined(__i386__))
#include <fpu_control.h>
#endif

namespace app {

void SetUpFloatingPoint() {
    std::fesetround(FE_TONEAREST);
#if defined(__GLIBC__) && (defined(__x86_64__) || defined(__i386__))
    fpu_control_t word = 0;
    _FPU_GETCW(word);
    // Extended precision is both control bits set, so OR alone reaches it from any setting.
    word |= _FPU_EXTENDED;  // precision control: 64-bit significand
    word |= _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(word);
#endif
}

}  // namespace app
