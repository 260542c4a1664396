// At the projector: full screen, the controls hidden, larger scene text -
// on the real window, through the keys a teacher presses.

#include "DrawingSurface.h"
#include "Headless.h"
#include "HistoryPanel.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "VolumePanel.h"
#include "VolumeTool.h"
#include "SceneMenu.h"
#include "Scenes.h"
#include "ShownWindow.h"
#include "SpinEdit.h"
#include "StatePanel.h"
#include "VolumeTool.h"
#include "FrameLoop.h"
#include "Preferences.h"
#include "ProjectorItems.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace kalv {
namespace {

class ProjectorTest : public test::ShownWindow {
protected:
    // What the X server shows of the drawing area, in logical pixels.
    QImage Shown() { return form.screen()->grabWindow(form.centralWidget()->winId()).toImage(); }

    // The frame the headless target draws for the window's state and size,
    // the example having run one frame before (as the window has).
    QImage Expected()
    {
        HeadlessTarget target(form.Frames().DrawingClientSize());
        ViewState state = form.State();
        const FieldValues fields{1, 0, 0, 0};
        target.Draw(state, fields);
        target.Draw(state, fields);
        return target.Image().convertToFormat(QImage::Format_RGB32);
    }

    // Waits until the server shows `expected` in `area` (logical = device pixels here).
    bool ShowsInArea(const QImage& expected, const QRect& area)
    {
        return QTest::qWaitFor(
            [&] {
                form.Timer1Timer();
                const QImage shown = Shown().convertToFormat(QImage::Format_RGB32);
                return shown.size() == expected.size() && shown.copy(area) == expected.copy(area);
            },
            5000);
    }

    // A key typed while a value field has the focus, as at the projector.
    void Press(QKeyCombination key)
    {
        form.activateWindow();
        form.Wert1->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.Wert1->hasFocus(); }, 3000)) << "the value field has no focus";
        QTest::keyClick(form.Wert1, key.key(), key.keyboardModifiers());
    }

    std::vector<QWidget*> Groups() const { return {form.Panel1, form.Panel2, form.RadioGroup1, form.RadioGroup2}; }
};

TEST_F(ProjectorTest, F11FillsTheScreenAndEscReturnsToTheWindowAsItWas)
{
    const QRect before = form.geometry();
    const ClientSize clientBefore = form.Frames().DrawingClientSize();
    form.State().ExampleId = kExample62;
    form.State().Perspective = false;

    Press(Qt::Key_F11);
    const QRect screen = form.screen()->geometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Surface()->size() == screen.size(); }, 5000))
        << "drawing area " << form.Surface()->width() << " x " << form.Surface()->height();
    EXPECT_TRUE(form.Projector().FullScreenItem->isChecked());
    EXPECT_FALSE(form.menuBar()->isVisible());
    // The frame is drawn for the new size: compare above the control groups.
    const QImage expected = Expected();
    EXPECT_TRUE(ShowsInArea(expected, QRect(0, 0, expected.width(), form.Panel1->y())));

    Press(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.geometry() == before; }, 5000));
    EXPECT_FALSE(form.Projector().FullScreenItem->isChecked());
    EXPECT_TRUE(form.menuBar()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Frames().DrawingClientSize().width == clientBefore.width &&
                                             form.Frames().DrawingClientSize().height == clientBefore.height; }, 5000));
}

TEST_F(ProjectorTest, InFullScreenTheContextMenuAndCtrlQStillReachEverything)
{
    auto visibleTexts = [&] {
        QStringList texts;
        for (QAction* a : form.SceneMenu().Menu()->actions())
            if (a->isVisible() && !a->isSeparator())
                texts << a->text();
        return texts;
    };
    EXPECT_FALSE(visibleTexts().contains(QStringLiteral("Ende")));
    form.Projector().FullScreenItem->trigger();
    const QStringList inFullScreen = visibleTexts();
    EXPECT_TRUE(inFullScreen.contains(form.Fall1bis->title()));
    EXPECT_TRUE(inFullScreen.contains(form.Fall11bis->title()));
    EXPECT_TRUE(inFullScreen.contains(QStringLiteral("Ende")));

    // The copy of a submenu zeroes the fields and chooses as the menu bar does.
    form.Wert1->SetValue(7);
    QMenu* copy = nullptr;
    for (QAction* a : form.SceneMenu().Menu()->actions())
        if (a->menu() && a->text() == form.Fall11bis->title())
            copy = a->menu();
    ASSERT_NE(copy, nullptr);
    emit copy->aboutToShow();
    EXPECT_EQ(form.Wert1->Value(), 0);
    copy->actions().at(1)->trigger();
    EXPECT_EQ(form.State().ExampleId, kExample65);

    Press(QKeyCombination(Qt::CTRL, Qt::Key_Q));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 3000));
}

