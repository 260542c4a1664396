#pragma once
// Drawing without a window for the command line: pictures for slides (in
// colour or as the depth view), the GL state an example leaves and one
// pixel's history, through the same frame code and tools the window uses.

#include "CommandLine.h"

#include <cstdio>

namespace kalv {

// Writes the picture(s), prints the state, the pixel history and the
// frame's steps as the options ask (each JSON document on a line of its
// own, in that order), all as of step --step when it is given; returns the
// process's exit code. Messages go to err in one line each; a step the
// frame does not have writes nothing and returns 2, as a bad option does.
int RunHeadless(const CommandLineOptions& options, std::FILE* out = stdout, std::FILE* err = stderr);

}  // namespace kalv
