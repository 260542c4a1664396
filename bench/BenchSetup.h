#pragma once
// Process set-up shared by the benchmark binaries: the program's own
// start-up, or, with --plain-allocator, the allocator left at glibc's
// defaults to measure what a straightforward program would spend.

#include <string>

namespace kalv {
class TForm1;
}

namespace kalv::bench {

// The CPU time this process has used, all threads (llvmpipe's too).
double ProcessCpuSeconds();

// The window's timer run for `seconds`: the process's CPU seconds per
// second of it, the cost of an animation as a user's machine sees it.
double CpuPerSecondTicking(TForm1& form, int seconds);

// Strips --plain-allocator from argv; initialises freeglut. Returns false
// without a display.
bool PrepareBenchProcess(int& argc, char** argv, std::string& allocatorLabel);

}  // namespace kalv::bench
