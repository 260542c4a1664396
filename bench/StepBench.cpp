// The frame as it unfolds, at slide size: the pixel history of the busiest
// pixel (the most fragments), each step of a frame, and the frame drawn
// whole through the stepping path against the frame as it is drawn without
// it, in pairs.

#define GL_GLEXT_PROTOTYPES 1
#include "Animation.h"
#include "BenchMain.h"
#include "FrameSteps.h"
#include "Framebuffer.h"
#include "GLStateGuard.h"
#include "Headless.h"
#include "PixelHistory.h"
#include "Scenes.h"
#include "StepMark.h"

#include <GL/glext.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <utility>
#include <string>
#include <vector>

namespace kalv::bench {
namespace {

constexpr ClientSize kSlide{1920, 1080};

ViewState Turned(std::int8_t example, float angle)
{
    ViewState state;
    state.ExampleId = example;
    state.RotAxis[0] = state.RotAxis[1] = 1.0f;
    state.RotAngle = angle;
    return state;
}

struct Busiest {
    int x = 0, y = 0, fragments = 0;
};

// Every fragment of the frame counted in a stencil buffer (whatever the
// depth test says): the pixel with the most is the history's worst case.
Busiest BusiestPixel(HeadlessTarget& target, const ViewState& state, const FieldValues& fields)
{
    target.Bind();
    const ClientSize size = target.Size();
    std::vector<GLubyte> counts(static_cast<std::size_t>(size.width) * size.height);
    {
        GLStateGuard guard;
        const Framebuffer counter(size.width, size.height, false);
        glBindFramebuffer(GL_FRAMEBUFFER, counter.Name());
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 0, 0xFF);
        glStencilOp(GL_INCR, GL_INCR, GL_INCR);
        ViewState copy = state;
        DrawFrame(copy, fields, size, target.Fonts());
        UsePlainPixelTransfer();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, size.width, size.height, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, counts.data());
    }
    Busiest best;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            if (counts[static_cast<std::size_t>(y) * size.width + x] > best.fragments)
                best = {x, y, counts[static_cast<std::size_t>(y) * size.width + x]};
    return best;
}

// The history of the busiest pixel. Budget: 150 ms at 1920 x 1080.
void BusiestHistory(benchmark::State& run, std::int8_t example, float angle)
{
    HeadlessTarget target(kSlide);
    const ViewState state = Turned(example, angle);
    const FieldValues fields;
    ViewState drawn = state;
    target.Draw(drawn, fields);
    const Busiest pixel = BusiestPixel(target, state, fields);
    std::size_t listed = 0;
    const std::clock_t cpuStart = std::clock();  // the whole process: the driver's threads too
    for (auto _ : run)
        listed = TakePixelHistory(target, state, fields, pixel.x, pixel.y).steps.size();
    run.counters["process_cpu_ms"] =
        1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / static_cast<double>(run.iterations());
    run.counters["fragments_counted"] = pixel.fragments;
    run.counters["fragments_listed"] = static_cast<double>(listed);
}

// One step of the frame shown: the frame cut after it, finished. Budget:
// 100 ms at 1920 x 1080 for any step.
void StepShown(benchmark::State& run, std::int8_t example, int step)
{
    HeadlessTarget target(kSlide);
    ViewState state = Turned(example, 30.0f);
    const FieldValues fields;
    target.Draw(state, fields);
    target.Bind();
    const int steps = static_cast<int>(ListFrameSteps(state, fields, kSlide, target.Fonts()).size());
    if (step >= steps) {
        run.SkipWithError("the frame has fewer steps");
        return;
    }
    const std::clock_t cpuStart = std::clock();
    for (auto _ : run) {
        target.Bind();
        DrawFrameUpToStep(step, state, fields, kSlide, target.Fonts());
        glFinish();
    }
    run.counters["process_cpu_ms"] =
        1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / static_cast<double>(run.iterations());
}

