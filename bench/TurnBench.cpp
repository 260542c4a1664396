// What the user's turn costs a frame: turned and untouched frames of the
// same example, alternating in one process so that both meet the same load
// of this shared machine. The figure is the ratio of their times, with its
// spread over the rounds.

#include "Animation.h"
#include "BenchMain.h"
#include "DragTurn.h"
#include "Headless.h"
#include "Scenes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>
#include <cmath>
#include <vector>

namespace kalv::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr ClientSize kSize{1280, 720};
constexpr int kFramesPerRound = 4;

double FramesMs(HeadlessTarget& target, ViewState& state, const FieldValues& fields)
{
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kFramesPerRound; ++i) {
        AdvanceRotation(state);
        target.Draw(state, fields);  // ends with glFinish
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFramesPerRound;
}

void TurnedAgainstUntouched(benchmark::State& run, std::int8_t example)
{
    HeadlessTarget target(kSize);
    const FieldValues fields;
    ViewState untouched;
    untouched.ExampleId = example;
    ChooseMotion(untouched, 4);
    ViewState turned = untouched;
    TurnByDrag(turned.Turn, 90.0, -40.0, kSize.height);
    for (int i = 0; i < 3; ++i) {  // shaders compiled, buffers grown
        FramesMs(target, untouched, fields);
        FramesMs(target, turned, fields);
    }
    std::vector<double> ratios;
    double turnedMs = 0.0, untouchedMs = 0.0;
    for (auto _ : run) {
        // Alternating which goes first, so neither always meets a warm cache.
        const bool turnedFirst = ratios.size() % 2 == 0;
        double a = 0.0, b = 0.0;
        if (turnedFirst) {
            a = FramesMs(target, turned, fields);
            b = FramesMs(target, untouched, fields);
        } else {
            b = FramesMs(target, untouched, fields);
            a = FramesMs(target, turned, fields);
        }
        turnedMs += a;
        untouchedMs += b;
        ratios.push_back(a / b);
    }
    double mean = 0.0;
    for (double r : ratios)
        mean += r;
    mean /= static_cast<double>(ratios.size());
    double variance = 0.0;
    for (double r : ratios)
        variance += (r - mean) * (r - mean);
    const double n = static_cast<double>(ratios.size());
    run.counters["turned_ms"] = turnedMs / n;
    run.counters["untouched_ms"] = untouchedMs / n;
    run.counters["ratio"] = mean;
    run.counters["ratio_sd"] = n > 1 ? std::sqrt(variance / (n - 1)) : 0.0;
}

}  // namespace
}  // namespace kalv::bench

int main(int argc, char* argv[])
{
    return kalv::bench::RunBenchmarks(argc, argv, kalv::bench::Toolkit::Gui, [] {
        for (auto [name, example] : {std::pair{"turned_vs_untouched/6.2/1280x720", kalv::kExample62},
                                     std::pair{"turned_vs_untouched/6.5/1280x720", kalv::kExample65}})
            benchmark::RegisterBenchmark(name, [example = example](benchmark::State& run) {
                kalv::bench::TurnedAgainstUntouched(run, example);
            })->Unit(benchmark::kMillisecond)->MinTime(3.0);
    });
}
