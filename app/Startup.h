#pragma once
// What must happen before the toolkit starts.

#include <QString>

struct xcb_connection_t;

namespace kalv {

// Says on stderr, in one line, why the program cannot run here (no display),
// or initialises freeglut, whose solids exit the process unless glutInit ran
// first. Returns false when the program must end with exit code 1.
bool PrepareProcess(int& argc, char** argv);

// Tells the allocator to keep the large blocks the GL driver churns through
// on every frame (part of PrepareProcess).
void KeepLargeAllocations();

// A connection to the X11 display, held while the program starts: asked
// first so that a display that cannot be reached is told in our words, and
// held so that the server, which resets when its last client leaves, does
// not refuse the connections freeglut and the toolkit open right after.
class DisplayConnection {
public:
    DisplayConnection();
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;
    // Why no window can be opened here (no DISPLAY, or it cannot be
    // reached), in one line in the interface language, or empty.
    QString MissingReason() const;

private:
    xcb_connection_t* connection_ = nullptr;
    bool reached_ = false;
};

}  // namespace kalv