// One step as "Schritt für Schritt" shows it in the window on a key press
// (the inputs unchanged, so no live frame first): the steps listed, the
// frame cut after the step, the ring around the step's object, finished.
// Budget: 100 ms at 1920 x 1080 for any step.
void StepShownMarked(benchmark::State& run, std::int8_t example, int step)
{
    HeadlessTarget target(kSlide);
    ViewState state = Turned(example, 30.0f);
    const FieldValues fields;
    target.Draw(state, fields);
    const std::clock_t cpuStart = std::clock();
    for (auto _ : run) {
        target.Bind();
        const auto steps = ListFrameSteps(state, fields, kSlide, target.Fonts());
        DrawFrameUpToStep(step, state, fields, kSlide, target.Fonts());
        MarkStep(step, state, fields, kSlide, target.Fonts());
        glFinish();
        benchmark::DoNotOptimize(steps.size());
    }
    run.counters["process_cpu_ms"] =
        1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / static_cast<double>(run.iterations());
}

// Pairs of frames, one drawn as without stepping, one through the stepping
// path showing the whole frame; the ratio is what stepping off would cost
// if it cost anything (it draws the same frame through the same code).
void FrameWithoutAndWithStepping(benchmark::State& run, std::int8_t example)
{
    using Clock = std::chrono::steady_clock;
    HeadlessTarget target(kSlide);
    ViewState state = Turned(example, 30.0f);
    const FieldValues fields;
    for (int i = 0; i < 3; ++i)
        target.Draw(state, fields);
    double without = 0.0, with = 0.0;
    for (auto _ : run) {
        AdvanceRotation(state);
        const Clock::time_point t0 = Clock::now();
        target.Draw(state, fields);
        const Clock::time_point t1 = Clock::now();
        target.Bind();
        DrawFrameUpToStep(1000, state, fields, kSlide, target.Fonts());
        glFinish();
        const Clock::time_point t2 = Clock::now();
        without += std::chrono::duration<double, std::milli>(t1 - t0).count();
        with += std::chrono::duration<double, std::milli>(t2 - t1).count();
        run.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    const auto n = static_cast<double>(run.iterations());
    run.counters["without_ms"] = without / n;
    run.counters["stepping_whole_ms"] = with / n;
    run.counters["ratio"] = with / without;
}

void RegisterAll()
{
    std::vector<benchmark::internal::Benchmark*> wallClock{
        benchmark::RegisterBenchmark("pixel_history_busiest/6.2/1920x1080", BusiestHistory, kExample62, 0.0f),
        benchmark::RegisterBenchmark("pixel_history_busiest/6.2_turned/1920x1080", BusiestHistory, kExample62, 40.0f),
        benchmark::RegisterBenchmark("pixel_history_busiest/6.5/1920x1080", BusiestHistory, kExample65, 0.0f),
        benchmark::RegisterBenchmark("pixel_history_busiest/6.3/1920x1080", BusiestHistory, kExample63, 0.0f),
    };
    const std::pair<std::int8_t, std::vector<int>> stepped[] = {{kExample62, {0, 1, 2, 3, 4, 5, 6, 7}},
                                                                 {kExample65, {0, 3, 5}}};
    for (const auto& [example, steps] : stepped)
        for (int step : steps)
            wallClock.push_back(benchmark::RegisterBenchmark(
                ("step_shown/" + std::string(ExampleNumber(example)) + "/1920x1080/" + std::to_string(step)).c_str(),
                StepShown, example, step));
    for (int step : {1, 3, 6})
        wallClock.push_back(benchmark::RegisterBenchmark(
            ("step_shown_marked/6.2/1920x1080/" + std::to_string(step)).c_str(), StepShownMarked, kExample62, step));
    for (benchmark::internal::Benchmark* b : wallClock)
        b->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
    // Paired inside each iteration, so the load of the moment hits both alike.
    benchmark::RegisterBenchmark("frame_without_and_with_stepping/6.2/1920x1080", FrameWithoutAndWithStepping,
                                 kExample62)
        ->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseManualTime();
}

}  // namespace
}  // namespace kalv::bench

int main(int argc, char* argv[])
{
    return kalv::bench::RunBenchmarks(argc, argv, kalv::bench::Toolkit::Gui, kalv::bench::RegisterAll);
}
