#include "Startup.h"

#include "WriteFailure.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

#include <GL/freeglut.h>
#include <cstdarg>
#include <cstring>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

namespace kalv {

namespace {

QString UnreachableDisplayLine(const char* display)
{
    return QCoreApplication::translate("Startup",
                                       "kalverotinen: die X11-Anzeige \"%1\" lässt sich nicht öffnen, daher lässt sich kein Fenster öffnen")
        .arg(ShownName(QString::fromLocal8Bit(display ? display : "")));
}

}  // namespace

DisplayConnection::DisplayConnection()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return;
    connection_ = xcb_connect(nullptr, nullptr);
    reached_ = xcb_connection_has_error(connection_) == 0;
}

DisplayConnection::~DisplayConnection()
{
    if (connection_)
        xcb_disconnect(connection_);
}

QString DisplayConnection::MissingReason() const
{
    // freeglut and the GL binding both need an X11 display (XWayland will do).
    if (!connection_)
        return QCoreApplication::translate(
            "Startup", "kalverotinen: keine X11-Anzeige: DISPLAY ist nicht gesetzt, daher lässt sich kein Fenster öffnen");
    if (reached_)
        return {};
    return UnreachableDisplayLine(std::getenv("DISPLAY"));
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

namespace {

// freeglut's own fatal errors, in our words: it opens a second connection
// to the display, which a loaded server can refuse even after ours was
// accepted. freeglut ends the process after this returns.
void SayFreeglutError(const char* format, va_list arguments)
{
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    if (std::strncmp(text, "failed to open display", 22) == 0) {
        std::fprintf(stderr, "%s\n", qPrintable(UnreachableDisplayLine(std::getenv("DISPLAY"))));
        return;
    }
    std::fprintf(stderr, "kalverotinen: freeglut: %s\n", qPrintable(ShownName(QString::fromLocal8Bit(text))));
}

}  // namespace

bool PrepareProcess(int& argc, char** argv)
{
    KeepLargeAllocations();
    // Held until freeglut has its own connection.
    const DisplayConnection display;
    const QString reason = display.MissingReason();
    if (!reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return false;
    }
    glutInitErrorFunc(SayFreeglutError);
    glutInit(&argc, argv);
    return true;
}

}  // namespace kalv
