// Frame cost: the frame code alone into an offscreen framebuffer, one timer
// tick of the real window through to the presented frame, the process's
// CPU per second of animation at the window's 10 ticks per second, and the
// same for a still picture.

#include "Animation.h"
#include "BenchMain.h"
#include "BenchSetup.h"
#include "DrawingSurface.h"
#include "FrameLoop.h"
#include "CallsTool.h"
#include "Headless.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "Panes.h"
#include "PixelHistory.h"
#include "Scenes.h"
#include "StatePanel.h"
#include "TForm1.h"
#include "FrameRecording.h"
#include "HistoryPanel.h"
#include "VolumeFigure.h"
#include "VolumeTool.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kalv::bench {
namespace {

constexpr std::int8_t kExamples[] = {kExampleNone, kExample61, kExample62, kExample63, kExample64, kExample65};
const ClientSize kSizes[] = {{1280, 720}, {1920, 1080}};

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}


ViewState MovingState(std::int8_t example)
{
    ViewState state;
    state.ExampleId = example;
    ChooseMotion(state, 4);  // motion on, about all axes
    return state;
}

// The frame code alone, offscreen, as the benchmarks compare against it.
class FrameWorkTarget {
public:
    FrameWorkTarget(std::int8_t example, ClientSize size) : target_(size), state_(MovingState(example))
    {
        for (int i = 0; i < 3; ++i)  // shaders compiled, buffers grown
            Frame();
    }
    void Frame()
    {
        AdvanceRotation(state_);
        target_.Draw(state_, fields_);  // ends with glFinish
    }
    struct Cost {
        double wallMs;
        double cpuMs;  // whole process: the driver's rasteriser threads too
    };
    Cost Measure(int frames)
    {
        const double cpuStart = ProcessCpuSeconds();
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < frames; ++i)
            Frame();
        return Cost{Ms(start, Clock::now()) / frames, (ProcessCpuSeconds() - cpuStart) * 1000.0 / frames};
    }

private:
    HeadlessTarget target_;
    ViewState state_;
    FieldValues fields_;
};

void FrameWork(benchmark::State& run, std::int8_t example, ClientSize size)
{
    FrameWorkTarget frames(example, size);
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : run)
        frames.Frame();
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
        const ClientSize now = form->Frames().DrawingClientSize();
        return now.width == size.width && now.height == size.height;
    }, 5000);
    return form;
}

bool HasSize(TForm1& form, ClientSize size, benchmark::State& run)
{
    const ClientSize got = form.Frames().DrawingClientSize();
    if (got.width == size.width && got.height == size.height)
        return true;
    run.SkipWithError("the screen cannot hold a drawing area of this size");
    return false;
}

// One timer tick of the real window through to the presented frame. Each
// iteration also draws one offscreen frame of the same example, timed apart,
// so that the ratio compares the two under the same load of this shared VM.
void WindowFrame(benchmark::State& run, std::int8_t example, ClientSize size)
{
    auto form = OpenWindow(size);
    if (!HasSize(*form, size, run))
        return;
    FrameWorkTarget offscreen(example, size);
    form->State() = MovingState(example);
    for (int i = 0; i < 3; ++i)
        form->Timer1Timer();
    double frameWorkMs = 0.0, windowMs = 0.0;
    for (auto _ : run) {
        const Clock::time_point t0 = Clock::now();
        offscreen.Frame();
        const Clock::time_point t1 = Clock::now();
        form->Timer1Timer();  // advance, draw, present
        form->Frames().MakeContextCurrent();
        glFinish();
        const Clock::time_point t2 = Clock::now();
        run.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
        frameWorkMs += Ms(t0, t1);
        windowMs += Ms(t1, t2);
    }
    const auto n = static_cast<double>(run.iterations());
    run.counters["frame_work_ms"] = frameWorkMs / n;
    run.counters["ratio_to_frame_work"] = windowMs / frameWorkMs;
}

