// The tool panels over the drawing area: one layout places them so that
// none covers another, the title line, a control group or the depth legend.

#include "Headless.h"
#include "HistoryPanel.h"
#include "LookInside.h"
#include "PanelLayout.h"
#include "Preferences.h"
#include "Scenes.h"
#include "PanelsWindow.h"
#include "StatePanel.h"
#include "TitleLine.h"

#include <QAction>
#include <QMenuBar>

#include <vector>

namespace kalv {
namespace {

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

TEST(TitleLine, TheRowBelowTheTitleIsJustBelowItsInkAtEverySizeAndProjection)
{
    for (const ClientSize size : {ClientSize{1024, 741}, ClientSize{1920, 1053}, ClientSize{800, 300}})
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

// Pairwise disjoint, and each one inside the area and below the title.
void ExpectApart(const std::vector<QRect>& panels, const PanelRoom& room)
{
    for (std::size_t i = 0; i < panels.size(); ++i) {
        EXPECT_TRUE(room.area.contains(panels[i])) << "panel " << i;
        EXPECT_GT(panels[i].top(), room.top) << "panel " << i;
        for (const QRect& clear : room.keepClear)
            EXPECT_FALSE(panels[i].intersects(clear)) << "panel " << i;
        for (std::size_t j = i + 1; j < panels.size(); ++j)
            EXPECT_FALSE(panels[i].intersects(panels[j])) << "panels " << i << " and " << j;
    }
}

TEST(StackPanels, ColumnAtTheRightEdgeMovingPastWhatMustStayClearAndWrappingLeft)
{
    PanelRoom room;
    room.area = QRect(0, 20, 1000, 700);
    room.top = 100;
    // A group reaching into the column, and a legend in the bottom right corner.
    room.keepClear = {QRect(700, 150, 250, 100), QRect(700, 560, 290, 150)};
    const std::vector<QSize> sizes{{200, 40}, {260, 300}, {180, 200}};
    const std::vector<QRect> placed = StackPanels(room, sizes);
    ASSERT_EQ(placed.size(), sizes.size());
    ExpectApart(placed, room);
    EXPECT_EQ(placed[0], QRect(792, 258, 200, 40));  // at the right edge, under the group
    // Too tall for what is left above the legend, here and in the column
    // beside (the group and the legend reach into it): a third column.
    EXPECT_EQ(placed[1], QRect(256, 108, 260, 300));
    EXPECT_EQ(placed[2], QRect(336, 416, 180, 200));  // below it
}

TEST(StackPanels, WithoutRoomBesideTheLegendThePanelsCoverItButNothingElse)
{
    PanelRoom room;
    room.area = QRect(0, 0, 1000, 700);
    room.top = 100;
    room.keepClear = {QRect(0, 0, 300, 300)};  // the groups
    room.yieldable = {QRect(400, 450, 590, 240)};  // a legend at 200 %
    const std::vector<QSize> sizes{{580, 350}, {590, 170}};
    const std::vector<QRect> placed = StackPanels(room, sizes);
    ASSERT_EQ(placed.size(), sizes.size());
    ExpectApart(placed, PanelRoom{room.area, room.top, room.keepClear, {}});
    EXPECT_TRUE(placed[0].intersects(room.yieldable[0]) || placed[1].intersects(room.yieldable[0]));
    // With room enough the legend stays clear.
    const std::vector<QRect> small = StackPanels(room, {{300, 150}, {300, 150}});
    ExpectApart(small, room);
    for (const QRect& r : small)
        EXPECT_FALSE(r.intersects(room.yieldable[0]));
}

TEST(StackPanels, WhereNothingIsFreeAPanelTakesTheFirstColumnsTop)
{
    PanelRoom room;
    room.area = QRect(0, 0, 300, 200);
    const std::vector<QRect> placed = StackPanels(room, {{250, 150}, {250, 150}});
    ASSERT_EQ(placed.size(), 2U);
    EXPECT_EQ(placed[0], QRect(42, 8, 250, 150));
    EXPECT_EQ(placed[1], placed[0]);
}

class PanelLayoutWindow : public test::PanelsWindow {
protected:
    // What the panels must keep clear of, measured independently of the layout's own room.
    void ExpectPanelsApart()
    {
        LookInside& tools = form.LookInside();
        const QRect area = form.DrawingArea->geometry();
        const std::vector<QRect> panels{tools.StateView()->geometry(), tools.HistoryView()->geometry()};
        PanelRoom room;
        room.area = area;
        room.top = area.top() + TitleInkBottom(ClientSize{area.width(), area.height()}, form.State().Perspective,
                                               form.Preferences().TextPercent() / 100.0);
        for (QWidget* group : form.ControlGroups())
            room.keepClear.push_back(group->geometry());
        const std::optional<QRect> legend = tools.LegendArea();
        ASSERT_TRUE(legend.has_value());
        room.keepClear.push_back(legend->translated(area.topLeft()));
        ExpectApart(panels, room);
    }
};

TEST_F(PanelLayoutWindow, AllPanelsOpenAtTheProjectorsSizesCoverNothing)
{
    form.State().ExampleId = kExample63;
    for (const QSize outer : {QSize(1024, 768), QSize(1920, 1080)})
        for (const bool perspective : {true, false}) {
            SCOPED_TRACE(testing::Message() << outer.width() << "x" << outer.height() << " perspective " << perspective);
            Resize(outer);
            form.State().Perspective = perspective;
            OpenAllPanels();
            ExpectPanelsApart();
        }
}

TEST_F(PanelLayoutWindow, TheLegendShownLiesInTheAreaThePanelsKeepClearOf)
{
    Resize(QSize(1024, 768));
    form.State().ExampleId = kExample61;
    form.LookInside().DepthViewItem->setChecked(true);
    form.FormPaint();
    const QImage frame = form.Frames().Grab().convertToFormat(QImage::Format_RGB32);
    const std::optional<QRect> legend = form.LookInside().LegendArea();
    ASSERT_TRUE(legend.has_value());
    // The legend's white box: every pure white pixel of the frame's bottom right quarter lies in it.
    const QRect quarter(frame.width() / 2, frame.height() / 2, frame.width() / 2, frame.height() / 2);
    int white = 0;
    for (int y = quarter.top(); y <= quarter.bottom(); ++y)
        for (int x = quarter.left(); x <= quarter.right(); ++x)
            if (frame.pixel(x, y) == qRgb(255, 255, 255)) {
                ++white;
                EXPECT_TRUE(legend->contains(x, y)) << x << ", " << y;
                if (!legend->contains(x, y))
                    return;
            }
    EXPECT_GT(white, 1000);
}

}  // namespace
}  // namespace kalv
