// The tools' panes beside the scene: each tool's panel is a dock of the
// main window, titled by its tool, closed by its × or Esc (which switches
// the tool off), its place remembered; with a pane open the drawing area
// shrinks and the picture still holds everything the picture without it
// holds, drawn smaller where need be.

#include "ControlStrip.h"
#include "FrameStepping.h"
#include "Headless.h"
#include "HistoryPanel.h"
#include "LessonPanel.h"
#include "LessonPlayer.h"
#include "LookInside.h"
#include "PanelsWindow.h"
#include "Panes.h"
#include "Preferences.h"
#include "ProjectorItems.h"
#include "Scenes.h"
#include "ScrollingPanel.h"
#include "Settings.h"
#include "SpinEdit.h"
#include "StatePanel.h"
#include "TitleLine.h"
#include "VolumePanel.h"
#include "VolumeTool.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace kalv {
namespace {

std::string Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The last row with ink of anything but the background, in a picture of the
// title alone (no example chosen).
int TitleInkBottom(ClientSize size, bool perspective, double textScale)
{
    HeadlessTarget target(size);
    target.SetTextScale(textScale);
    ViewState state;
    state.Perspective = perspective;
    target.Draw(state, FieldValues{});
    const QImage picture = target.RgbImage();
    const QRgb background = picture.pixel(0, picture.height() - 1);
    for (int y = picture.height() - 1; y >= 0; --y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != background)
                return y;
    return -1;
}

// Also where the picture keeps a wider full picture's view.
TEST(TitleLine, TheRowBelowTheTitleIsJustBelowItsInkAtEverySizeAndProjection)
{
    for (const ClientSize size : {ClientSize{1024, 741}, ClientSize{1920, 1053}, ClientSize{800, 300},
                                  ClientSize{500, 741, 1024, 741}})
        for (const bool perspective : {true, false})
            for (const double scale : {1.0, 1.5, 2.0}) {
                SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " perspective " << perspective
                                                << " scale " << scale);
                const int ink = TitleInkBottom(size, perspective, scale);
                const int below = BelowTitleLine(size, perspective, scale);
                if (ink < 0) {
                    EXPECT_LE(below, 0);  // the title lies above the picture
                    continue;
                }
                EXPECT_GT(below, ink);
                EXPECT_LE(below, ink + 1 + 3 * scale);  // no band wasted under it
            }
}

// The picture keeps the full picture's view: the same world point lies at
// the same place relative to the picture's middle, scaled by the widths.
TEST(FrameExtent, ANarrowerPictureKeepsTheFullPicturesWidthAndShowsMoreHeight)
{
    for (const bool perspective : {true, false}) {
        SCOPED_TRACE(perspective);
        const ViewExtent full = FrameExtent(perspective, ClientSize{1000, 700});
        const ViewExtent narrow = FrameExtent(perspective, ClientSize{600, 700, 1000, 700});
        EXPECT_DOUBLE_EQ(narrow.halfWidth, full.halfWidth);
        EXPECT_NEAR(narrow.halfHeight, full.halfHeight * 1000.0 / 600.0, 1e-12);
        // Lower (a pane below): the height stays, the width grows.
        const ViewExtent low = FrameExtent(perspective, ClientSize{1000, 400, 1000, 700});
        EXPECT_DOUBLE_EQ(low.halfHeight, full.halfHeight);
        EXPECT_NEAR(low.halfWidth, full.halfWidth * 700.0 / 400.0, 1e-12);
        // The same proportions see exactly what the own ones see.
        const ViewExtent same = FrameExtent(perspective, ClientSize{500, 350, 1000, 700});
        EXPECT_DOUBLE_EQ(same.halfWidth, full.halfWidth);
        EXPECT_DOUBLE_EQ(same.halfHeight, full.halfHeight);
    }
}

class PanesTest : public test::PanelsWindow {
protected:
    void SetUp() override
    {
        PanelsWindow::SetUp();
        form.Timer1->stop();  // a still picture: two grabs compare
    }
    void TearDown() override
    {
        RememberControlsBeside(false);
        RememberPaneLayout({});
    }

    LookInside& Tools() { return form.LookInside(); }

    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            form.FormPaint();
            QTest::qWait(30);
        }
    }

    // A key in the active window, where its focus is.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &form, key, modifiers);
    }
};

TEST_F(PanesTest, EachToolsPaneStandsBesideTheSceneTitledByItsTool)
{
    form.State().ExampleId = kExample64;
    const QRect before = AreaInWindow();
    Tools().StateItem->setChecked(true);
    Settle();
    ExpectPaneBeside(Tools().StateView());
    EXPECT_EQ(form.Panes().PaneOf(Tools().StateView())->windowTitle(), QStringLiteral("GL-Zustand"));
    EXPECT_LT(AreaInWindow().width(), before.width()) << "the drawing area made room";
    EXPECT_EQ(AreaInWindow().height(), before.height());
    EXPECT_EQ(form.Panes().PaneOf(Tools().StateView())->objectName(), QStringLiteral("GLZustand"));
    EXPECT_EQ(form.dockWidgetArea(form.Panes().PaneOf(Tools().StateView())), Qt::RightDockWidgetArea);

    Tools().Volume().Item->setChecked(true);
    Settle();
    ExpectPaneBeside(Tools().Volume().Panel());
    EXPECT_EQ(form.Panes().MostRecent(), form.Panes().PaneOf(Tools().Volume().Panel()));
    EXPECT_EQ(form.Panes().OpenPanes().size(), 2u);

    // Switched off, the pane goes and the area has its room back.
    Tools().StateItem->setChecked(false);
    Tools().Volume().Item->setChecked(false);
    Settle();
    EXPECT_TRUE(form.Panes().OpenPanes().empty());
    EXPECT_EQ(AreaInWindow(), before);
}