// The running program at its 10 ticks per second: the process's CPU per
// second, against the frame work measured right after in the same process.
void AnimationCpu(benchmark::State& run, std::int8_t example, ClientSize size)
{
    auto form = OpenWindow(size);
    if (!HasSize(*form, size, run))
        return;
    form->State() = MovingState(example);
    FrameWorkTarget offscreen(example, size);
    constexpr int kSeconds = 5;
    for (auto _ : run) {
        QCoreApplication::processEvents();
        int frames = 0;
        const QMetaObject::Connection counting =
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
        QObject::disconnect(counting);
        run.SetIterationTime(seconds);

        const FrameWorkTarget::Cost frame = offscreen.Measure(30);
        run.counters["cpu_s_per_s"] = cpu / seconds;
        run.counters["frames_per_s"] = frames / seconds;
        run.counters["frame_work_ms"] = frame.wallMs;
        run.counters["frame_work_cpu_ms"] = frame.cpuMs;
        // Targets: at most 1.2. Against wall time the driver's second
        // rasteriser thread counts against us; against CPU it does not.
        run.counters["cpu_over_wall_x10"] = (cpu / seconds) / (frame.wallMs * 10.0 / 1000.0);
        run.counters["cpu_over_cpu_x10"] = (cpu / seconds) / (frame.cpuMs * 10.0 / 1000.0);
    }
}

// A still picture in the real window: its CPU per second against the same
// window with no example chosen (the timer and event loop alone), and
// against the tick drawing every time as it used to. The three alternate in
// rounds in one process, so that all meet the same load of this shared VM.
void StillCpu(benchmark::State& run, ClientSize size)
{
    auto form = OpenWindow(size);
    if (!HasSize(*form, size, run))
        return;
    enum Condition { kNone, kStill62, kStill62EveryTick, kConditions };
    const auto everyTick = [&form] {
        // The tick as it was: advance, then draw unconditionally.
        AdvanceRotation(form->State());
        form->FormPaint();
    };
    constexpr int kRoundSeconds = 3;
    for (auto _ : run) {
        std::vector<double> cpuPerSecond[kConditions];
        std::vector<double> framesPerSecond[kConditions];
        double totalSeconds = 0.0;
        for (int round = 0; round < 3; ++round)
            for (int condition = kNone; condition < kConditions; ++condition) {
                form->State() = ViewState{};
                form->State().ExampleId = condition == kNone ? kExampleNone : kExample62;
                for (int i = 0; i < 3; ++i)  // reach the still picture before measuring
                    form->Timer1Timer();
                QObject::disconnect(form->Timer1, &QTimer::timeout, nullptr, nullptr);
                if (condition == kStill62EveryTick)
                    QObject::connect(form->Timer1, &QTimer::timeout, form.get(), everyTick);
                else
                    QObject::connect(form->Timer1, &QTimer::timeout, form.get(), &TForm1::Timer1Timer);
                QCoreApplication::processEvents();
                int frames = 0;
                const QMetaObject::Connection counting =
                    QObject::connect(form.get(), &TForm1::FramePresented, [&] { ++frames; });
                const double cpuStart = ProcessCpuSeconds();
                QElapsedTimer wall;
                wall.start();
                form->Timer1->start();
                QEventLoop loop;
                QTimer::singleShot(kRoundSeconds * 1000, &loop, &QEventLoop::quit);
                loop.exec();
                form->Timer1->stop();
                const double seconds = wall.elapsed() / 1000.0;
                QObject::disconnect(counting);
                cpuPerSecond[condition].push_back((ProcessCpuSeconds() - cpuStart) / seconds);
                framesPerSecond[condition].push_back(frames / seconds);
                totalSeconds += seconds;
            }
        run.SetIterationTime(totalSeconds);
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        const double none = median(cpuPerSecond[kNone]);
        const double still = median(cpuPerSecond[kStill62]);
        const double everyTickCpu = median(cpuPerSecond[kStill62EveryTick]);
        run.counters["none_cpu_s_per_s"] = none;
        run.counters["still_cpu_s_per_s"] = still;
        run.counters["every_tick_cpu_s_per_s"] = everyTickCpu;
        run.counters["still_frames_per_s"] = median(framesPerSecond[kStill62]);
        run.counters["every_tick_frames_per_s"] = median(framesPerSecond[kStill62EveryTick]);
        run.counters["still_over_none"] = still / none;  // target: at most 1.2
        run.counters["every_tick_over_none"] = everyTickCpu / none;
    }
}

