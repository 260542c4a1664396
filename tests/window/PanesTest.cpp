// The tools' panes beside the scene: each tool's panel is a dock of the
// main window, titled by its tool, closed by its × or Esc (which switches
// the tool off), its place remembered; with a pane open the drawing area
// shrinks and the picture still holds everything the picture without it
// holds, drawn smaller where need be.

#include "ControlStrip.h"
#include "DepthLegendPane.h"
#include "FrameStepping.h"
#include "Headless.h"
#include "HistoryPanel.h"
#include "LessonPanel.h"
#include "LessonPlayer.h"
#include "LessonRecorder.h"
#include "PageDialog.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "PanelsWindow.h"
#include "Probe.h"
#include "Panes.h"
#include "PointerReadout.h"
#include "PixelHistory.h"
#include "Preferences.h"
#include "ProjectorItems.h"
#include "Scenes.h"
#include "ScrollingPanel.h"
#include "Settings.h"
#include "SpinEdit.h"
#include "StatePanel.h"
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
#include <QColor>
#include <QToolButton>

#include <algorithm>
#include <functional>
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

    TForm1& Tools() { return form; }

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
    Tools().GLState().StateItem->setChecked(true);
    Settle();
    ExpectPaneBeside(Tools().GLState().StateView());
    EXPECT_EQ(form.Panes().PaneOf(Tools().GLState().StateView())->windowTitle(), QStringLiteral("GL-Zustand"));
    EXPECT_LT(AreaInWindow().width(), before.width()) << "the drawing area made room";
    EXPECT_EQ(AreaInWindow().height(), before.height());
    EXPECT_EQ(form.Panes().PaneOf(Tools().GLState().StateView())->objectName(), QStringLiteral("GLZustand"));
    EXPECT_EQ(form.dockWidgetArea(form.Panes().PaneOf(Tools().GLState().StateView())), Qt::RightDockWidgetArea);

    Tools().Volume().Item->setChecked(true);
    Settle();
    ExpectPaneBeside(Tools().Volume().Panel());
    EXPECT_EQ(form.Panes().MostRecent(), form.Panes().PaneOf(Tools().Volume().Panel()));
    EXPECT_EQ(form.Panes().OpenPanes().size(), 2u);

    // Switched off, the pane goes and the area has its room back.
    Tools().GLState().StateItem->setChecked(false);
    Tools().Volume().Item->setChecked(false);
    Settle();
    EXPECT_TRUE(form.Panes().OpenPanes().empty());
    EXPECT_EQ(AreaInWindow(), before);
}

TEST_F(PanesTest, ThePanesCrossSwitchesItsToolOffAndTheMenuItemFollows)
{
    form.State().ExampleId = kExample61;
    Tools().GLState().StateItem->setChecked(true);
    Tools().History().Probe(QPointF(form.Surface()->width() / 2.0, form.Surface()->height() / 2.0));
    Settle();
    QDockWidget* state = form.Panes().PaneOf(Tools().GLState().StateView());
    QDockWidget* history = form.Panes().PaneOf(Tools().History().HistoryView());
    ASSERT_TRUE(Tools().History().HistoryView()->IsOpen());
    state->close();  // as its title's ×
    Settle();
    EXPECT_FALSE(Tools().GLState().StateItem->isChecked());
    EXPECT_FALSE(state->isVisible());
    history->close();
    Settle();
    EXPECT_FALSE(Tools().History().HistoryView()->IsOpen());
    for (QWidget* bar : Tools().History().HistoryView()->CrosshairBars())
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
    EXPECT_TRUE(Tools().GLState().StateItem->isEnabled()) << "the tools a question put away come back";
}

