// The depth tools' choices in the window: the grey scale from the menu
// (pixels of the view against the stored depth the pixel history reads),
// and the readout beside the pointer against the projection's formula.

#include "CallsTool.h"
#include "DepthScaleItems.h"
#include "DrawingSurface.h"
#include "ExampleGeometry.h"
#include "FrameLoop.h"
#include "HistoryPanel.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "PointerReadout.h"
#include "Probe.h"
#include "Scenes.h"
#include "StillWindow.h"
#include "SpinEdit.h"
#include "VolumePanel.h"
#include "VolumeTool.h"
#include "WindowPicture.h"

#include <QAbstractButton>
#include <QAction>
#include <QStatusBar>
#include <QButtonGroup>
#include <QActionGroup>
#include <QLabel>

#include <GL/gl.h>

#include <cmath>

namespace kalv {
namespace {

class DepthToolsWindowTest : public test::StillWindow {
protected:
    TForm1& Tools() { return form; }
    // The left cube of 6.4: its centre's pixel, in the surface's logical pixels.
    QPoint LeftCube()
    {
        const ClientSize client = form.Frames().DrawingClientSize();
        EXPECT_TRUE(form.Frames().MakeContextCurrent());
        const test::Pixel p = test::Project(client, true, 0.0, 0.0, 0.0, test::Cube64(-8.0f));
        return QPoint(p.x, client.height - 1 - p.y) / form.Surface()->devicePixelRatio();
    }
    // The depth the frame stored at a pixel, as the pixel history replays
    // it; its pane closed again, so that the area is as before.
    double StoredDepth(QPoint at)
    {
        Tools().History().Probe(at);
        EXPECT_TRUE(Tools().History().LastHistory() && Tools().History().LastHistory()->valid);
        const double depth = Tools().History().LastHistory()->finalDepth;
        Tools().History().HistoryView()->Close();
        Settle();
        return depth;
    }
};

TEST_F(DepthToolsWindowTest, TheScaleIsOneExclusiveChoiceThatAsksForTheDepthView)
{
    DepthScaleItems& scales = Tools().Depth().Scales();
    EXPECT_TRUE(scales.Items->isExclusive());
    QStringList captions;
    for (QAction* item : scales.Items->actions())
        captions << item->text();
    EXPECT_EQ(captions, (QStringList{"an dieses Bild angepasst", "0 bis 1", "nur Objekte"}));
    EXPECT_TRUE(scales.ItemFor(DepthScale::Frame)->isChecked());
    EXPECT_FALSE(Tools().Depth().On());

    scales.ItemFor(DepthScale::Full)->trigger();
    EXPECT_TRUE(Tools().Depth().On()) << "choosing a scale switches the view on";
    EXPECT_EQ(Tools().Depth().Options().scale, DepthScale::Full);
    EXPECT_FALSE(scales.ItemFor(DepthScale::Frame)->isChecked());
    scales.ItemFor(DepthScale::Objects)->trigger();
    EXPECT_EQ(scales.Chosen(), DepthScale::Objects);
    EXPECT_FALSE(scales.ItemFor(DepthScale::Full)->isChecked());
    scales.ItemFor(DepthScale::Frame)->trigger();
    Tools().Depth().DepthViewItem->setChecked(false);
}

// 6.4's left cube: in "0 bis 1" its grey is the stored depth itself; beside
// the text ("an dieses Bild angepasst") it is nearly white, by the objects
// alone clearly darker.
TEST_F(DepthToolsWindowTest, TheChosenScaleGreysTheShownPicture)
{
    form.State().ExampleId = kExample64;
    form.Wert1->SetValue(0);
    Tools().Depth().DepthViewItem->setChecked(true);  // the readout's status bar takes its room
    Settle();
    const QPoint cube = LeftCube();
    const double d = StoredDepth(cube);
    ASSERT_LT(d, 1.0) << "the probe missed the cube";
    auto greyWith = [&](DepthScale scale) {
        Tools().Depth().Scales().ItemFor(scale)->trigger();
        Settle();  // still: the rejection colours too
        // The drawing area's own pixels (no other window over them), at ratio 1.
        return qRed(form.Frames().Grab().pixel(cube));
    };
    const int full = greyWith(DepthScale::Full);
    EXPECT_NEAR(full, 16 + d * 224, 1.01);
    const int frame = greyWith(DepthScale::Frame);
    const int objects = greyWith(DepthScale::Objects);
    EXPECT_GT(frame, 200);
    EXPECT_LT(objects, frame - 60);
    Tools().Depth().DepthViewItem->setChecked(false);
}

// The readout at a pixel the frame wrote, and at one that kept 6.3's clear
// value 0.976 (Value1 -40): that is the plane 29.62 units away in
// perspective, 97.62 in parallel.
TEST_F(DepthToolsWindowTest, TheReadoutTellsTheStoredDepthAndItsDistance)
{
    Tools().Volume().Item->setChecked(true);
    form.State().ExampleId = kExample64;
    form.Wert1->SetValue(0);
    Settle();
    const QPoint cube = LeftCube();
    const double d = StoredDepth(cube);
    QTest::mouseMove(form.Surface(), cube);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Tools().Readout().Reading().has_value(); }, 3000));
    DepthReading reading = *Tools().Readout().Reading();
    EXPECT_EQ(QPoint(reading.x, reading.y), cube);  // device pixels at ratio 1, from the top left
    // The history keeps its depths as floats: one float step near 1 is 6e-8.
    EXPECT_NEAR(reading.depth, d, 2e-7);
    EXPECT_NEAR(reading.eyeDepth, test::ExpectedEyeDistance(reading.depth, true), 1e-6);
    EXPECT_FALSE(reading.clear);
    EXPECT_TRUE(Tools().Readout().Label()->isVisible());
    EXPECT_TRUE(Tools().Readout().Label()->text().contains(
        QStringLiteral("Pixel (%1, %2)").arg(cube.x()).arg(cube.y())));
    // In the status bar, below the scene, not over it.
    EXPECT_TRUE(form.statusBar()->isVisible());
    EXPECT_TRUE(form.statusBar()->isAncestorOf(Tools().Readout().Label()));
    EXPECT_GE(form.statusBar()->y(), form.DrawingArea->mapTo(&form, QPoint(0, form.DrawingArea->height())).y());

    // A corner far from the tori holds the clear value.
    const QPoint corner(form.Surface()->width() - 4, 4);
    form.State().ExampleId = kExample63;
    form.Wert1->SetValue(-40);
    for (int projection : {0, 1}) {
        SCOPED_TRACE(projection);
        form.RadioGroup2Items->button(projection)->click();
        Settle();
        QTest::mouseMove(form.Surface(), corner);
        ASSERT_TRUE(Tools().Readout().Reading().has_value());
        reading = *Tools().Readout().Reading();
        EXPECT_TRUE(reading.clear);
        EXPECT_NEAR(reading.depth, 0.976, 1e-7);
        EXPECT_NEAR(reading.eyeDepth, test::ExpectedEyeDistance(0.976, projection == 0), 1e-4);
        EXPECT_TRUE(Tools().Readout().Label()->text().contains(QStringLiteral("hält noch den Löschwert")));
    }
    form.RadioGroup2Items->button(0)->click();
    Tools().Volume().Item->setChecked(false);
    EXPECT_FALSE(Tools().Readout().Label()->isVisible()) << "no tool reads depth any more";
    EXPECT_FALSE(form.statusBar()->isVisible());
}