// ---- the tools that look into the frame ------------------------------------------

// Switches a tool without the redraw the window makes on a toggle.
void SetTool(QAction* item, bool on)
{
    const QSignalBlocker quiet(item);
    item->setChecked(on);
}

// Spells of a few steps with the depth view off, then on, alternating within
// every iteration so both meet the same load. The first step of each spell
// switches (and on the way in makes what the view keeps on the context); it
// is reported apart. Iteration time: a step with the view on.
void DepthViewSpells(benchmark::State& run, TForm1& form, const std::function<void()>& step)
{
    TForm1& tools = form;
    constexpr int kSpell = 4;  // steps, the first of them the switch
    double offMs = 0.0, onMs = 0.0, switchOnMs = 0.0;
    auto timed = [&] {
        const Clock::time_point t0 = Clock::now();
        step();
        form.Frames().MakeContextCurrent();
        glFinish();
        return Ms(t0, Clock::now());
    };
    for (auto _ : run) {
        SetTool(tools.Depth().DepthViewItem, false);
        timed();
        for (int i = 1; i < kSpell; ++i)
            offMs += timed();
        SetTool(tools.Depth().DepthViewItem, true);
        switchOnMs += timed();
        double on = 0.0;
        for (int i = 1; i < kSpell; ++i)
            on += timed();
        onMs += on;
        run.SetIterationTime(on / (kSpell - 1) / 1000.0);
    }
    SetTool(tools.Depth().DepthViewItem, false);
    const auto n = static_cast<double>(run.iterations());
    run.counters["without_view_ms"] = offMs / n / (kSpell - 1);
    run.counters["switch_on_ms"] = switchOnMs / n;
    run.counters["ratio_to_without"] = onMs / offMs;
}

// The window with and without the depth view. Moving: a timer tick; a
// learner leaves the view on for many frames (target: with the view at most
// 1.25 times without). Still: a repaint of the picture a learner waits for
// when it stops, where the view replays the frame once more to find why
// pixels hold no depth (the rejection map), which moving ticks skip.
void DepthViewFrame(benchmark::State& run, std::int8_t example, ClientSize size, bool linear, bool still)
{
    auto form = OpenWindow(size);
    if (!HasSize(*form, size, run))
        return;
    ViewState state;
    state.ExampleId = example;
    form->State() = still ? state : MovingState(example);
    SetTool(form->Depth().LinearDepthItem, linear);
    const std::function<void()> step = [&form, still] { still ? form->FormPaint() : form->Timer1Timer(); };
    for (int i = 0; i < 3; ++i)
        step();
    DepthViewSpells(run, *form, step);
}

// The running program's CPU per second with a tool panel shown and hidden,
// alternating in spells of a few seconds. Targets: the state panel at most
// 2 % more; the view volume from the side redraws its figure with every
// moving frame (it replays the frame), so it costs about one frame more.
// With the state, the history and the volume open together (target: at most
// 1.5 times the CPU without), the tools share one recording of the frame.
using ToolToggle = void (*)(TForm1&, bool);

