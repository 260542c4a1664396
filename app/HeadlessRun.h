#pragma once
// Drawing without a window for the command line: pictures for slides (in
// colour or as the depth view), the GL state an example leaves and one
// pixel's history, through the same frame code and tools the window uses.

#include "CommandLine.h"
#include "GLStateReadout.h"

#include <QByteArray>

#include <cstdio>

namespace kalv {

// Writes the picture(s), prints the state and the pixel history as the
// options ask (each JSON document on a line of its own, the state first);
// returns the process's exit code. Messages go to err in one line each.
int RunHeadless(const CommandLineOptions& options, std::FILE* out = stdout, std::FILE* err = stderr);

// {"clear_depth":0.98,"cull_face":false,...} with enums by their GL names.
QByteArray GLStateJson(const GLStateReadout& state);

}  // namespace kalv
