// tl494-calc as a function: the arguments in, the answers and messages out,
// the exit status back. main() is this on the process's own streams; the
// fuzz target calls it too.
//
// Exit status: 0 on success, 1 for a calculation error (the windows'
// messages: a zero, an overflow), nothing to offer, a failed write or a
// fault of the tool's own (no memory left), 2 for a usage error. Nothing it
// throws leaves it.
#pragma once

#include <string>
#include <vector>

#include "cli/messages.h"

namespace cli {

inline constexpr int kSuccess = 0;
inline constexpr int kCalculationError = 1;
inline constexpr int kUsageError = 2;

// `arguments` are those after the program's name.
int Run(const std::vector<std::string>& arguments, const Console& console) noexcept;

}  // namespace cli
