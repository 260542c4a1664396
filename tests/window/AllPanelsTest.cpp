// Every tool panel open at once at the projector's sizes and each text size:
// the lesson, the step caption, the state, a pixel's history and the view
// volume lie inside the drawing area, below the title line, clear of the
// control groups and of each other; a panel the room made lower scrolls.

#include "FrameStepping.h"
#include "HistoryPanel.h"
#include "LessonPanel.h"
#include "LessonPlayer.h"
#include "LookInside.h"
#include "PanelLayout.h"
#include "PanelsWindow.h"
#include "Preferences.h"
#include "ScrollingPanel.h"
#include "StatePanel.h"
#include "TitleLine.h"
#include "VolumePanel.h"
#include "VolumeTool.h"

#include <QAction>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

#include <string>
#include <vector>

namespace kalv {
namespace {

std::string Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The groups of a 1024 x 768 window at the top left, the panels of 200 %:
// no column holds them all, nor do two columns side by side.
TEST(StackPanels, WhereNothingElseFitsTheScrollingPanelsAreMadeLowerInOneColumn)
{
    PanelRoom room;
    room.area = QRect(0, 0, 1024, 745);
    room.top = 119;
    room.keepClear = {QRect(25, 46, 201, 89), QRect(350, 172, 193, 145)};
    room.yieldable = {QRect(400, 500, 600, 240)};
    room.scrollBar = 15;
    const std::vector<QSize> sizes{{692, 71}, {578, 393}, {594, 170}, {454, 300}};
    const std::vector<bool> scrolls{false, true, true, true};
    const std::vector<QRect> placed = StackPanels(room, sizes, scrolls);
    ASSERT_EQ(placed.size(), sizes.size());
    int lowest = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "panel " << i << " " << Text(placed[i]));
        EXPECT_TRUE(room.area.adjusted(8, 8, -8, -8).contains(placed[i]));
        EXPECT_GT(placed[i].top(), room.top);
        EXPECT_EQ(placed[i].right(), room.area.right() - kPanelMargin);  // one column
        for (const QRect& group : room.keepClear)
            EXPECT_FALSE(placed[i].intersects(group));
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i].intersects(placed[j].adjusted(-7, -7, 7, 7)));
        if (placed[i].height() < sizes[i].height()) {
            EXPECT_TRUE(scrolls[i]);
            EXPECT_EQ(placed[i].width(), sizes[i].width() + room.scrollBar);
            EXPECT_GE(placed[i].height(), 48);
        } else {
            EXPECT_EQ(placed[i].size(), sizes[i]);
        }
        lowest = std::max(lowest, placed[i].bottom());
    }
    EXPECT_LT(placed[1].height(), sizes[1].height());
    EXPECT_EQ(lowest, room.area.bottom() - kPanelMargin);  // no row given away
    // Panels that cannot scroll keep the old last resort.
    const std::vector<QRect> fixed = StackPanels(room, sizes);
    EXPECT_EQ(fixed[3].topRight(), QPoint(room.area.right() - kPanelMargin, room.top + kPanelMargin));
}

class AllPanelsTest : public test::PanelsWindow {
protected:
    std::vector<QWidget*> Panels() const
    {
        LookInside& tools = form.LookInside();
        return {form.Lessons().Panel(), form.Stepping().Caption(), tools.StateView(), tools.HistoryView(),
                tools.Volume().Panel()};
    }

