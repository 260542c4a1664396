#pragma once
// --compare without a window: A from the run's options, B from them with
// --compare's scene options, each drawn fresh in a context of its own;
// the figure of the layout asked for (--snapshot) and both states with
// the names of what differs (--state).

#include "CommandLine.h"

#include <cstdio>

namespace kalv {

// The exit code: 0, 1 when a file or the output cannot be written.
int RunCompare(const CommandLineOptions& options, std::FILE* out, std::FILE* err);


}  // namespace kalv
