// The browser edition's exports, as the page's engine.js calls them (the
// comments at each definition say what they take and answer): declared once,
// for their definitions and for the native fuzz target and tests.
#pragma once

#include <cstddef>

extern "C" {
// calc_exports.cpp
int tl494_calculate(const char* r, std::size_t rSize, const char* c, std::size_t cSize, int unit,
                    int separator);
// design_exports.cpp
int tl494_design_part(const char* f, std::size_t fSize, const char* given, std::size_t givenSize,
                      int solveCt, int series, int pushPull, int language, int separator);
int tl494_design_pairs(const char* f, std::size_t fSize, int rtSeries, int ctSeries, int count,
                       int pushPull, int language, int separator);
// text_exports.cpp
int tl494_error_display(const char16_t* message, std::size_t size, std::size_t quoteAt,
                        std::size_t quoteLength);
}
