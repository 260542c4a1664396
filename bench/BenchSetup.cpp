/*
 * Measures CPU time for the benchmark binaries and gets their process ready. Preparation filters
 * the arguments, checks for a display, then initialises freeglut either bare or through the
 * program's start-up. A measurement reads the process clock on both sides of an event loop in
 * which the window's timer ticks.
 */
#include "BenchSetup.h"

#include "Startup.h"
#include "TForm1.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <GL/freeglut.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace kalv::bench {

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

double CpuPerSecondTicking(TForm1& form, int seconds)
{
    const double cpuStart = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    form.Timer1->start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    form.Timer1->stop();
    // Divided by the wall time measured, as the loop may end late: 2 s of CPU over 4.1 s gives
    // 0.49.
    return (ProcessCpuSeconds() - cpuStart) / (wall.elapsed() / 1000.0);
}

bool PrepareBenchProcess(int& argc, char** argv, std::string& allocatorLabel)
{
    bool plain = false;
    int kept = 0;
    // Compacts in place: `a --plain-allocator b` becomes `a b`, and the terminating null moves up
    // to index 2.
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--plain-allocator") == 0)
            plain = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;

    // Held until freeglut has its own connection, as the program does.
    const DisplayConnection display;
    if (const QString reason = display.MissingReason(); !reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return false;
    }
    if (plain) {
        allocatorLabel = "plain allocator";
        glutInit(&argc, argv);
        return true;
    }
    allocatorLabel = "program start-up";
    return PrepareProcess(argc, argv);
}

}  // namespace kalv::bench
