// Every test binary runs inside a real Qt application on the X display the
// test command provides, with freeglut initialised as the program does it.

#include "Startup.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!kalv::PrepareProcess(argc, argv)) {
        std::fprintf(stderr, "tests need an X display; run them through scripts/test.sh\n");
        return 1;
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