TEST_F(ProjectorTest, HiddenControlsShowTheSceneTheFrameDrawsBeneathThem)
{
    form.State().ExampleId = kExample64;
    std::vector<QRect> areas;
    for (QWidget* g : Groups())
        areas.push_back(g->geometry());

    Press(QKeyCombination(Qt::CTRL, Qt::Key_H));
    for (QWidget* g : Groups())
        EXPECT_FALSE(g->isVisible());
    const QImage expected = Expected();
    for (const QRect& area : areas)
        EXPECT_TRUE(ShowsInArea(expected, area)) << "under the group at " << area.x() << ", " << area.y();

    // The hidden fields still drive the frame.
    form.Wert1->SetValue(1);
    form.Timer1Timer();
    EXPECT_EQ(form.State().Value1, 1);

    Press(QKeyCombination(Qt::CTRL, Qt::Key_H));
    for (QWidget* g : Groups())
        EXPECT_TRUE(g->isVisible());
    for (std::size_t i = 0; i < areas.size(); ++i)
        EXPECT_EQ(Groups()[i]->geometry(), areas[i]);
}

TEST_F(ProjectorTest, AToolPanelThatIsOffStaysOffWhenTheControlsReturn)
{
    auto* off = new QFrame(form.centralWidget());
    off->hide();
    auto* on = new QFrame(form.centralWidget());
    on->show();
    form.Overlays().Add(off);
    form.Overlays().Add(on);

    form.Projector().HideControlsItem->trigger();
    EXPECT_FALSE(on->isVisible());
    form.Overlays().SetWanted(off, true);  // switched on while hidden: waits
    EXPECT_FALSE(off->isVisible());
    form.Projector().HideControlsItem->trigger();
    EXPECT_TRUE(on->isVisible());
    EXPECT_TRUE(off->isVisible());
    form.Overlays().SetWanted(on, false);
    EXPECT_FALSE(on->isVisible());
}

// Hiding the controls hides what lies over the scene (the groups, the
// history's crosshair); the panes beside the scene cover nothing and stay.
TEST_F(ProjectorTest, TheCrosshairHidesWithTheControlsThePanesStay)
{
    TForm1& tools = form;
    form.State().ExampleId = kExample61;
    tools.GLState().StateItem->trigger();
    const QPoint pixel(form.Surface()->width() * 3 / 4, form.Surface()->height() / 2);
    QTest::mouseClick(form.Surface(), Qt::LeftButton, Qt::ControlModifier, pixel);
    HistoryPanel* history = tools.History().HistoryView();
    tools.Volume().Item->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return history->isVisible() && tools.GLState().StateView()->isVisible(); }, 3000));
    const std::vector<QWidget*> panes{tools.GLState().StateView(), history, tools.Volume().Panel()};
    for (QWidget* bar : history->CrosshairBars())
        ASSERT_TRUE(bar->isVisible());

    Press(QKeyCombination(Qt::CTRL, Qt::Key_H));
    for (QWidget* bar : history->CrosshairBars())
        EXPECT_FALSE(bar->isVisible());
    form.State().ExampleId = kExample65;
    form.FormPaint();
    for (QWidget* pane : panes)
        EXPECT_TRUE(pane->isVisible()) << pane->accessibleName().toStdString();

    Press(QKeyCombination(Qt::CTRL, Qt::Key_H));
    for (QWidget* bar : history->CrosshairBars())
        EXPECT_TRUE(bar->isVisible());
    // Switched off while the controls are hidden, the state pane stays off when they return.
    Press(QKeyCombination(Qt::CTRL, Qt::Key_H));
    tools.GLState().StateItem->trigger();
    Press(QKeyCombination(Qt::CTRL, Qt::Key_H));
    EXPECT_FALSE(tools.GLState().StateView()->isVisible());
    EXPECT_TRUE(history->isVisible());
}

