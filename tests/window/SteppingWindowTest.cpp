// "Schritt für Schritt" in the real window: the frame shown after the clear
// and after each object, through the window's own frame code; the keys;
// the caption; the look-inside tools following the step; and the frames
// after a stepping session, which must be the frames never stepped.

#include "DrawingSurface.h"
#include "FrameLoop.h"
#include "FrameStepping.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "Panes.h"
#include "Probe.h"
#include "Scenes.h"
#include "SceneMenu.h"
#include "StillWindow.h"
#include "SpinEdit.h"
#include "StatePanel.h"
#include "StepCaption.h"
#include "WindowPicture.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QTimer>

#include <GL/gl.h>

#include <string>

namespace kalv {
namespace {

class SteppingWindowTest : public test::StillWindow {
protected:
    void SetUp() override
    {
        StillWindow::SetUp();
        KeepPaneColumn();  // the caption's and the tools' panes change no pixel's place
    }

    // A key as the user types it, with the focus on the GL surface.
    void Key(Qt::Key key)
    {
        QTest::keyClick(form.Surface(), key);
    }

    int IndexOf(const std::string& object) const
    {
        for (const FrameStep& s : form.Stepping().Steps())
            if (s.object == object)
                return s.index;
        ADD_FAILURE() << "no step draws " << object;
        return 0;
    }

    FrameStepping& stepping() { return form.Stepping(); }
    QString Caption() const { return static_cast<StepCaption*>(form.Stepping().Caption())->Title(); }
};

TEST_F(SteppingWindowTest, OffByDefaultAnItemWithCtrlE)
{
    EXPECT_EQ(stepping().SteppingItem->text(), QStringLiteral("Schritt für Schritt"));
    EXPECT_EQ(stepping().SteppingItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_TRUE(stepping().SteppingItem->isCheckable());
    EXPECT_FALSE(stepping().SteppingItem->isChecked());
    EXPECT_TRUE(form.SceneMenu().Menu()->actions().contains(stepping().SteppingItem));
    EXPECT_FALSE(stepping().Active());
    EXPECT_FALSE(stepping().Caption()->isVisible());

    form.activateWindow();
    form.Wert1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Wert1->hasFocus(); }, 3000));
    QTest::keyClick(form.Wert1, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(stepping().Active());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stepping().Caption()->isVisible(); }, 3000));
    // The caption is a pane beside the scene, at its right.
    const QDockWidget* pane = form.Panes().PaneOf(stepping().Caption());
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->windowTitle(), QStringLiteral("Schritt für Schritt"));
    EXPECT_GE(pane->x(), form.DrawingArea->mapTo(&form, QPoint(form.DrawingArea->width(), 0)).x());
    // In a spin field too, the arrow keys step while stepping.
    QTest::keyClick(form.Wert1, Qt::Key_Right);
    EXPECT_EQ(stepping().Step(), 1);
    EXPECT_EQ(form.Wert1->Value(), 0);
    QTest::keyClick(form.Wert1, Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(stepping().Active());
    EXPECT_FALSE(stepping().Caption()->isVisible());
}

// Where the cone and the sphere overlap in 6.1: after the clear cream,
// after the cone red; the sphere, drawn later and farther away, paints over
// it only without the depth test (odd Value1).
TEST_F(SteppingWindowTest, ConeThenSphereIn61ThroughTheKeys)
{
    for (int value1 : {1, 0}) {
        SCOPED_TRACE("Value1 " + std::to_string(value1));
        Show(kExample61, value1);
        const QPoint overlap = test::OnScreen(form, -0.5, 0.0, 0.0);
        const Rgb whole = test::At(test::Presented(form), overlap);
        stepping().Start();
        const int last = static_cast<int>(stepping().Steps().size()) - 1;
        const int cone = IndexOf("Kegel"), sphere = IndexOf("Kugel");
        ASSERT_EQ(sphere, cone + 1);
        EXPECT_EQ(stepping().Step(), 0);
        EXPECT_EQ(Caption(), QStringLiteral("Schritt 0 von %1: Löschen (glClear)").arg(last));
        EXPECT_EQ(test::At(test::Presented(form), overlap), test::kCream);

        while (stepping().Step() < cone)
            Key(Qt::Key_Right);
        EXPECT_EQ(Caption(), QStringLiteral("Schritt %1 von %2: Kegel").arg(cone).arg(last));
        const Rgb afterCone = test::At(test::Presented(form), overlap);
        EXPECT_TRUE(test::IsReddish(afterCone)) << afterCone;

        Key(Qt::Key_PageDown);
        ASSERT_EQ(stepping().Step(), sphere);
        const Rgb afterSphere = test::At(test::Presented(form), overlap);
        EXPECT_TRUE(value1 % 2 ? test::IsGreenish(afterSphere) : test::IsReddish(afterSphere)) << afterSphere;
        EXPECT_EQ(static_cast<StepCaption*>(stepping().Caption())->StateLine(),
                  value1 % 2 ? QStringLiteral("Tiefentest aus · Löschwert 1,0000 · Culling aus")
                             : QStringLiteral("Tiefentest an (GL_LESS) · Löschwert 1,0000 · Culling aus"));

        Key(Qt::Key_Left);
        EXPECT_EQ(stepping().Step(), cone);
        Key(Qt::Key_PageUp);
        EXPECT_EQ(stepping().Step(), cone - 1);
        Key(Qt::Key_End);
        EXPECT_EQ(stepping().Step(), last);
        EXPECT_EQ(test::At(test::Presented(form), overlap), whole);  // the last step is the whole frame
        Key(Qt::Key_Right);
        EXPECT_EQ(stepping().Step(), last);
        Key(Qt::Key_Home);
        EXPECT_EQ(stepping().Step(), 0);
        Key(Qt::Key_Left);
        EXPECT_EQ(stepping().Step(), 0);
        Key(Qt::Key_Escape);
        EXPECT_FALSE(stepping().Active());
        EXPECT_EQ(test::At(test::Presented(form), overlap), whole);
    }
}