// With the near and far planes edited (in the calls pane), the depth before
// the eye is worked back through the frame's own planes: the inverse
// written out, z = f n / (f - d (f - n)) in perspective, z = n + d (f - n)
// in parallel, at an object's pixel and at one that kept the clear value.
TEST_F(DepthToolsWindowTest, TheReadoutsDepthBeforeTheEyeFollowsTheEditedPlanes)
{
    Tools().Volume().Item->setChecked(true);
    const struct {
        int projection;  // the button: 0 perspective, 1 parallel
        double n, f;
    } cases[] = {{0, 0.5, 60.0}, {0, 4.0, 45.0}, {1, 2.0, 50.0}, {1, 0.25, 80.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.projection << " near " << c.n << " far " << c.f);
        FrameEdits edits;
        edits.zNear = c.n;
        edits.zFar = c.f;
        form.Calls().SetEdits(edits);
        form.RadioGroup2Items->button(c.projection)->click();
        const bool perspective = c.projection == 0;
        auto eye = [&](double d) { return perspective ? c.f * c.n / (c.f - d * (c.f - c.n)) : c.n + d * (c.f - c.n); };
        for (const std::int8_t example : {kExample61, kExample63}) {
            form.State().ExampleId = example;
            form.Wert1->SetValue(example == kExample63 ? -40 : 0);
            Settle();
            // 6.1's objects stand in the middle of the picture, 6.3's far corner keeps the clear value.
            const QPoint at = example == kExample61 ? QPoint(form.Surface()->width() / 2, form.Surface()->height() / 2)
                                                    : QPoint(form.Surface()->width() - 4, 4);
            QTest::mouseMove(form.Surface(), at);
            QTest::mouseMove(form.Surface(), at + QPoint(1, 0));
            QTest::mouseMove(form.Surface(), at);
            ASSERT_TRUE(Tools().Readout().Reading().has_value());
            const DepthReading reading = *Tools().Readout().Reading();
            EXPECT_EQ(reading.clear, example == kExample63);
            EXPECT_GT(reading.depth, 0.0);
            EXPECT_LT(reading.depth, 1.0);
            EXPECT_NEAR(reading.eyeDepth, eye(reading.depth), 1e-6 * eye(reading.depth));
            // The planes count: the examples' own (1 and 100) give another depth.
            EXPECT_GT(std::abs(reading.eyeDepth - test::ExpectedEyeDistance(reading.depth, perspective)), 0.1);
        }
    }
    form.Calls().SetEdits(FrameEdits{});
    form.RadioGroup2Items->button(0)->click();
    Tools().Volume().Item->setChecked(false);
}

