/*
 * Takes a benchmark binary from process set-up to shutdown, with the application object alive
 * throughout.
 */
#include "BenchMain.h"

#include "BenchSetup.h"

#include <QApplication>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace kalv::bench {

int RunBenchmarks(int argc, char** argv, Toolkit toolkit, const std::function<void()>& registerBenchmarks)
{
    std::string allocator;
    // Comes first so that --plain-allocator is gone from argv before Qt and the benchmark library
    // read it.
    if (!PrepareBenchProcess(argc, argv, allocator))
        return 1;
    std::unique_ptr<QGuiApplication> application;
    if (toolkit == Toolkit::Widgets)
        application = std::make_unique<QApplication>(argc, argv);
    else
        application = std::make_unique<QGuiApplication>(argc, argv);
    benchmark::AddCustomContext("allocator", allocator);
    // The default is an empty function, and calling that would throw.
    if (registerBenchmarks)
        registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace kalv::bench
