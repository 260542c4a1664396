// Time from process start to the first presented frame, by stage, along the
// same path as the program's main: allocator and freeglut, toolkit, window
// with context and glyph lists, first frame on screen.

#include "BenchSetup.h"
#include "TForm1.h"
#include "FrameLoop.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// How long the process had been running when main started (loader, static
// initialisers), from the kernel's start time of this process.
double MsBeforeMain()
{
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // The second field is the program name in parentheses and may itself hold spaces or ")", so
    // splitting starts behind the last ")". Skipping it and the blank makes the first token read
    // field 3.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22) {
            // Field 22 is the start time in clock ticks since boot: at 100 ticks per second,
            // 250000 means 2500 s, in steps of 10 ms.
            const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
            timespec now{};
            // The boot clock also counts time spent suspended, as the start time does;
            // CLOCK_MONOTONIC would come out too small after a suspend.
            clock_gettime(CLOCK_BOOTTIME, &now);
            return (now.tv_sec + now.tv_nsec * 1e-9 - startSeconds) * 1000.0;
        }
    return 0.0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Read before anything else, or main's own work would be counted twice in the total from
    // process start.
    const double beforeMain = MsBeforeMain();
    const Clock::time_point entered = Clock::now();
    std::string allocator;
    if (!kalv::bench::PrepareBenchProcess(argc, argv, allocator))
        return 1;
    const Clock::time_point glutReady = Clock::now();
    QApplication application(argc, argv);
    const Clock::time_point toolkitReady = Clock::now();

    kalv::TForm1 form;
    Clock::time_point firstFrame{};
    QObject::connect(&form, &kalv::TForm1::FramePresented, [&] {
        // A default time point means no frame yet, so later frames leave the first time alone.
        if (firstFrame == Clock::time_point{}) {
            firstFrame = Clock::now();
            // Queued rather than called directly, because quit() has no effect until exec() is
            // running.
            QTimer::singleShot(0, &application, &QCoreApplication::quit);
        }
    });
    form.ShowOnWorkArea();
    // Without a frame the loop would not end by itself; after 10 s it returns 1, which becomes the
    // exit code.
    QTimer::singleShot(10000, &application, [] { QCoreApplication::exit(1); });
    const int code = application.exec();

    const kalv::StartupProfile& p = form.Frames().Startup();
    std::printf("before main (loader, ~10 ms resolution) %7.1f ms\n", beforeMain);
    // Each stage from here starts where the one before ended, so these six add up to "main to
    // first presented frame".
    std::printf("allocator and glutInit                  %7.1f ms\n", Ms(entered, glutReady));
    std::printf("toolkit start (QApplication)            %7.1f ms\n", Ms(glutReady, toolkitReady));
    std::printf("window, menu and controls               %7.1f ms\n", Ms(toolkitReady, p.constructed));
    std::printf("GL context                              %7.1f ms\n", Ms(p.constructed, p.contextReady));
    std::printf("glyph lists and light                   %7.1f ms\n", Ms(p.contextReady, p.glyphsReady));
    std::printf("show to first presented frame           %7.1f ms\n", Ms(p.glyphsReady, firstFrame));
    std::printf("main to first presented frame           %7.1f ms\n", Ms(entered, firstFrame));
    std::printf("process start to first presented frame  %7.1f ms\n", beforeMain + Ms(entered, firstFrame));
    return code;
}
