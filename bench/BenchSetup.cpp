#include "BenchSetup.h"

#include "Startup.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstring>

namespace kalv::bench {

bool PrepareBenchProcess(int& argc, char** argv, std::string& allocatorLabel)
{
    bool plain = false;
    int kept = 0;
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
