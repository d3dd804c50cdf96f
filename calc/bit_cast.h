// std::bit_cast where the standard library has it; elsewhere (the libc++ of
// emscripten 3.1.6, which the browser edition is built with) the compiler
// builtin that standard libraries implement it with.
#pragma once

#include <bit>
#include <type_traits>

namespace calc {

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
template <typename To, typename From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

}  // namespace calc