// Esc: the armed probe first, then stepping, then the focused pane, else the
// one opened last; in full screen, once no pane is open, the window leaves it.
TEST_F(PanesTest, EscClosesTheFocusedPaneElseTheLastOpenedAfterTheProbeAndStepping)
{
    form.State().ExampleId = kExample61;
    Tools().GLState().StateItem->setChecked(true);
    Tools().Volume().Item->setChecked(true);
    Settle();
    Tools().History().HistoryItem->trigger();
    ASSERT_TRUE(Tools().History().ProbeArmed());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Tools().History().ProbeArmed());
    EXPECT_EQ(form.Panes().OpenPanes().size(), 2u) << "the first Esc gives up the probe alone";

    form.Stepping().SteppingItem->setChecked(true);
    Settle();
    ASSERT_EQ(form.Panes().OpenPanes().size(), 3u);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(form.Stepping().Active());
    EXPECT_EQ(form.Panes().OpenPanes().size(), 2u);

    // The focus in the state pane (its button): that pane closes, not the newer one.
    Tools().GLState().StateView()->ObjectsButton()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Tools().GLState().StateView()->ObjectsButton()->hasFocus(); }, 3000));
    EXPECT_EQ(form.Panes().Focused(), form.Panes().PaneOf(Tools().GLState().StateView()));
    QTest::keyClick(Tools().GLState().StateView()->ObjectsButton(), Qt::Key_Escape);
    EXPECT_FALSE(Tools().GLState().StateItem->isChecked());
    EXPECT_TRUE(Tools().Volume().Item->isChecked());

    // The focus in a value field: the first Esc leaves the field, the
    // next closes the pane opened last.
    form.Wert1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Wert1->hasFocus(); }, 3000));
    QTest::keyClick(form.Wert1, Qt::Key_Escape);
    EXPECT_TRUE(Tools().Volume().Item->isChecked());
    EXPECT_FALSE(form.Wert1->hasFocus());
    QTest::keyClick(form.Wert1, Qt::Key_Escape);
    EXPECT_FALSE(Tools().Volume().Item->isChecked());
    EXPECT_TRUE(form.Panes().OpenPanes().empty());

    // No pane open: Esc is full screen's again.
    form.Projector().FullScreenItem->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isFullScreen(); }, 3000));
    Tools().GLState().StateItem->setChecked(true);
    Settle();
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Tools().GLState().StateItem->isChecked());
    EXPECT_TRUE(form.isFullScreen()) << "the pane went first";
    Key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isFullScreen(); }, 3000));
}

// The objects' colours by hue (sixths of the circle, saturated pixels only),
// and the scene text's black ink; the background and greys count nowhere.
struct Inks {
    std::array<int, 6> hues{};
    int black = 0;
};

Inks InksOf(const QImage& picture)
{
    Inks inks;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgb(row[x]);
            if ((row[x] & 0xffffff) == 0)
                ++inks.black;
            else if (c.hsvSaturation() > 80 && c.value() > 60)
                ++inks.hues[static_cast<std::size_t>(c.hsvHue() / 60 % 6)];
        }
    }
    return inks;
}

// How much larger a scene length is drawn in `picture` than in `full`.
double Magnification(ClientSize picture, ClientSize full, bool perspective)
{
    return (picture.height / FrameExtent(perspective, picture).halfHeight) /
           (full.height / FrameExtent(perspective, full).halfHeight);
}

