#include "Startup.h"

#include "WriteFailure.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

#include <GL/freeglut.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

namespace kalv {

QString MissingDisplayReason()
{
    // freeglut and the GL binding both need an X11 display (XWayland will do).
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return QCoreApplication::translate(
            "Startup", "kalverotinen: keine X11-Anzeige: DISPLAY ist nicht gesetzt, daher lässt sich kein Fenster öffnen");
    // Asked here, so that a display that cannot be reached is told in our
    // words, not in freeglut's (which ends the process naming its binary).
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (reached)
        return {};
    return QCoreApplication::translate("Startup",
                                       "kalverotinen: die X11-Anzeige \"%1\" lässt sich nicht öffnen, daher lässt sich kein Fenster öffnen")
        .arg(ShownName(QString::fromLocal8Bit(display)));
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
    const QString reason = MissingDisplayReason();
    if (!reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return false;
    }
    glutInit(&argc, argv);
    return true;
}

}  // namespace kalv