void StatePanelOn(TForm1& form, bool on) { form.GLState().StateItem->setChecked(on); }
void VolumePanelOn(TForm1& form, bool on) { form.Volume().Item->setChecked(on); }
// The state panel with its per-object table ("Je Objekt") open: at most 5 % more.
void ObjectTableOn(TForm1& form, bool on)
{
    StatePanelOn(form, on);
    form.GLState().StateView()->ObjectsButton()->setChecked(on);
}
void ThreePanelsOn(TForm1& form, bool on)
{
    StatePanelOn(form, on);
    VolumePanelOn(form, on);
    if (on)
        form.History().Probe(QPointF(form.Surface()->width() / 2.0, form.Surface()->height() / 2.0));
    else
        form.History().HistoryView()->Close();
}

// The calls pane open (target: at most 1.15 times the CPU without): it lists
// the calls of a settled frame only, so a turning scene costs the check; with
// an edit every frame draws through the call layer.
void CallsPaneOn(TForm1& form, bool on) { form.Calls().Item->setChecked(on); }
void CallsPaneEditedOn(TForm1& form, bool on)
{
    FrameEdits edits;
    edits.depthFunc = GL_LEQUAL;
    edits.zNear = 2.0;
    if (on)
        form.Calls().SetEdits(edits);
    else
        CallsPaneOn(form, false);
}

// The same beside a pane that stays open in both spells, so that the
// drawing area keeps its size and only the calls pane's work differs.
void CallsPaneSameAreaOn(TForm1& form, bool on)
{
    const QString name = QStringLiteral("BenchPlaceholder");
    if (!form.findChild<QLabel*>(name)) {
        auto* keeper = new QLabel(name);
        keeper->setObjectName(name);
        keeper->setAccessibleName(name);
        form.Panes().Add(keeper, nullptr, name);
        keeper->show();
        QCoreApplication::processEvents();
    }
    CallsPaneEditedOn(form, on);
}

// The lab's depth buffer chosen (24 bits, as many as the window's frames
// would hold in a framebuffer of the tools') against the pane open without
// a choice, beside a pane open in both: what differs is the frame drawn into
// a framebuffer object and the one copy of its colour into the back buffer.
void DepthBitsChosenOn(TForm1& form, bool on)
{
    CallsPaneSameAreaOn(form, false);  // the keeper placed, the pane closed
    form.Calls().SetDepthBits(on ? 24 : 0);  // opens the pane
}

void ToolPanelCpu(benchmark::State& run, std::int8_t example, ClientSize size, ToolToggle toggle)
{
    auto form = OpenWindow(size);
    if (!HasSize(*form, size, run))
        return;
    form->State() = MovingState(example);
    constexpr int kSeconds = 4;
    auto spell = [&](bool panel) {
        toggle(*form, panel);
        QCoreApplication::processEvents();
        return CpuPerSecondTicking(*form, kSeconds);
    };
    double off = 0.0, on = 0.0;
    for (auto _ : run) {
        off += spell(false);
        on += spell(true);
        run.SetIterationTime(2.0 * kSeconds);
    }
    toggle(*form, false);
    const auto n = static_cast<double>(run.iterations());
    run.counters["cpu_s_per_s_without"] = off / n;
    run.counters["cpu_s_per_s_with"] = on / n;
    run.counters["ratio_to_without"] = on / off;
}

