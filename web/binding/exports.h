// The browser edition's exports, as the page's engine.js calls them (the
// comments at each definition say what they take and answer): declared once,
// for their definitions and for the native fuzz target and tests.
#pragma once

#include <cstddef>

extern "C" {
// calc_exports.cpp
int tl494_calculate(const char* r, std::size_t rSize, const char* c, std::size_t cSize, int unit,
                    int separator);
// design_exports.cpp, deadtime_exports.cpp: a request each (request.h)
int tl494_design(const char* request, std::size_t size);
int tl494_deadtime(const char* request, std::size_t size);
// picture_exports.cpp
int tl494_calculator_timing(const char* r, std::size_t rSize, const char* c, std::size_t cSize,
                            int unit, int separator, int language);
// text_exports.cpp
int tl494_error_display(const char16_t* message, std::size_t size, std::size_t quoteAt,
                        std::size_t quoteLength);
}
