// An animation written to a file against the bare work of its frames: the
// same ticks drawn and read into memory, alternating within each iteration
// so that the load of the moment hits both alike.

#include "Animation.h"
#include "BenchMain.h"
#include "CommandLine.h"
#include "GifRun.h"
#include "Headless.h"
#include "Scenes.h"
#include "StartState.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace kalv::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The ticks of --gif: the first state drawn until still, then a tick each.
class Ticks {
public:
    // The picture size goes both to the target and into the options, so the start state is made
    // for the same size it is drawn at.
    Ticks(std::int8_t example, ClientSize size) : target_(size)
    {
        options_.example = example;
        options_.motion = 2;  // about the y axis
        options_.size = size;
    }
    // Ticks must be asked for in order from 1: tick 1 makes the start state afresh, and every
    // other number moves the kept state on by one step, whatever its value.
    QImage operator()(int tick)
    {
        // Counts calls, not draws: tick 1 draws twice but adds one.
        ++drawn_;
        if (tick == 1) {
            start_ = StartStateFor(options_);
            target_.Draw(start_.view, start_.fields);
        } else {
            AdvanceRotation(start_.view);
        }
        target_.Draw(start_.view, start_.fields);
        return target_.RgbImage();
    }
    int Drawn() const { return drawn_; }

private:
    CommandLineOptions options_;
    HeadlessTarget target_;
    StartState start_;
    int drawn_ = 0;
};

void GifAgainstBareFrames(benchmark::State& run, std::int8_t example, ClientSize size, int frames)
{
    Ticks ticks(example, size);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.gif"));
    // This leaves the state at tick 3, which does no harm, since both timed passes begin again at
    // tick 1.
    for (int i = 1; i <= 3; ++i)  // shaders compiled, buffers grown
        ticks(i);
    double bare = 0.0, gif = 0.0;
    int drawnInGif = 0;
    for (auto _ : run) {
        const Clock::time_point t0 = Clock::now();
        for (int i = 1; i <= frames; ++i)
            benchmark::DoNotOptimize(ticks(i));
        const Clock::time_point t1 = Clock::now();
        // Taken after the bare pass, so that the difference below holds only the ticks WriteGif
        // asked for.
        const int before = ticks.Drawn();
        // Passed by reference, so that WriteGif draws with the warmed-up target and its calls show
        // in Drawn(); a copy would leave the count unchanged.
        const GifOutcome outcome = WriteGif(path, frames, std::ref(ticks), [](int, int) { return true; });
        const Clock::time_point t2 = Clock::now();
        drawnInGif += ticks.Drawn() - before;
        if (outcome.result != GifOutcome::Result::Written) {
            run.SkipWithError(outcome.error.toStdString().c_str());
            return;
        }
        bare += Ms(t0, t1);
        gif += Ms(t1, t2);
        // In seconds, unlike the millisecond sums, and over both passes, so the reported time and
        // the minimum time cover bare frames and GIF together.
        run.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    const auto n = static_cast<double>(run.iterations());
    run.counters["bare_frames_ms"] = bare / n;
    run.counters["gif_ms"] = gif / n;
    // The iteration count cancels out: sums of 400 ms bare and 600 ms GIF give 1.5 after any
    // number of iterations.
    run.counters["ratio"] = gif / bare;
    // 36 calls for 36 frames in each iteration give 1.0; a higher value means frames were asked
    // for more than once.
    run.counters["ticks_per_frame"] = drawnInGif / (n * frames);
}

void RegisterAll()
{
    const ClientSize sizes[] = {{1280, 1000}, {3840, 2160}};
    // The 36 closing the name is plain text and has to agree with the frame count passed as the
    // last argument.
    for (const ClientSize size : sizes)
        benchmark::RegisterBenchmark(("gif_against_bare_frames/6.2/" + std::to_string(size.width) + "x" +
                                      std::to_string(size.height) + "/36")
                                         .c_str(),
                                     GifAgainstBareFrames, kExample62, size, 36)
            ->Unit(benchmark::kMillisecond)->MinTime(10.0)->UseManualTime();
}

}  // namespace
}  // namespace kalv::bench

int main(int argc, char* argv[])
{
    return kalv::bench::RunBenchmarks(argc, argv, kalv::bench::Toolkit::Gui, kalv::bench::RegisterAll);
}
