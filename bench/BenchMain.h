#pragma once
// The main of every Google Benchmark binary here: the program's own process
// set-up, the toolkit object the measured code needs, the allocator named in
// the output, then the benchmarks.

#include <functional>

namespace kalv::bench {

enum class Toolkit {
    Gui,      // frame code and offscreen surfaces only
    Widgets,  // the real window
};

// registerBenchmarks: runs once the toolkit exists (for benchmarks that need
// it to be registered); those defined with BENCHMARK need nothing.
int RunBenchmarks(int argc, char** argv, Toolkit toolkit, const std::function<void()>& registerBenchmarks = {});

}  // namespace kalv::bench
