// The engine of the calculator's faces, in layers (each a folder and a
// library of its own, depending only on those below it): core (exact
// decimals, figures, ranges, logarithms), parts (the notation, the series,
// the defaults), timing (the datasheet's figures, the oscillator and its
// spread, solving, pairs, dead time), questions (what is asked and
// answered), text (UTF-8 and UTF-16, the error box's rules, JSON), words
// (the words of two languages, the renderer, the reports) and pictures (the
// SVG diagrams). This header holds the lower three.
//
// Designing a TL494 oscillator: part values in the notation of schematics and
// parts lists, the preferred values of IEC 60063, the datasheets' recommended
// ranges, the spread of the frequency from tolerances, and solving for the
// parts of a wanted frequency. Standard C++ on the calculation (calc/), so
// the frequencies have its digits; no Qt, no streams, no floating-point
// hardware conversions: every decision is taken on exact decimal values, and
// every text is written from exact digits, so every platform (a browser's
// WebAssembly included) gives the same results. Its words, in English and
// Russian, are the words layer's (design/words/), which every face shows.
//
// ---------------------------------------------------------------------------
// Values. Every value given (a part, a frequency, a bound, a tolerance) and
// every preferred value is a Decimal, exact; so are the constant of the
// formula (1.1 or 1) and the products and sums worked out from them. Solving
// compares those exact values: two pairs of the same RC product have the same
// error, and the order of pairs is that of their exact errors. Doubles are
// made at the edge, once per value: the calculation's conversion for what the
// calculation computes (the frequency of parts, as the windows give it), and
// the nearest double (ties to even) for what a caller shows or sends.
//
// Notation (ParseNotation). A value is one of
//
//     number [prefix] [unit]          4.7k  10n  10nF  20kHz  1.5MHz  100  0.47u
//     digits marker digits [unit]     4k7  2u2  1M5  4n7  2R2 (resistance)
//     "R" digits [unit]               R47 = 0.47 Ω (resistance)
//
//   number = digits [ "." digits ] [ ("e"|"E") ["+"|"-"] digits ]
//            (at least one digit before or after the point; at most three
//            exponent digits)
//   prefix = "p" | "n" | "u" | "µ" | "μ" | "m" | "k" | "K" | "M" | "G"
//            (pico, nano, micro, micro, micro, milli, kilo, kilo, mega, giga)
//   marker = a prefix, or "R" for a resistance (a unit: 2R2 = 2.2 Ω)
//   unit   = resistance "Ω", "Ω" (the ohm sign), "ohm", "Ohm" or "R" (100R);
//            capacitance "F"; frequency "Hz"; time "s"; voltage "V"
//
// Nothing else: no spaces, signs, commas or other units. Whatever the
// renderer writes of a value in English reads back, without its space:
// "4.7 kΩ" as 4.7kΩ, "1.1E-14 Hz" as 1.1E-14Hz, and in ASCII "2.2 uF" as
// 2.2uF.
//
// Recommended ranges (TL494 datasheets): RT 1.8 kΩ to 500 kΩ, CT 0.47 nF to
// 10 µF, the oscillator's frequency 1 kHz to 300 kHz. In push-pull mode each
// output runs at half the oscillator's frequency, and each is on for at most
// one oscillator period (less the dead time) of its own period of two.
//
// Spread. A part of tolerance ±t lies between value × (1 − t) and
// value × (1 + t); the controller's own frequency, for K standard deviations,
// within ±(K × 100 Hz/kHz + 10 Hz/kHz) of the formula's (its unit-to-unit
// standard deviation and its drift over temperature, from the datasheet).
// The spread is the worst case, every deviation at its limit at once:
//     f min = k × (1 − d) / (RT × (1 + tR) × CT × (1 + tC))
//     f max = k × (1 + d) / (RT × (1 − tR) × CT × (1 − tC))
// with d the controller's share (0 without it), in the calculation's
// arithmetic.
//
// Errors. A value the calculation cannot take, or a result beyond its range,
// throws design::Error naming the quantity and the problem; the words layer
// words it.
//
// Worked examples, with the constant 1.1:
//   Frequency of 4k7 and 10n        -> 23404.2553191489 Hz (23.4043 kHz)
//   Solve 20 kHz with CT = 1n       -> RT 55 kΩ exactly; E24 51 kΩ (21.5686
//                                      kHz, +7.84 %) and 56 kΩ (19.6429 kHz,
//                                      -1.79 %)
//   Solve 20 kHz with CT = 5n       -> RT 11 kΩ exactly, an E24 value
//   Pairs for 20 kHz, E24 and E12   -> first 680 pF with 82 kΩ (19.7274 kHz,
//                                      -1.36 %), the same product as 820 pF
//                                      with 68 kΩ, 6.8 nF with 8.2 kΩ and
//                                      8.2 nF with 6.8 kΩ
//   4k7 ±1 %, 10n ±5 %              -> f from 22.0691 kHz to 24.8849 kHz
// ---------------------------------------------------------------------------
#pragma once

#include "design/core/decimal.h"
#include "design/core/figure.h"
#include "design/core/kind.h"
#include "design/core/range.h"
#include "design/parts/notation.h"
#include "design/parts/number_text.h"
#include "design/parts/series.h"
#include "design/timing/datasheet.h"
#include "design/timing/oscillator.h"
#include "design/timing/solve.h"