// The readout reads back only the pixel under the pointer, and only when
// the pointer moves to another pixel or a frame is drawn: none with the
// pointer away from the scene, whatever the frames.
TEST_F(DepthToolsWindowTest, TheReadoutReadsOnlyThePointersPixel)
{
    form.State().ExampleId = kExample64;
    form.Wert1->SetValue(0);
    Tools().Volume().Item->setChecked(true);
    Settle();
    const PointerReadout& readout = Tools().Readout();
    const QPoint cube = LeftCube();
    // Each pixel once since the frame was kept (the readout stands in the
    // status bar: moving the pointer brings no frame).
    const std::pair<QPoint, int> visits[] = {{cube, 1}, {cube, 1}, {cube + QPoint(3, 0), 2}, {cube + QPoint(3, 0), 2}};
    for (const auto& [at, read] : visits) {
        QTest::mouseMove(form.Surface(), at);
        ASSERT_TRUE(readout.Reading().has_value());
        EXPECT_EQ(readout.Reading()->x, at.x());
        EXPECT_EQ(readout.Depth().PixelsRead(), read);
    }
    const double moved = StoredDepth(cube + QPoint(3, 0));
    EXPECT_NEAR(readout.Reading()->depth, moved, 2e-7);
    EXPECT_EQ(readout.Depth().PixelsRead(), 1) << "a new frame: its pixel once";

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form.Surface(), &leave);
    form.FormPaint();
    EXPECT_FALSE(readout.Reading().has_value());
    EXPECT_EQ(readout.Depth().PixelsRead(), 0) << "no pointer over the scene: nothing read";
    EXPECT_FALSE(readout.Depth().Holds()) << "nor kept";
    // Back over the still scene: its frame is drawn again for its depth.
    QTest::mouseMove(form.Surface(), cube);
    ASSERT_TRUE(readout.Reading().has_value());
    EXPECT_EQ(readout.Reading()->x, cube.x());
    Tools().Volume().Item->setChecked(false);
}

// In the side view the pointer's pixel is a ray: its row, and the ray's
// colour where the 50 degree frustum puts that row at the side view's middle distance.
TEST_F(DepthToolsWindowTest, TheSideViewMarksThePointersPixelAsARay)
{
    form.State().ExampleId = kExample63;
    form.Wert1->SetValue(0);
    Tools().Volume().Item->setChecked(true);
    Settle();
    const ClientSize client = form.Frames().DrawingClientSize();
    const QPoint at(form.Surface()->width() / 2, form.Surface()->height() * 11 / 20);
    QTest::mouseMove(form.Surface(), at);
    VolumePanel& panel = *Tools().Volume().Panel();
    ASSERT_TRUE(panel.PointerRow().has_value());
    const int row = client.height - 1 - at.y();
    EXPECT_EQ(*panel.PointerRow(), row);

    const VolumeFigure& f = *panel.Figure();
    const SideViewWindow& w = f.side.window;
    const double distance = (w.nearest + w.farthest) / 2.0;
    const double ndc = (row + 0.5) / client.height * 2.0 - 1.0;
    // The frustum's half height at unit distance, from the projection the frame loaded.
    ASSERT_TRUE(form.Frames().MakeContextCurrent());
    form.FormPaint();
    GLdouble projection[16] = {};
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    const double height = ndc * distance / projection[5];
    const QRect side = f.sideArea;
    const QPointF inFigure(side.left() + (distance - w.nearest) / (w.farthest - w.nearest) * side.width(),
                           side.top() + (w.high - height) / (w.high - w.low) * side.height());
    ASSERT_TRUE(QRectF(side).contains(inFigure)) << "the side view does not show the ray there";
    const QImage shown = panel.grab().toImage();
    const QPoint origin = panel.contentsRect().topLeft();
    bool found = false;
    for (int dy = -3; dy <= 3 && !found; ++dy) {
        const QPoint p = origin + inFigure.toPoint() + QPoint(0, dy);
        found = (shown.pixel(p) & 0xffffff) == (kPointerRayColour & 0xffffff);
    }
    EXPECT_TRUE(found) << "no ray at (" << inFigure.x() << ", " << inFigure.y() << ")";
    Tools().Volume().Item->setChecked(false);
}

}  // namespace
}  // namespace kalv