TEST_F(PanesTest, NoPaneCoversTheSceneAndThePictureKeepsAllItShowsWithoutPanes)
{
    struct Placement {
        const char* name;
        bool beside, hidden;
    };
    const Placement placements[] = {{"over", false, false}, {"beside", true, false}, {"hidden", false, true}};
    TForm1& tools = Tools();
    // The tools whose panes leave the picture as it is; the others change
    // it (the depth view, a step, a lesson's state) and are checked for
    // their place alone.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> keeping{
        {"state", [&](bool on) { tools.GLState().StateItem->setChecked(on); }},
        {"history", [&](bool on) {
             if (on)
                 tools.History().Probe(QPointF(form.Surface()->width() / 2.0, form.Surface()->height() / 2.0));
             else
                 tools.History().HistoryView()->Close();
         }},
        {"volume", [&](bool on) { tools.Volume().Item->setChecked(on); }},
    };
    const std::vector<std::pair<const char*, std::function<void(bool)>>> changing{
        {"legend", [&](bool on) { tools.Depth().DepthViewItem->setChecked(on); }},
        {"caption", [&](bool on) { form.Stepping().SteppingItem->setChecked(on); }},
    };
    const std::vector<QWidget*> contents{tools.GLState().StateView(), tools.History().HistoryView(), tools.Volume().Panel(),
                                         tools.Depth().LegendPane(), form.Stepping().Caption(), form.Lessons().Panel()};
    auto expectNothingCovered = [&] {
        for (QWidget* content : contents)
            if (content->isVisible())
                ExpectPaneBeside(content);
        const QRect area = AreaInWindow();
        if (form.statusBar()->isVisible()) {
            EXPECT_FALSE(form.statusBar()->geometry().intersects(area)) << "the readout covers the scene";
        }
        EXPECT_FALSE(tools.Readout().Label()->isVisible() && !form.statusBar()->isAncestorOf(tools.Readout().Label()));
        if (form.Strip().Beside() && !form.Projector().HideControlsItem->isChecked())
            for (QWidget* group : form.ControlGroups())
                EXPECT_FALSE(QRect(group->mapTo(&form, QPoint()), group->size()).intersects(area));
    };

    for (const QSize outer : {QSize(1024, 768), QSize(1920, 1080)})
        for (const int percent : {100, 150, 200})
            for (const Placement& placement : placements) {
                SCOPED_TRACE(testing::Message() << outer.width() << "x" << outer.height() << " at " << percent
                                                << " %, controls " << placement.name);
                form.State().ExampleId = kExample62;  // its pairs reach the picture's sides
                form.Wert1->SetValue(0);
                form.Preferences().SetTextPercent(percent, false);
                form.Projector().ControlsBesideItem->setChecked(placement.beside);
                form.Projector().HideControlsItem->setChecked(placement.hidden);
                Resize(outer);
                Settle();
                const QImage off = form.Frames().Grab();
                const ClientSize offClient = form.Frames().DrawingClientSize();
                const Inks without = InksOf(off);
                ASSERT_GT(without.black, 500) << "the scene text";

                auto expectPictureKept = [&](const char* what) {
                    SCOPED_TRACE(what);
                    const QImage shown = form.Frames().Grab();
                    const ClientSize client = form.Frames().DrawingClientSize();
                    const double m = Magnification(client, offClient, true);
                    EXPECT_LE(m, 1.0 + 1e-9) << "drawn larger, so something may be cut";
                    const Inks with = InksOf(shown);
                    for (std::size_t hue = 0; hue < with.hues.size(); ++hue) {
                        if (without.hues[hue] < 300)
                            continue;
                        const double ratio = static_cast<double>(with.hues[hue]) / without.hues[hue];
                        EXPECT_GT(ratio, 0.75 * m * m) << "hue sixth " << hue << ": " << with.hues[hue] << " of "
                                                       << without.hues[hue] << " pixels at " << m;
                        EXPECT_LT(ratio, 1.3 * m * m) << "hue sixth " << hue;
                    }
                    // The glyphs keep their size: every line's ink is still there
                    // (a line the full picture leaves out may come in).
                    EXPECT_GT(with.black, without.black * 0.9) << with.black << " of " << without.black;
                };
                for (const auto& [name, open] : keeping) {
                    SCOPED_TRACE(name);
                    open(true);
                    Settle();
                    EXPECT_EQ(form.Panes().OpenPanes().size(), 1u);
                    expectNothingCovered();
                    expectPictureKept(name);
                    open(false);
                }
                for (const auto& [name, open] : keeping)
                    open(true);
                Settle();
                EXPECT_EQ(form.Panes().OpenPanes().size(), 3u);
                expectNothingCovered();
                expectPictureKept("state, history and volume");
                for (const auto& [name, open] : changing) {
                    SCOPED_TRACE(name);
                    open(true);
                    Settle();
                    expectNothingCovered();
                }
                EXPECT_EQ(form.Panes().OpenPanes().size(), 5u);
                for (const auto& [name, open] : changing)
                    open(false);
                for (const auto& [name, open] : keeping)
                    open(false);
                Settle();
                EXPECT_TRUE(form.Panes().OpenPanes().empty());
                EXPECT_TRUE(form.Frames().Grab() == off) << "every pane closed, the picture is the one before";
            }
    // The lesson's pane with every other pane, at the smallest size.
    form.Preferences().SetTextPercent(200, false);
    form.Projector().HideControlsItem->setChecked(false);
    Resize(QSize(1024, 768));
    form.Lessons().LessonsMenu->actions().at(0)->trigger();
    ASSERT_TRUE(form.Lessons().HasLesson());
    for (const auto& [name, open] : keeping)
        open(true);
    for (const auto& [name, open] : changing)
        open(true);
    Settle();
    EXPECT_EQ(form.Panes().OpenPanes().size(), 6u);
    expectNothingCovered();
    form.Preferences().SetTextPercent(100, false);
}

