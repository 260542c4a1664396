// "Vergleichen" in the running program: the process's CPU per second with
// A turning at the window's 10 ticks per second and B kept still, against
// the same window with compare off, alternating in spells of a few seconds
// so that both meet the same load of this shared machine. Target: at most
// 1.3 times the CPU with it off. B is drawn once, not per frame; side by
// side A is drawn at half the width, and B's half is put beside it.

#include "Animation.h"
#include "BenchMain.h"
#include "BenchSetup.h"
#include "ComparePanel.h"
#include "CompareTool.h"
#include "FrameLoop.h"
#include "Panes.h"
#include "Scenes.h"
#include "TForm1.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace kalv::bench {
namespace {


void CompareCpu(benchmark::State& run, ClientSize size, CompareLayout layout)
{
    auto form = std::make_unique<TForm1>();
    form->Timer1->stop();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        run.SkipWithError("no window");
        return;
    }
    // A pane beside the scene in both conditions: the compare pane joins
    // its column, so the drawing area keeps its size.
    auto* keeper = new QLabel(QStringLiteral("Platzhalter"));
    form->Panes().Add(keeper, nullptr, QStringLiteral("Platzhalter"));
    keeper->show();
    form->resize(size.width + 300, size.height + form->menuBar()->height());
    QTest::qWait(300);
    auto* tool = form->centralWidget()->findChild<CompareTool*>();
    // B: 6.2 still; A: 6.2 turning about all axes.
    ViewState still;
    still.ExampleId = kExample62;
    form->State() = still;
    form->FormPaint();
    tool->Item.setChecked(true);
    tool->SetLayout(layout);
    tool->KeepNext();
    QCoreApplication::processEvents();
    ViewState moving = still;
    ChooseMotion(moving, 4);
    form->State() = moving;
    constexpr int kSeconds = 4;
    auto spell = [&](bool on) {
        tool->Item.setChecked(on);
        QCoreApplication::processEvents();
        form->FormPaint();
        return CpuPerSecondTicking(*form, kSeconds);
    };
    double off = 0.0, on = 0.0;
    const int drawsBefore = tool->BDraws();
    for (auto _ : run) {
        off += spell(false);
        on += spell(true);
        run.SetIterationTime(2.0 * kSeconds);
    }
    const auto n = static_cast<double>(run.iterations());
    const ClientSize shown = form->Frames().DrawingClientSize();
    run.counters["width"] = shown.width;
    run.counters["height"] = shown.height;
    run.counters["cpu_s_per_s_off"] = off / n;
    run.counters["cpu_s_per_s_on"] = on / n;
    run.counters["ratio_to_off"] = on / off;
    run.counters["b_draws_while_turning"] = tool->BDraws() - drawsBefore;
}

}  // namespace
}  // namespace kalv::bench

int main(int argc, char* argv[])
{
    return kalv::bench::RunBenchmarks(argc, argv, kalv::bench::Toolkit::Widgets, [] {
        using kalv::CompareLayout;
        for (auto [name, layout] : {std::pair{"compare_cpu/side/6.2/1280x720", CompareLayout::Side},
                                    std::pair{"compare_cpu/wipe/6.2/1280x720", CompareLayout::Wipe}})
            benchmark::RegisterBenchmark(name, [layout = layout](benchmark::State& run) {
                kalv::bench::CompareCpu(run, kalv::ClientSize{1280, 720}, layout);
            })->Unit(benchmark::kSecond)->UseManualTime()->Iterations(3);
    });
}
