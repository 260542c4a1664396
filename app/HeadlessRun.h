#pragma once
// Drawing without a window for the command line: pictures for slides and
// the GL state an example leaves, through the same frame code the window uses.

#include "CommandLine.h"
#include "GLStateReadout.h"

#include <QByteArray>

#include <cstdio>

namespace kalv {

// Writes the picture(s) and prints the state as the options ask; returns the
// process's exit code. Messages go to err in one line each, JSON to out.
int RunHeadless(const CommandLineOptions& options, std::FILE* out = stdout, std::FILE* err = stderr);

// {"clear_depth":0.98,"cull_face":false,...} with enums by their GL names.
QByteArray GLStateJson(const GLStateReadout& state);

}  // namespace kalv