TEST_F(ProjectorTest, InFullScreenEscFirstGivesUpAnArmedProbeThenLeaves)
{
    Press(Qt::Key_F11);
    ASSERT_TRUE(form.Projector().IsFullScreenView());
    form.History().HistoryItem->trigger();
    ASSERT_TRUE(form.History().ProbeArmed());

    Press(Qt::Key_Escape);
    EXPECT_FALSE(form.History().ProbeArmed());
    EXPECT_TRUE(form.Projector().IsFullScreenView());

    Press(Qt::Key_Escape);
    EXPECT_FALSE(form.Projector().IsFullScreenView());
}

}  // namespace
}  // namespace kalv

namespace kalv {
namespace {

// The title's ink in the frame the window shows: its area and where it starts.
struct TitleInk {
    int area = 0;
    QPoint firstGlyphBottomLeft;  // left column and lowest row of "P", image rows
};

TitleInk MeasureTitle(const QImage& shown)
{
    // The title stands centred near the top, clear of the control groups.
    const QRect band(shown.width() / 4, 0, shown.width() / 2, shown.height() / 3);
    TitleInk ink;
    int left = shown.width();
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (shown.pixel(x, y) == qRgb(0, 0, 0)) {
                ++ink.area;
                left = std::min(left, x);
            }
    int bottom = -1;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = left; x < left + 3; ++x)
            if (shown.pixel(x, y) == qRgb(0, 0, 0))
                bottom = std::max(bottom, y);
    ink.firstGlyphBottomLeft = QPoint(left, bottom);
    return ink;
}

class TextSizeTest : public ProjectorTest {
protected:
    QImage ShownAfterTick()
    {
        QImage shown;
        form.Timer1Timer();
        // The server shows the swapped frame a moment later: wait until two reads agree.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QImage a = Shown().convertToFormat(QImage::Format_RGB32);
                const bool same = a == shown;
                shown = a;
                return same;
            },
            3000))
            << "the shown picture never settled";
        return shown;
    }
    void Choose(int percent)
    {
        for (QAction* item : form.Projector().TextSizeItems->actions())
            if (item->data().toInt() == percent)
                item->trigger();
    }
};

TEST_F(TextSizeTest, TwiceTheSizeInksFourTimesTheAreaFromTheSameRasterPosition)
{
    EXPECT_EQ(form.Preferences().TextPercent(), 100);
    const QImage normal = ShownAfterTick();
    const TitleInk at100 = MeasureTitle(normal);
    ASSERT_GT(at100.area, 100);

    Choose(200);
    EXPECT_EQ(form.Preferences().TextPercent(), 200);
    const TitleInk at200 = MeasureTitle(ShownAfterTick());
    const double ratio = static_cast<double>(at200.area) / at100.area;
    EXPECT_GT(ratio, 3.4);
    EXPECT_LT(ratio, 4.6);
    EXPECT_NEAR(at200.firstGlyphBottomLeft.x(), at100.firstGlyphBottomLeft.x(), 2);
    EXPECT_NEAR(at200.firstGlyphBottomLeft.y(), at100.firstGlyphBottomLeft.y(), 1);

    Choose(100);
    EXPECT_EQ(ShownAfterTick(), normal) << "back at 100 % the frame is the frame from before";
}

TEST_F(TextSizeTest, TheChoiceIsRememberedForTheNextStart)
{
    Choose(150);
    TForm1 next;
    EXPECT_EQ(next.Preferences().TextPercent(), 150);
    int checked = 0;
    for (QAction* item : next.Projector().TextSizeItems->actions())
        checked += item->isChecked() && item->data().toInt() == 150 ? 1 : 0;
    EXPECT_EQ(checked, 1);
}

}  // namespace
}  // namespace kalv
