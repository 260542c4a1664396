#include "Startup.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

namespace kalv {

const char* MissingDisplayReason()
{
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        return "";
    // freeglut and the GL binding both need an X11 display (XWayland will do).
    return "kalverotinen: no X11 display: DISPLAY is not set, so no window can be opened";
}

bool PrepareProcess(int& argc, char** argv)
{
    const char* reason = MissingDisplayReason();
    if (*reason) {
        std::fprintf(stderr, "%s\n", reason);
        return false;
    }
    glutInit(&argc, argv);
    return true;
}

}  // namespace kalv