// The side view's figure of each frame of 6.2 turning, headless, drawn as
// the window draws it (with the figure before as its guess), paired with
// the frame itself: iteration time is the figure's; the counters give the
// frame's, their ratio and how often the objects were drawn per figure.
void VolumeFigureTime(benchmark::State& run, ClientSize size)
{
    HeadlessTarget target(size);
    ViewState state = MovingState(kExample62);
    const FieldValues fields;
    const QSize figureSize(560, 620);
    std::optional<VolumeFigure> before;
    double frameMs = 0.0, figureMs = 0.0, passes = 0.0;
    auto step = [&] {
        AdvanceRotation(state);
        Clock::time_point t0 = Clock::now();
        target.Draw(state, fields);
        const double frame = Ms(t0, Clock::now());
        target.Bind();
        t0 = Clock::now();
        VolumeFigure f = DrawVolumeFigure(state, fields, size, target.Fonts(), figureSize, nullptr, QLocale(),
                                          before ? &*before : nullptr);
        glFinish();
        const double figure = Ms(t0, Clock::now());
        passes += f.side.passes;
        before = std::move(f);
        return std::pair{frame, figure};
    };
    for (int i = 0; i < 3; ++i)
        step();
    passes = 0.0;
    for (auto _ : run) {
        const auto [frame, figure] = step();
        frameMs += frame;
        figureMs += figure;
        run.SetIterationTime(figure / 1000.0);
    }
    const auto n = static_cast<double>(run.iterations());
    run.counters["frame_ms"] = frameMs / n;
    run.counters["figure_to_frame"] = figureMs / frameMs;
    run.counters["passes_per_figure"] = passes / n;
}

// One pixel history of a torus pixel, headless. Target: within 150 ms.
void PixelHistoryTime(benchmark::State& run, std::int8_t example, ClientSize size)
{
    HeadlessTarget target(size);
    ViewState state = MovingState(example);
    const FieldValues fields;
    for (int i = 0; i < 3; ++i) {
        AdvanceRotation(state);
        target.Draw(state, fields);
    }
    // On the left pair's red ring, left of the centre: 30 tan 25 units span half the height.
    const double pixelsPerUnit = (size.height / 2.0) / (30.0 * 0.46630765815);
    const int x = static_cast<int>(size.width / 2.0 - 2.5 * pixelsPerUnit);
    const int y = size.height / 2;
    std::size_t steps = 0;
    for (auto _ : run) {
        const PixelHistory history = TakePixelHistory(target, state, fields, x, y);
        steps = history.steps.size();
    }
    run.counters["steps"] = static_cast<double>(steps);
}

// What a moving frame costs the tools that take it apart, headless: the one
// recording of its geometry they share, and the view volume's figure drawn
// from that recording (the figure's own work), against the frame itself.
void ToolsShareOneRecording(benchmark::State& run, std::int8_t example, ClientSize size)
{
    HeadlessTarget target(size);
    ViewState state = MovingState(example);
    const FieldValues fields;
    for (int i = 0; i < 3; ++i) {
        AdvanceRotation(state);
        target.Draw(state, fields);
    }
    double recordMs = 0.0, figureMs = 0.0, frameMs = 0.0;
    for (auto _ : run) {
        AdvanceRotation(state);
        ViewState view = state;
        CopyFields(fields, view);
        target.Bind();
        const Clock::time_point t0 = Clock::now();
        const FrameRecording recording(view, fields, size, target.Fonts());
        glFinish();
        const Clock::time_point t1 = Clock::now();
        const VolumeFigure figure =
            DrawVolumeFigure(view, fields, size, target.Fonts(), QSize(560, 720), nullptr, QLocale(), nullptr, &recording);
        benchmark::DoNotOptimize(figure.image.constBits());
        const Clock::time_point t2 = Clock::now();
        target.Draw(state, fields);
        const Clock::time_point t3 = Clock::now();
        recordMs += Ms(t0, t1);
        figureMs += Ms(t1, t2);
        frameMs += Ms(t2, t3);
    }
    const auto n = static_cast<double>(run.iterations());
    run.counters["recording_ms"] = recordMs / n;
    run.counters["figure_from_recording_ms"] = figureMs / n;
    run.counters["frame_ms"] = frameMs / n;
}