// The object just drawn is ringed: just outside the sphere's edge the ring
// shows, on the cone's inside nothing changes.
TEST_F(SteppingWindowTest, TheObjectJustDrawnIsRinged)
{
    Show(kExample61, 1);
    const QImage live = test::Presented(form);
    stepping().Start();
    stepping().GoTo(IndexOf("Kugel"));
    const QImage marked = test::Presented(form);
    // Sphere of radius 2 around (-1, 0, -5): a point on its silhouette's
    // top and one pixel above it. The ring is two pixels wide outside it.
    const QPoint centre = test::OnScreen(form, -1.0, 0.0, -5.0);
    int top = centre.y();
    while (top > 0 && test::IsGreenish(test::At(marked, QPoint(centre.x(), top - 1))))
        --top;
    const Rgb ring = test::At(marked, QPoint(centre.x(), top - 1));
    EXPECT_EQ(ring, (Rgb{200, 0, 200})) << ring;
    EXPECT_EQ(test::At(marked, QPoint(centre.x(), top - 2)), (Rgb{255, 255, 255}));
    // Beyond the ring, and once stepping is left, the picture is the frame's.
    EXPECT_EQ(test::At(marked, QPoint(centre.x(), top - 3)), test::At(live, QPoint(centre.x(), top - 3)));
    EXPECT_NE(test::At(live, QPoint(centre.x(), top - 1)), ring);
    stepping().Leave();
    EXPECT_TRUE(test::Presented(form) == live);
}

// The state panel and the depth view follow the step: in 6.4 the right cube
// is drawn with culling on, which the frame switches off again.
TEST_F(SteppingWindowTest, TheStatePanelShowsTheStateOfTheStep)
{
    Show(kExample64, 0);
    form.GLState().StateItem->setChecked(true);
    StatePanel* panel = form.GLState().StateView();
    ASSERT_EQ(panel->Name(3), QStringLiteral("GL_CULL_FACE"));
    EXPECT_EQ(panel->Value(3), QStringLiteral("aus"));
    stepping().Start();
    stepping().GoTo(IndexOf("Würfel rechts"));
    EXPECT_EQ(panel->Value(3), QStringLiteral("an"));
    EXPECT_TRUE(Caption().endsWith(QStringLiteral("Würfel rechts")));
    stepping().Leave();
    EXPECT_EQ(panel->Value(3), QStringLiteral("aus"));
    form.GLState().StateItem->setChecked(false);
}

// The animation waits while stepping and goes on after it.
TEST_F(SteppingWindowTest, TheAnimationWaits)
{
    form.State().MotionEnabled = true;
    form.RadioGroup1Click(1);
    form.Timer1->start();
    stepping().Start();
    const float angle = form.State().RotAngle;
    QTest::qWait(300);
    EXPECT_EQ(form.State().RotAngle, angle);
    stepping().Leave();
    QTest::qWait(300);
    EXPECT_NE(form.State().RotAngle, angle);
    form.Timer1->stop();
}

// 6.4 draws its right cube with culling on and then switches it off; 6.1
// after it relies on that. Left at that step, stepping must hand on what
// the frame hands on: the 6.1 frame after it is the one never stepped, and
// so is the GL state.
TEST_F(SteppingWindowTest, FramesAfterSteppingAreTheFramesNeverStepped)
{
    for (std::int8_t before : {kExample64, kExample65}) {
        SCOPED_TRACE(ExampleNumber(before));
        auto sequence = [&](bool stepped) {
            Show(before, 1);
            if (stepped) {
                stepping().Start();
                for (const FrameStep& s : std::vector<FrameStep>(stepping().Steps())) {
                    stepping().GoTo(s.index);
                    form.Depth().DepthViewItem->setChecked(s.index % 2 == 1);
                }
                stepping().GoTo(IndexOf(before == kExample64 ? "Würfel rechts" : "Kirche: Dach"));
                stepping().Leave();
                form.Depth().DepthViewItem->setChecked(false);
                Relayout();  // the readout's status bar gone again
            }
            form.State().ExampleId = kExample61;
            form.Wert1->SetValue(0);
            form.FormPaint();
            EXPECT_TRUE(form.Frames().MakeContextCurrent());
            return std::make_pair(test::Presented(form), ReadGLState());
        };
        const auto never = sequence(false);
        const auto stepped = sequence(true);
        EXPECT_TRUE(stepped.first == never.first) << "the frame after stepping differs from the frame never stepped";
        const GLStateReadout& a = never.second;
        const GLStateReadout& b = stepped.second;
        EXPECT_EQ(std::tie(a.depthTest, a.depthFunc, a.clearDepth, a.cullFace, a.cullFaceMode, a.frontFace, a.lighting),
                  std::tie(b.depthTest, b.depthFunc, b.clearDepth, b.cullFace, b.cullFaceMode, b.frontFace, b.lighting));
    }
}

}  // namespace
}  // namespace kalv
