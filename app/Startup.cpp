#include "Startup.h"

#include <GL/freeglut.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

namespace kalv {

const char* MissingDisplayReason()
{
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        return "";
    // freeglut and the GL binding both need an X11 display (XWayland will do).
    return "kalverotinen: keine X11-Anzeige: DISPLAY ist nicht gesetzt, daher lässt sich kein Fenster öffnen";
}

void KeepLargeAllocations()
{
    // The software GL driver allocates and frees buffers of several MiB on
    // every draw. Left to glibc's defaults each one is a fresh mmap whose
    // pages fault in again, which cost most of a frame; keeping them in the
    // heap makes the same frame several times cheaper, pixel for pixel.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // glibc's largest allowed value
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

bool PrepareProcess(int& argc, char** argv)
{
    KeepLargeAllocations();
    const char* reason = MissingDisplayReason();
    if (*reason) {
        std::fprintf(stderr, "%s\n", reason);
        return false;
    }
    glutInit(&argc, argv);
    return true;
}

}  // namespace kalv