// The snapshot's read-back of a 1280 x 1000 frame as a PNG writer takes it:
// four bytes a pixel, mirrored and converted (two more copies of the
// picture), against three bytes a pixel turned upright in place.
void SnapshotReadback(benchmark::State& run, bool inPlace)
{
    HeadlessTarget target({1280, 1000});
    ViewState state = MovingState(kExample61);
    target.Draw(state, FieldValues{});
    for (auto _ : run) {
        const QImage image = inPlace ? target.RgbImage() : target.Image().convertToFormat(QImage::Format_RGB888);
        benchmark::DoNotOptimize(image.constBits());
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
    using Run = void (*)(benchmark::State&, std::int8_t, ClientSize);
    // frame_work and window_frame for every example; the CPU of animation
    // for the heaviest one, once per size (each run lasts seconds).
    auto each = [](const char* kind, Run run, bool manualTime) {
        for (ClientSize size : kSizes)
            for (std::int8_t example : kExamples) {
                auto* b = benchmark::RegisterBenchmark(Name(kind, example, size).c_str(), run, example, size)
                              ->Unit(benchmark::kMillisecond)
                              ->MinTime(1.0);
                manualTime ? b->UseManualTime() : b->UseRealTime();
            }
    };
    each("frame_work", FrameWork, false);
    each("window_frame", WindowFrame, true);
    for (ClientSize size : kSizes)
        benchmark::RegisterBenchmark(Name("animation_cpu", kExample62, size).c_str(), AnimationCpu, kExample62, size)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    for (ClientSize size : {ClientSize{1280, 1000}, ClientSize{1920, 1080}})
        benchmark::RegisterBenchmark(("still_cpu/6.2/" + std::to_string(size.width) + "x" +
                                      std::to_string(size.height)).c_str(),
                                     StillCpu, size)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);

    const ClientSize large{1920, 1080};
    for (bool linear : {false, true})
        benchmark::RegisterBenchmark(Name(linear ? "depth_view_linear" : "depth_view", kExample62, large).c_str(),
                                     DepthViewFrame, kExample62, large, linear, false)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0)
            ->UseManualTime();
    benchmark::RegisterBenchmark(Name("depth_view_still", kExample62, large).c_str(), DepthViewFrame, kExample62, large,
                                 false, true)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0)
        ->UseManualTime();
    const std::pair<const char*, ToolToggle> panels[] = {{"state_panel_cpu", StatePanelOn},
                                                         {"object_table_cpu", ObjectTableOn},
                                                         {"volume_panel_cpu", VolumePanelOn},
                                                         {"three_panels_cpu", ThreePanelsOn},
                                                         {"calls_pane_cpu", CallsPaneOn},
                                                         {"calls_pane_edited_cpu", CallsPaneEditedOn},
                                                         {"calls_pane_edited_same_area_cpu", CallsPaneSameAreaOn},
                                                         {"depth_bits_chosen_cpu", DepthBitsChosenOn}};
    for (const auto& [kind, item] : panels)
        for (ClientSize size : {ClientSize{1280, 1005}, large})
            benchmark::RegisterBenchmark(Name(kind, kExample62, size).c_str(), ToolPanelCpu, kExample62, size, item)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(2);
    benchmark::RegisterBenchmark("volume_figure/6.2/1280x1005", VolumeFigureTime, ClientSize{1280, 1005})
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0)
        ->UseManualTime();
    benchmark::RegisterBenchmark(Name("tools_share_one_recording", kExample62, large).c_str(), ToolsShareOneRecording,
                                 kExample62, large)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0)
        ->UseRealTime();
    benchmark::RegisterBenchmark(Name("pixel_history", kExample62, large).c_str(), PixelHistoryTime, kExample62, large)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0)
        ->UseRealTime();
    for (bool inPlace : {false, true})
        benchmark::RegisterBenchmark(inPlace ? "snapshot_readback/rgb_in_place/1280x1000"
                                             : "snapshot_readback/rgba_mirrored_converted/1280x1000",
                                     SnapshotReadback, inPlace)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0)
            ->UseRealTime();
}

}  // namespace
}  // namespace kalv::bench

int main(int argc, char* argv[])
{
    return kalv::bench::RunBenchmarks(argc, argv, kalv::bench::Toolkit::Widgets, kalv::bench::RegisterAll);
}
