// Glyph lists: building both blocks as at start-up, against rebuilding them
// for another text size ("Textgröße"), which builds the new blocks and then
// deletes the old ones.

#include "BenchMain.h"
#include "Render.h"

#include <QOffscreenSurface>
#include <benchmark/benchmark.h>

#include <memory>

namespace kalv::bench {
namespace {

class Context {
public:
    Context()
    {
        surface_.setFormat(ContextRequest());
        surface_.create();
        context_ = RenderContext::Create(&surface_);
        context_->MakeCurrent();
    }

private:
    QOffscreenSurface surface_;
    std::unique_ptr<RenderContext> context_;
};

// As at start-up: both blocks at the chosen size, built and (outside the
// timing) deleted. A rebuild should cost about what this costs at its size.
void StartupBuild(benchmark::State& state)
{
    const double scale = static_cast<double>(state.range(0)) / 100.0;
    Context context;
    for (auto _ : state) {
        GlyphLists lists(scale);
        benchmark::DoNotOptimize(lists.Bases());
        state.PauseTiming();
        lists = GlyphLists{};
        state.ResumeTiming();
    }
}

// From 100 % to the chosen size, old blocks deleted; the way back untimed.
void Rebuild(benchmark::State& state)
{
    const double scale = static_cast<double>(state.range(0)) / 100.0;
    Context context;
    GlyphLists lists(1.0);
    for (auto _ : state) {
        lists.Follow(scale);
        state.PauseTiming();
        lists.Follow(1.0);
        state.ResumeTiming();
    }
}

}  // namespace
}  // namespace kalv::bench

BENCHMARK(kalv::bench::StartupBuild)
    ->Name("glyph_lists/startup_build")
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(kalv::bench::Rebuild)->Name("glyph_lists/rebuild")->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    return kalv::bench::RunBenchmarks(argc, argv, kalv::bench::Toolkit::Gui);
}
