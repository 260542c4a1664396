#pragma once
// What must happen before the toolkit starts.

#include <QString>

namespace kalv {

// Says on stderr, in one line, why the program cannot run here (no display),
// or initialises freeglut, whose solids exit the process unless glutInit ran
// first. Returns false when the program must end with exit code 1.
bool PrepareProcess(int& argc, char** argv);

// Tells the allocator to keep the large blocks the GL driver churns through
// on every frame (part of PrepareProcess).
void KeepLargeAllocations();

// The message PrepareProcess prints when there is no display or it cannot
// be reached, in one line, or empty.
QString MissingDisplayReason();

}  // namespace kalv