// A Ctrl+click that opens the first pane: the picture is drawn smaller
// beside it, and the history, taken again once it stands still, is of the
// same scene point (the cone's middle), not of the pixel that now shows
// something else.
TEST_F(PanesTest, AProbeThatOpensTheFirstPaneFollowsItsScenePoint)
{
    form.State().ExampleId = kExample61;
    Settle();
    ASSERT_TRUE(form.Panes().OpenPanes().empty());
    const double ratio = form.Surface()->devicePixelRatio();
    auto coneMiddle = [&] {
        const ClientSize client = form.Frames().DrawingClientSize();
        EXPECT_TRUE(form.Frames().MakeContextCurrent());
        const test::Pixel p = test::Project(client, true, -0.5, 0.0, 0.0);
        return QPoint(p.x, client.height - 1 - p.y);  // device pixels from the top left
    };
    auto lastWritten = [&] {
        std::string object;
        for (const FragmentStep& step : Tools().History().LastHistory()->steps)
            if (step.outcome == Outcome::Written)
                object = step.object;
        return object;
    };
    const QPoint before = coneMiddle();
    Tools().History().Probe(QPointF((before.x() + 0.5) / ratio, (before.y() + 0.5) / ratio));
    ASSERT_TRUE(Tools().History().LastHistory().has_value());
    const std::string hit = lastWritten();
    ASSERT_FALSE(hit.empty());
    Settle();
    ASSERT_EQ(form.Panes().OpenPanes().size(), 1u);
    const QPoint after = coneMiddle();
    ASSERT_NE(after, before) << "the pane left the picture as it was: the test would show nothing";
    const PixelHistory& again = *Tools().History().LastHistory();
    EXPECT_FALSE(Tools().History().HistoryView()->Outdated());
    EXPECT_LE(std::abs(again.x - after.x()), 1) << again.x << " for " << after.x();
    EXPECT_LE(std::abs(again.frameHeight - 1 - again.y - after.y()), 1);
    EXPECT_EQ(lastWritten(), hit);
    Tools().History().HistoryView()->Close();
}

// A lesson page recorded beside a docked pane is a page of the full-size
// frame (what the command line and the lesson's pictures draw): its size,
// its picture's view and the probe's pixel of the same scene point.
TEST_F(PanesTest, APageRecordedBesidePanesIsOfTheFullSizeFrame)
{
    form.State().ExampleId = kExample61;
    Tools().GLState().StateItem->setChecked(true);
    Settle();
    const ClientSize window = form.Frames().DrawingClientSize();
    ASSERT_GT(window.fullWidth, window.width) << "the pane takes room";
    const ClientSize full{window.fullWidth, window.fullHeight};
    ASSERT_TRUE(form.Frames().MakeContextCurrent());
    const test::Pixel inWindow = test::Project(window, true, -0.5, 0.0, 0.0);
    const test::Pixel inFull = test::Project(full, true, -0.5, 0.0, 0.0);
    const double ratio = form.Surface()->devicePixelRatio();
    Tools().History().Probe(QPointF((inWindow.x + 0.5) / ratio, (window.height - 1 - inWindow.y + 0.5) / ratio));
    Settle();
    const RecordingFrame frame = form.Recorder().FrameNow();
    EXPECT_EQ(frame.size, QSize(full.width, full.height));
    ASSERT_TRUE(frame.probe.has_value());
    EXPECT_LE(std::abs(frame.probe->x() - inFull.x), 1);
    EXPECT_LE(std::abs(frame.probe->y() - (full.height - 1 - inFull.y)), 1);
    ASSERT_FALSE(frame.picture.isNull());
    EXPECT_NEAR(static_cast<double>(frame.picture.width()) / frame.picture.height(),
                static_cast<double>(full.width) / full.height, 0.01);
    Tools().History().HistoryView()->Close();
    Tools().GLState().StateItem->setChecked(false);
}

TEST_F(PanesTest, WherePanesLieIsRememberedAndWhetherTheyShowIsTheirTools)
{
    Tools().GLState().StateItem->setChecked(true);
    Settle();
    QDockWidget* state = form.Panes().PaneOf(Tools().GLState().StateView());
    form.addDockWidget(Qt::LeftDockWidgetArea, state);
    Settle();
    form.close();
    TForm1 next;
    next.ShowOnWorkArea();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    QDockWidget* again = next.Panes().PaneOf(next.GLState().StateView());
    EXPECT_FALSE(again->isVisible()) << "every tool starts off";
    next.GLState().StateItem->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return again->isVisible(); }, 3000));
    EXPECT_EQ(next.dockWidgetArea(again), Qt::LeftDockWidgetArea);
}

}  // namespace
}  // namespace kalv
