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
// deadtime_exports.cpp
int tl494_deadtime(int by, const char* dtc, std::size_t dtcSize, const char* r1, std::size_t r1Size,
                   const char* r2, std::size_t r2Size, const char* duty, std::size_t dutySize,
                   const char* deadTime, std::size_t deadTimeSize, const char* f, std::size_t fSize,
                   const char* rt, std::size_t rtSize, const char* ct, std::size_t ctSize, int soft,
                   const char* css, std::size_t cssSize, const char* end, std::size_t endSize,
                   int pushPull, int language, int separator);
// picture_exports.cpp
int tl494_calculator_timing(int language, int separator);
// text_exports.cpp
int tl494_error_display(const char16_t* message, std::size_t size, std::size_t quoteAt,
                        std::size_t quoteLength);
}
