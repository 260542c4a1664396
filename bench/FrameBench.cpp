// Frame cost: the frame code alone into an offscreen framebuffer, one timer
// tick of the real window through to the presented frame, and the process's
// CPU per second of animation at the window's 10 ticks per second.

#include "Animation.h"
#include "BenchSetup.h"
#include "DrawingSurface.h"
#include "Headless.h"
#include "Scenes.h"
#include "TForm1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <map>
#include <memory>

namespace kalv::bench {
namespace {

constexpr std::int8_t kExamples[] = {kExampleNone, kExample61, kExample62, kExample63, kExample64, kExample65};
const ClientSize kSizes[] = {{1280, 720}, {1920, 1080}};

// Frame work per (example, width), for the window's ratio.
std::map<std::pair<int, int>, double>& FrameWorkMs()
{
    static std::map<std::pair<int, int>, double> results;
    return results;
}

double MeanMs(std::chrono::steady_clock::time_point start, benchmark::IterationCount iterations)
{
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return iterations > 0 ? ms / static_cast<double>(iterations) : 0.0;
}

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

ViewState MovingState(std::int8_t example)
{
    ViewState state;
    state.ExampleId = example;
    ChooseMotion(state, 4);  // motion on, about all axes
    return state;
}

void FrameWork(benchmark::State& run, std::int8_t example, ClientSize size)
{
    HeadlessTarget target(size);
    ViewState state = MovingState(example);
    const FieldValues fields;
    for (int i = 0; i < 3; ++i)  // shaders compiled, buffers grown
        target.Draw(state, fields);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : run) {
        AdvanceRotation(state);
        target.Draw(state, fields);  // ends with glFinish
    }
    FrameWorkMs()[{example, size.width}] = MeanMs(start, run.iterations());
    // All threads, the driver's rasterisers included.
    run.counters["process_cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(run.iterations());
}

// The real window, resized so that its drawing area has the wanted size.
std::unique_ptr<TForm1> OpenWindow(ClientSize size)
{
    auto form = std::make_unique<TForm1>();
    form->Timer1->stop();  // ticks are driven by the benchmark
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return form;
    const int menu = form->menuBar()->height();
    form->resize(size.width, size.height + menu);
    // The caller checks whether the size was reached (the screen may be too small).
    (void)QTest::qWaitFor([&] {
        const ClientSize now = form->DrawingClientSize();
        return now.width == size.width && now.height == size.height;
    }, 5000);
    return form;
}

void WindowFrame(benchmark::State& run, std::int8_t example, ClientSize size)
{
    auto form = OpenWindow(size);
    const ClientSize got = form->DrawingClientSize();
    if (got.width != size.width || got.height != size.height) {
        run.SkipWithError("the screen cannot hold a drawing area of this size");
        return;
    }
    form->State() = MovingState(example);
    for (int i = 0; i < 3; ++i)
        form->Timer1Timer();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : run) {
        form->Timer1Timer();  // advance, draw, present
        form->MakeContextCurrent();
        glFinish();
    }
    run.counters["process_cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(run.iterations());
    const auto frameWork = FrameWorkMs().find({example, size.width});
    if (frameWork != FrameWorkMs().end())
        run.counters["ratio_to_frame_work"] = MeanMs(start, run.iterations()) / frameWork->second;
}

void AnimationCpu(benchmark::State& run, std::int8_t example, ClientSize size)
{
    auto form = OpenWindow(size);
    form->State() = MovingState(example);
    constexpr int kSeconds = 5;
    for (auto _ : run) {
        QCoreApplication::processEvents();
        int frames = 0;
        QObject::connect(form.get(), &TForm1::FramePresented, [&] { ++frames; });
        const double cpuStart = ProcessCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        form->Timer1->start();
        QEventLoop loop;  // the program's own way of idling between ticks
        QTimer::singleShot(kSeconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        form->Timer1->stop();
        const double cpu = ProcessCpuSeconds() - cpuStart;
        const double seconds = wall.elapsed() / 1000.0;
        run.SetIterationTime(seconds);
        run.counters["cpu_s_per_s"] = cpu / seconds;
        run.counters["frames_per_s"] = frames / seconds;
        const auto frameWork = FrameWorkMs().find({example, size.width});
        if (frameWork != FrameWorkMs().end())  // at most 1.2 x frame work x 10 ticks
            run.counters["cpu_over_frame_work_x10"] = (cpu / seconds) / (frameWork->second * 10.0 / 1000.0);
    }
}

std::string Name(const char* kind, std::int8_t example, ClientSize size)
{
    static const std::map<int, std::string> names{{0, "none"}, {1, "6.1"}, {2, "6.2"}, {3, "6.3"}, {11, "6.4"}, {12, "6.5"}};
    return std::string(kind) + "/" + names.at(example) + "/" + std::to_string(size.width) + "x" +
           std::to_string(size.height);
}

void RegisterAll()
{
    for (ClientSize size : kSizes)
        for (std::int8_t example : kExamples)
            benchmark::RegisterBenchmark(Name("frame_work", example, size).c_str(), FrameWork, example, size)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(1.0);
    for (ClientSize size : kSizes)
        for (std::int8_t example : kExamples)
            benchmark::RegisterBenchmark(Name("window_frame", example, size).c_str(), WindowFrame, example, size)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(1.0);
    for (ClientSize size : kSizes)
        benchmark::RegisterBenchmark(Name("animation_cpu", kExample62, size).c_str(), AnimationCpu, kExample62, size)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
}

}  // namespace
}  // namespace kalv::bench

int main(int argc, char* argv[])
{
    std::string allocator;
    if (!kalv::bench::PrepareBenchProcess(argc, argv, allocator))
        return 1;
    QApplication application(argc, argv);
    benchmark::AddCustomContext("allocator", allocator);
    kalv::bench::RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
