// Writes what the calculation gives for every input of the fuzz corpus and
// for a fixed stream of random values, so that the output of builds for
// different processors and compilers can be compared with one record.
//
//   calc_digits CORPUS_DIR [--every-line]
//
// For each corpus file (its first byte chooses the separator in the fuzz
// target, and is skipped here, where both separators are used), with each:
// the parsed Extended or the error, the double it rounds to, its text, and the
// whole calculation with the text as both R and C. Then the random values,
// one line per value with --every-line, else one hash per block of 5000.
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "calc/bit_cast.h"
#include "calc/calc.h"

namespace {

using calc::CalcError;
using calc::CapacitanceUnit;
using calc::Extended;

std::string Bits(Extended x) {
    char text[40];
    std::snprintf(text, sizeof text, "%c%04X:%016" PRIX64, x.negative() ? '-' : '+',
                  x.exponentField(), x.significand());
    return text;
}

std::string Bits(double value) {
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIX64, calc::bit_cast<std::uint64_t>(value));
    return text;
}

const char* KindName(const CalcError& error) {
    switch (error.kind()) {
        case calc::CalcErrorKind::InvalidNumber:
            return "InvalidNumber";
        case calc::CalcErrorKind::DivisionByZero:
            return "DivisionByZero";
        case calc::CalcErrorKind::Overflow:
            return "Overflow";
    }
    return "?";
}

// The text, the double and the calculation for one input and separator.
std::string Describe(const std::string& text, char separator) {
    std::string line = std::string("sep ") + separator + ":";
    try {
        const Extended value = calc::ParseDecimalText(text, separator);
        line += " " + Bits(value);
        const double rounded = calc::StoreAsDouble(value);
        line += " " + Bits(rounded) + " " + calc::FormatGeneral15(rounded, separator);
    } catch (const CalcError& error) {
        line += std::string(" ") + KindName(error);
    }
    line += " | ";
    try {
        line += calc::CalculateFromText(text, text, CapacitanceUnit::Nanofarads, separator);
    } catch (const CalcError& error) {
        line += KindName(error);
    }
    return line;
}

// FNV-1a, 64 bits: the same on every platform.
class Hash {
public:
    void Add(const std::string& text) {
        for (const unsigned char ch : text) {
            value_ = (value_ ^ ch) * 0x100000001B3u;
        }
        value_ = (value_ ^ '\n') * 0x100000001B3u;
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325u;
};

// Random doubles of every exponent (a quarter subnormal), each formatted and
// used as R and C with the next one.
void DumpRandom(bool everyLine) {
    constexpr int kValues = 50000;
    constexpr int kBlock = 5000;
    std::mt19937_64 bits(20090328);
    Hash hash;
    double previous = 1;
    for (int i = 1; i <= kValues; ++i) {
        auto pattern = bits();
        if (i % 4 == 0) {
            pattern &= ~(std::uint64_t{0x7FF} << 52);
        }
        const double value = calc::bit_cast<double>(pattern);
        std::string line = Bits(value) + " " + calc::FormatGeneral15(value, '.') + " | ";
        try {
            line += Bits(calc::ComputeFrequency(value, previous, CapacitanceUnit::Picofarads));
        } catch (const CalcError& error) {
            line += KindName(error);
        }
        previous = value;
        if (everyLine) {
            std::printf("%s\n", line.c_str());
        }
        hash.Add(line);
        if (i % kBlock == 0) {
            std::printf("random %d-%d: %016" PRIX64 "\n", i - kBlock + 1, i, hash.value());
            hash = Hash();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);  // "\n", not "\r\n", as everywhere else
#endif
    if (argc < 2) {
        std::fprintf(stderr, "usage: calc_digits CORPUS_DIR [--every-line]\n");
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string data((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        const std::string text = data.empty() ? data : data.substr(1);
        std::printf("%s\n", file.filename().string().c_str());
        for (const char separator : {',', '.'}) {
            std::printf("  %s\n", Describe(text, separator).c_str());
        }
    }
    DumpRandom(argc > 2 && std::string(argv[2]) == "--every-line");
    return 0;
}
