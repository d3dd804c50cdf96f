/*
 * Keeps the process-wide default decimal separator, '.' until it is set; relaxed atomics suffice
 * because the character guards no other data.
 */
#include <atomic>

#include "calc/calc.h"

namespace calc {
namespace {

std::atomic<char> gDecimalSeparator{'.'};

}  // namespace

char NumberFormatSettings::decimalSeparator() noexcept {
    return gDecimalSeparator.load(std::memory_order_relaxed);
}

void NumberFormatSettings::setDecimalSeparator(char separator) noexcept {
    gDecimalSeparator.store(separator, std::memory_order_relaxed);
}

}  // namespace calc