TEST_F(PanesTest, ThePanesCrossSwitchesItsToolOffAndTheMenuItemFollows)
{
    form.State().ExampleId = kExample61;
    Tools().StateItem->setChecked(true);
    Tools().Probe(QPointF(form.Surface()->width() / 2.0, form.Surface()->height() / 2.0));
    Settle();
    QDockWidget* state = form.Panes().PaneOf(Tools().StateView());
    QDockWidget* history = form.Panes().PaneOf(Tools().HistoryView());
    ASSERT_TRUE(Tools().HistoryView()->IsOpen());
    state->close();  // as its title's ×
    Settle();
    EXPECT_FALSE(Tools().StateItem->isChecked());
    EXPECT_FALSE(state->isVisible());
    history->close();
    Settle();
    EXPECT_FALSE(Tools().HistoryView()->IsOpen());
    for (QWidget* bar : Tools().HistoryView()->CrosshairBars())
        EXPECT_FALSE(bar->isVisible());
    // A frame does not bring them back.
    form.FormPaint();
    EXPECT_TRUE(form.Panes().OpenPanes().empty());

    form.Stepping().SteppingItem->setChecked(true);
    Settle();
    form.Panes().PaneOf(form.Stepping().Caption())->close();
    EXPECT_FALSE(form.Stepping().Active());

    form.Lessons().LessonsMenu->actions().at(0)->trigger();
    ASSERT_TRUE(form.Lessons().HasLesson());
    Settle();
    ExpectPaneBeside(form.Lessons().Panel());
    form.Panes().PaneOf(form.Lessons().Panel())->close();
    EXPECT_FALSE(form.Lessons().HasLesson());
    EXPECT_FALSE(form.Lessons().NextItem->isEnabled());
    EXPECT_TRUE(Tools().StateItem->isEnabled()) << "the tools a question put away come back";
}

// Esc: the armed probe first, then stepping, then the focused pane, else the
// one opened last; in full screen, once no pane is open, the window leaves it.
TEST_F(PanesTest, EscClosesTheFocusedPaneElseTheLastOpenedAfterTheProbeAndStepping)
{
    form.State().ExampleId = kExample61;
    Tools().StateItem->setChecked(true);
    Tools().Volume().Item->setChecked(true);
    Settle();
    Tools().HistoryItem->trigger();
    ASSERT_TRUE(Tools().ProbeArmed());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Tools().ProbeArmed());
    EXPECT_EQ(form.Panes().OpenPanes().size(), 2u) << "the first Esc gives up the probe alone";

    form.Stepping().SteppingItem->setChecked(true);
    Settle();
    ASSERT_EQ(form.Panes().OpenPanes().size(), 3u);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(form.Stepping().Active());
    EXPECT_EQ(form.Panes().OpenPanes().size(), 2u);

    // The focus in the state pane (its button): that pane closes, not the newer one.
    Tools().StateView()->ObjectsButton()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Tools().StateView()->ObjectsButton()->hasFocus(); }, 3000));
    EXPECT_EQ(form.Panes().Focused(), form.Panes().PaneOf(Tools().StateView()));
    QTest::keyClick(Tools().StateView()->ObjectsButton(), Qt::Key_Escape);
    EXPECT_FALSE(Tools().StateItem->isChecked());
    EXPECT_TRUE(Tools().Volume().Item->isChecked());

    // The focus elsewhere (a value field): the pane opened last.
    form.Wert1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Wert1->hasFocus(); }, 3000));
    QTest::keyClick(form.Wert1, Qt::Key_Escape);
    EXPECT_FALSE(Tools().Volume().Item->isChecked());
    EXPECT_TRUE(form.Panes().OpenPanes().empty());

    // No pane open: Esc is full screen's again.
    form.Projector().FullScreenItem->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isFullScreen(); }, 3000));
    Tools().StateItem->setChecked(true);
    Settle();
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Tools().StateItem->isChecked());
    EXPECT_TRUE(form.isFullScreen()) << "the pane went first";
    Key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isFullScreen(); }, 3000));
}

TEST_F(PanesTest, WherePanesLieIsRememberedAndWhetherTheyShowIsTheirTools)
{
    Tools().StateItem->setChecked(true);
    Settle();
    QDockWidget* state = form.Panes().PaneOf(Tools().StateView());
    form.addDockWidget(Qt::LeftDockWidgetArea, state);
    Settle();
    form.close();
    TForm1 next;
    next.ShowOnWorkArea();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    QDockWidget* again = next.Panes().PaneOf(next.LookInside().StateView());
    EXPECT_FALSE(again->isVisible()) << "every tool starts off";
    next.LookInside().StateItem->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return again->isVisible(); }, 3000));
    EXPECT_EQ(next.dockWidgetArea(again), Qt::LeftDockWidgetArea);
}

}  // namespace
}  // namespace kalv
