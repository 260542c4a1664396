#pragma once
// The lesson for the classroom from the command line: a worksheet, its
// answer key, a Moodle quiz, and a class's result files counted as JSON.

#include "CommandLine.h"
#include "Lesson.h"

#include <cstdio>

namespace kalv {

// Writes what the options ask (--worksheet, --answer-key, --moodle) and
// prints the counts of --class-results; returns the process's exit code.
// Messages go to err, one line each: a refused result file is named and
// not counted (exit code 1, the counts of the others still printed).
int RunClassroom(const CommandLineOptions& options, const Lesson& lesson, std::FILE* out, std::FILE* err);

}  // namespace kalv
