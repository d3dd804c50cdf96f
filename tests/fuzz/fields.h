// What the fuzz targets above the calculation share: an input read as lines
// (the fields of a query, as a person would type them), and a stop that says
// what failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The input's fields, one a line; past the last, empty ones.
class Fields {
public:
    Fields(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    std::string_view Next() {
        const std::size_t end = rest_.find('\n');
        const std::string_view field = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        return field;
    }
    // A field's first byte as a number below `count` (0 for an empty one).
    unsigned Choice(unsigned count) {
        const std::string_view field = Next();
        return field.empty() ? 0 : static_cast<unsigned char>(field[0]) % count;
    }
    // The fields left, each one.
    std::vector<std::string> Rest() {
        std::vector<std::string> all;
        while (!rest_.empty()) {
            all.emplace_back(Next());
        }
        return all;
    }

private:
    std::string_view rest_;
};

// Stops the run: libFuzzer keeps the input that did it.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

inline void Check(bool holds, const std::string& what) {
    if (!holds) {
        Fail(what);
    }
}

}  // namespace fuzz
