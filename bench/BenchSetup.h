#pragma once
// Process set-up shared by the benchmark binaries: the program's own
// start-up, or, with --plain-allocator, the allocator left at glibc's
// defaults to measure what a straightforward program would spend.

#include <string>

namespace kalv::bench {

// Strips --plain-allocator from argv; initialises freeglut. Returns false
// without a display.
bool PrepareBenchProcess(int& argc, char** argv, std::string& allocatorLabel);

}  // namespace kalv::bench
