// The frame's calls: what a frame costs with no call layer (the frames as
// the window draws them), with a layer of edits and while its calls are
// recorded for the listing, paired inside each iteration so that the load
// of the moment hits all alike.

#include "Animation.h"
#include "BenchMain.h"
#include "FrameCallList.h"
#include "Headless.h"
#include "Scenes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>

namespace kalv::bench {
namespace {

constexpr ClientSize kSlide{1920, 1080};

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Milliseconds: 2 s and 500,000 ns give 2000.5.
    return static_cast<double>(t.tv_sec) * 1e3 + t.tv_nsec * 1e-6;
}

ViewState Turning(std::int8_t example)
{
    ViewState state;
    state.ExampleId = example;
    // Motion is on, so each AdvanceRotation in the loop changes the picture.
    ChooseMotion(state, 4);
    return state;
}

void FrameWithoutAndWithCalls(benchmark::State& run, std::int8_t example)
{
    using Clock = std::chrono::steady_clock;
    HeadlessTarget target(kSlide);
    ViewState state = Turning(example);
    const FieldValues fields;
    FrameEdits edits;
    edits.depthFunc = GL_LESS;  // GL's own value: the same picture, through the layer
    CallLayer layer(edits);
    // Unmeasured draws first, so that one-time costs such as compiling shaders stay out of the
    // sums.
    for (int i = 0; i < 3; ++i)
        target.Draw(state, fields);
    double offCpu = 0.0, editedCpu = 0.0, recordedCpu = 0.0, offWall = 0.0, recordedWall = 0.0;
    std::size_t calls = 0;
    for (auto _ : run) {
        // Advanced once per iteration: all three variants then work on the same picture and their
        // costs can be compared.
        AdvanceRotation(state);
        const Clock::time_point w0 = Clock::now();
        const double c0 = ProcessCpuMs();
        target.Draw(state, fields);
        const double c1 = ProcessCpuMs();
        const Clock::time_point w1 = Clock::now();
        target.SetCallLayer(&layer);
        target.Draw(state, fields);
        // Taken off again at once, or the next iteration's plain draw would go through the layer
        // too.
        target.SetCallLayer(nullptr);
        const double c2 = ProcessCpuMs();
        const Clock::time_point w2 = Clock::now();
        // The recording does not go through Draw, so the target has to be bound here.
        target.Bind();
        // The recording gets a copy, so nothing it does to its state carries into the next
        // iteration's rotation.
        ViewState copy = state;
        const FrameCallList list = RecordFrameCalls(copy, fields, kSlide, target.Fonts(), FrameEdits{});
        // Waits for the queued GL work, which would otherwise be rasterised after the clocks are
        // read and make recording look cheaper.
        glFinish();
        const double c3 = ProcessCpuMs();
        const Clock::time_point w3 = Clock::now();
        calls = list.calls.size();
        offCpu += c1 - c0;
        editedCpu += c2 - c1;
        recordedCpu += c3 - c2;
        offWall += std::chrono::duration<double, std::milli>(w1 - w0).count();
        recordedWall += std::chrono::duration<double, std::milli>(w3 - w2).count();
        // The reported time spans all three variants together; the cost of each one is found only
        // in the counters.
        run.SetIterationTime(std::chrono::duration<double>(w3 - w0).count());
    }
    const auto n = static_cast<double>(run.iterations());
    run.counters["off_cpu_ms"] = offCpu / n;
    run.counters["edited_cpu_ms"] = editedCpu / n;
    run.counters["recorded_cpu_ms"] = recordedCpu / n;
    // A ratio of sums, so long iterations weigh more: 10 and 30 ms off against 12 and 33 ms edited
    // give 45 / 40 = 1.125, not the mean of 1.2 and 1.1.
    run.counters["edited_ratio"] = editedCpu / offCpu;
    run.counters["recorded_ratio"] = recordedCpu / offCpu;
    run.counters["recorded_wall_ratio"] = recordedWall / offWall;
    run.counters["calls"] = static_cast<double>(calls);
}

void RegisterAll()
{
    // With manual time the minimum of 3 s is counted in whole iterations, so each variant gets
    // only a share of it.
    for (std::int8_t example : {kExample62, kExample65})
        benchmark::RegisterBenchmark(
            ("frame_off_edited_recorded/" + std::string(ExampleNumber(example)) + "/1920x1080").c_str(),
            FrameWithoutAndWithCalls, example)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(3.0)
            ->UseManualTime();
}

}  // namespace
}  // namespace kalv::bench

int main(int argc, char* argv[])
{
    return kalv::bench::RunBenchmarks(argc, argv, kalv::bench::Toolkit::Gui, kalv::bench::RegisterAll);
}