    // The built-in lesson's first step (it asks nothing), then every tool.
    void OpenEveryPanel()
    {
        form.Lessons().LessonsMenu->actions().at(0)->trigger();
        ASSERT_TRUE(form.Lessons().HasLesson());
        ASSERT_FALSE(form.Lessons().Asking());
        OpenAllPanels();
        form.LookInside().Volume().Item->setChecked(true);
        form.Stepping().SteppingItem->setChecked(true);
        Settle();
        for (QWidget* panel : Panels())
            ASSERT_TRUE(panel->isVisible()) << panel->accessibleName().toStdString();
    }

    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            form.FormPaint();
            QTest::qWait(50);
        }
    }

    // Measured without the layout's own room: the title from its projection,
    // the groups as shown.
    void ExpectPanelsApart()
    {
        const QRect area = form.DrawingArea->geometry();
        const int belowTitle =
            area.top() + BelowTitleLine(ClientSize{area.width(), area.height()}, form.State().Perspective,
                                        form.Preferences().TextPercent() / 100.0);
        const std::vector<QWidget*> panels = Panels();
        for (std::size_t i = 0; i < panels.size(); ++i) {
            if (!panels[i]->isVisible())
                continue;
            const QRect r = panels[i]->geometry();
            SCOPED_TRACE(panels[i]->accessibleName().toStdString() + " " + Text(r));
            EXPECT_TRUE(area.contains(r)) << Text(area);
            EXPECT_GE(r.top(), belowTitle);
            for (QWidget* group : form.ControlGroups())
                if (group->isVisible()) {
                    EXPECT_FALSE(r.intersects(group->geometry())) << group->objectName().toStdString();
                }
            for (std::size_t j = i + 1; j < panels.size(); ++j)
                EXPECT_FALSE(panels[j]->isVisible() && r.intersects(panels[j]->geometry()))
                    << panels[j]->accessibleName().toStdString() << " " << Text(panels[j]->geometry());
        }
    }

    // A panel lower than its content reaches the rest by its scroll bar, and
    // shows its full width beside it. Returns how many panels were lowered.
    int ExpectLoweredPanelsScroll()
    {
        int lowered = 0;
        for (QWidget* widget : Panels()) {
            const auto* panel = qobject_cast<ScrollingPanel*>(widget);
            if (!panel || !panel->isVisible())
                continue;
            SCOPED_TRACE(panel->accessibleName().toStdString());
            const QWidget* content = panel->Content();
            const QScrollArea* scroller = panel->Scroller();
            const int viewportWidth = scroller->viewport()->width();
            // What the content's own layout needs at the width it is shown at.
            const int needed = content->hasHeightForWidth()
                                   ? content->heightForWidth(viewportWidth)
                                   : content->sizeHint().expandedTo(content->minimumSize()).height();
            const QScrollBar* bar = scroller->verticalScrollBar();
            const int reach = scroller->viewport()->height() + bar->maximum();
            EXPECT_GE(reach, needed);
            if (scroller->viewport()->height() >= needed)
                continue;
            ++lowered;
            EXPECT_TRUE(bar->isVisible());
            if (!content->hasHeightForWidth()) {
                EXPECT_GE(viewportWidth, content->sizeHint().expandedTo(content->minimumSize()).width());
            }
            // Scrolled to its end, the content's last row is in view.
            scroller->verticalScrollBar()->setValue(bar->maximum());
            EXPECT_GE(content->mapTo(scroller->viewport(), QPoint(0, needed - 1)).y(), 0);
            EXPECT_LT(content->mapTo(scroller->viewport(), QPoint(0, needed - 1)).y(), scroller->viewport()->height());
            scroller->verticalScrollBar()->setValue(0);
        }
        return lowered;
    }
};

TEST_F(AllPanelsTest, EveryPanelOpenAtEachSizeAndTextSizeCoversNothing)
{
    OpenEveryPanel();
    for (const QSize outer : {QSize(1024, 768), QSize(1920, 1080)})
        for (const int percent : {100, 150, 200}) {
            SCOPED_TRACE(testing::Message() << outer.width() << "x" << outer.height() << " at " << percent << " %");
            form.Preferences().SetTextPercent(percent, false);
            Resize(outer);
            Settle();
            ExpectPanelsApart();
            const int lowered = ExpectLoweredPanelsScroll();
            if (outer.width() == 1024 && percent == 200) {
                EXPECT_GE(lowered, 2) << "all of it does not fit: the test would show nothing";
            }
        }
    // Back at a size where everything fits, every panel is as large as it asks.
    form.Preferences().SetTextPercent(100, false);
    form.LookInside().Volume().Item->setChecked(false);
    form.Lessons().Panel()->hide();
    Resize(QSize(1920, 1080));
    Settle();
    ExpectPanelsApart();
    EXPECT_EQ(ExpectLoweredPanelsScroll(), 0);
}

}  // namespace
}  // namespace kalv
