// Reading part values in the notation of schematics and parts lists (the
// grammar is in design/design.h): 4.7k, 4k7, 10n, 10nF, 2u2, 2R2, 20kHz,
// 1.5MHz; and tolerances and plain numbers.
#pragma once

#include <optional>
#include <string_view>

#include "design/core/decimal.h"
#include "design/core/kind.h"

namespace design {

// A value read from the notation, in Ω, F, Hz or s. `prefix` is its SI
// prefix's power of ten when it had one (k: 3, n: -9), which decides the unit
// the calculation takes a capacitance in.
struct Notation {
    Decimal value;
    std::optional<int> prefix;
};

std::optional<Notation> ParseNotation(std::string_view text, Kind kind);

// How a page reads what is typed, beside the notation: white space around
// it ignored; a comma read as the point where the page writes one (its
// separator a comma); and in Russian the Russian units and prefixes standing
// for the Latin ones, whole units first (Гц Hz, Ом Ω, мк u, Ф F, В V, с s,
// к and К k, М M, м m, н n, п p, Г G), a comma always read as the point:
// 20кГц, 4,7к, 4к7, 0,1мкФ, 1МОм, 0,5В, 25мс. tl494-calc reads the notation
// alone.
struct Reading {
    bool russian = false;
    char separator = '.';
};
std::optional<Notation> ParseNotation(std::string_view text, Kind kind, const Reading& reading);
std::optional<Decimal> ParsePercent(std::string_view text, const Reading& reading);

// A tolerance in percent: a number with "." and an optional "%" ("1%", "0.5",
// "5%"); no sign, exponent or spaces.
std::optional<Decimal> ParsePercent(std::string_view text);
// A plain number with "." ("3", "2.5"); no sign, exponent or spaces.
std::optional<Decimal> ParseNumber(std::string_view text);

}  // namespace design
