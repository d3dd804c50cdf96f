// Marks a function the page calls: kept and exported by emscripten. Built
// natively (the binding's fuzz target and tests), it marks nothing.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <emscripten/em_macros.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif
