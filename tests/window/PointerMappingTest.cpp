// One mapping between the pointer and the picture's pixels: the probe, the
// readout, the crosshair and a lesson's ring meet the same device pixel
// with the controls over the scene, beside it and hidden, with panes open,
// at the screen's scale (this file also runs with QT_SCALE_FACTOR=2).
// Where a widget lies is checked through the window system's own mapping
// of the surface (QWindow::mapToGlobal), not the widgets' arithmetic.

#include "HistoryPanel.h"
#include "LessonMarks.h"
#include "LessonPlayer.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "PointerReadout.h"
#include "Preferences.h"
#include "ProjectorItems.h"
#include "Scenes.h"
#include "ShownWindow.h"
#include "SpinEdit.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>

namespace kalv {
namespace {

constexpr const char* kPixelQuestion = R"({"format": 1, "title": "Ring", "language": "de", "steps": [
    {"state": {"example": "6.1"}, "note": "Vorher."},
    {"state": {"example": "6.1"},
     "question": {"kind": "pixel", "text": "Wer gewinnt?", "pixel": "700,430", "answer": 1,
                  "choices": ["Kegel", "Kugel", "keins / Hintergrund"]}}]})";

class PointerMappingTest : public test::ShownWindow {
protected:
    void SetUp() override
    {
        ShownWindow::SetUp();
        form.Timer1->stop();
    }
    void Place(bool beside, bool hidden)
    {
        form.Projector().ControlsBesideItem->setChecked(beside);
        form.Projector().HideControlsItem->setChecked(hidden);
        Relayout();
        form.FormPaint();
        form.FormPaint();
    }
    // Where a point of the surface (its logical pixels) is on the screen, as the window system has it.
    QPoint OnScreen(QPoint surfacePoint) const { return form.Surface()->mapToGlobal(surfacePoint); }
};

TEST_F(PointerMappingTest, ProbeReadoutAndCrosshairMeetThePointersDevicePixelInEveryPlacement)
{
    form.State().ExampleId = kExample61;
    TForm1& tools = form;
    tools.Depth().DepthViewItem->setChecked(true);  // the readout; its bar and the legend's pane stay for the whole test
    tools.GLState().StateItem->setChecked(true);
    const double ratio = form.Surface()->devicePixelRatio();
    struct Placement {
        const char* name;
        bool beside, hidden;
    };
    for (const Placement& placement : {Placement{"over", false, false}, Placement{"beside", true, false},
                                       Placement{"hidden", false, true}}) {
        SCOPED_TRACE(placement.name);
        Place(placement.beside, placement.hidden);
        const ClientSize client = form.Frames().DrawingClientSize();
        // A logical pixel with a fraction: at ratio 2 it tells which device pixel.
        const QPointF pointer(std::floor(form.Surface()->width() * 0.6) + 0.75,
                              std::floor(form.Surface()->height() * 0.45) + 0.25);
        const QPoint device(static_cast<int>(std::floor(pointer.x() * ratio)),
                            static_cast<int>(std::floor(pointer.y() * ratio)));

        tools.History().Probe(pointer);
        Relayout();
        ASSERT_TRUE(tools.History().LastHistory().has_value());
        EXPECT_EQ(tools.History().LastHistory()->x, device.x());
        EXPECT_EQ(tools.History().LastHistory()->y, client.height - 1 - device.y());
        // The crosshair: its bars on the pixel's row (left and right) and column (above and below).
        const std::array<QWidget*, 4>& bars = tools.History().HistoryView()->CrosshairBars();
        const QPoint at = OnScreen(QPoint(static_cast<int>(std::floor(pointer.x())), static_cast<int>(std::floor(pointer.y()))));
        // Hidden with the controls, a bar keeps its place (a hidden native
        // window's own position is not kept up to date: its parent's is).
        auto barAt = [](const QWidget* bar) { return bar->parentWidget()->mapToGlobal(bar->pos()); };
        for (int i : {0, 1})
            EXPECT_EQ(barAt(bars[i]).y(), at.y()) << "bar " << i;
        for (int i : {2, 3})
            EXPECT_EQ(barAt(bars[i]).x(), at.x()) << "bar " << i;
        EXPECT_LT(barAt(bars[0]).x(), at.x());
        EXPECT_GT(barAt(bars[1]).x(), at.x());
        EXPECT_LT(barAt(bars[2]).y(), at.y());
        EXPECT_GT(barAt(bars[3]).y(), at.y());
        EXPECT_EQ(bars[0]->isVisible(), !placement.hidden);

        // The readout under a whole logical pixel: its first device pixel.
        const QPoint whole = pointer.toPoint();
        QTest::mouseMove(form.Surface(), whole);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tools.Readout().Reading().has_value(); }, 3000));
        EXPECT_EQ(QPoint(tools.Readout().Reading()->x, tools.Readout().Reading()->y),
                  QPoint(static_cast<int>(std::floor(whole.x() * ratio)), static_cast<int>(std::floor(whole.y() * ratio))));
        tools.History().HistoryView()->Close();
    }
    tools.Depth().DepthViewItem->setChecked(false);
    tools.GLState().StateItem->setChecked(false);
    Place(false, false);
}

TEST_F(PointerMappingTest, ALessonsRingLiesOnItsPixelsScenePointInEveryPlacement)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("ring.kalv.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kPixelQuestion);
    file.close();
    const double ratio = form.Surface()->devicePixelRatio();
    for (const auto& [beside, hidden] : {std::pair{false, false}, {true, false}, {false, true}}) {
        SCOPED_TRACE(testing::Message() << "beside " << beside << " hidden " << hidden);
        Place(beside, hidden);
        ASSERT_TRUE(form.Lessons().Open(file.fileName(), 1));
        ASSERT_TRUE(form.Lessons().Asking());
        Relayout();
        const QList<PixelMark*> marks = form.findChildren<PixelMark*>();
        ASSERT_EQ(marks.size(), 1);
        const PixelMark* ring = marks.front();
        ASSERT_TRUE(ring->isVisible());
        const QSize size = form.Surface()->DevicePixelSize();
        const QSize full = form.Surface()->FullDevicePixelSize();
        const QPoint pixel = LessonPixelOnPicture(QPoint(700, 430), ClientSize{size.width(), size.height(),
                                                                             full.width(), full.height()},
                                                  true);
        const QPoint logical(static_cast<int>(std::floor(pixel.x() / ratio)), static_cast<int>(std::floor(pixel.y() / ratio)));
        const QPoint centre = ring->mapToGlobal(QPoint(ring->width() / 2, ring->height() / 2));
        EXPECT_EQ(centre, OnScreen(logical));
        form.Lessons().Close();
    }
    Place(false, false);
}

}  // namespace
}  // namespace kalv
