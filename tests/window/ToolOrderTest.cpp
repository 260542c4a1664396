// The window's tools are the table's: one per row that makes one, found by
// the row's id, and walked in the frame's order the rows declare - which
// differs from the menu's. The state relies on that order (see
// ToolRegistry.h's FramePlace): a row added to the table goes between the
// side view and the readout, whatever its place in the menu. This file runs
// with the program's table and with a longer one.

#include "DepthTool.h"
#include "FrameStepping.h"
#include "HistoryTool.h"
#include "PointerReadout.h"
#include "ShownWindow.h"
#include "StateTool.h"
#include "ToolRegistry.h"
#include "VolumeTool.h"

#include <QLabel>
#include <QStatusBar>

#include <algorithm>
#include <iterator>
#include <vector>

namespace kalv {
namespace {

TEST(ToolOrder, SteppingStateHistoryVolumeFirstTheOtherRowsThenTheReadoutAndTheDepthViewLast)
{
    const std::vector<ToolId> order = FrameOrder();
    const std::vector<ToolId> first{ToolId::Steps, ToolId::State, ToolId::History, ToolId::Volume};
    const std::vector<ToolId> last{ToolId::Readout, ToolId::DepthView};
    ASSERT_GE(order.size(), first.size() + last.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), order.begin()));
    EXPECT_TRUE(std::equal(last.begin(), last.end(), order.end() - static_cast<std::ptrdiff_t>(last.size())));
    // Between them every other row that makes a tool, in the table's order.
    std::vector<ToolId> others;
    for (const ToolDescription& tool : ToolTable())
        if (tool.make && std::find(first.begin(), first.end(), tool.id) == first.end() &&
            std::find(last.begin(), last.end(), tool.id) == last.end())
            others.push_back(tool.id);
    EXPECT_EQ(std::vector<ToolId>(order.begin() + static_cast<std::ptrdiff_t>(first.size()),
                                  order.end() - static_cast<std::ptrdiff_t>(last.size())),
              others);
    // The menu's order is another: the depth view comes first there.
    EXPECT_EQ(ToolTable().front().id, ToolId::DepthView);
}

class ToolOrderWindowTest : public test::ShownWindow {};

TEST_F(ToolOrderWindowTest, TheWindowWalksEveryRowsToolInTheFrameOrderAndFindsItByItsId)
{
    const MadeTools& tools = form.ToolsMade();
    std::vector<Tool*> expected;
    for (ToolId id : FrameOrder()) {
        ASSERT_NE(tools.Made(id), nullptr) << static_cast<int>(id);
        expected.push_back(tools.Made(id));
    }
    EXPECT_EQ(tools.InFrameOrder(), expected);
    // The rows without a tool of their own are the depth view's.
    EXPECT_EQ(tools.Made(ToolId::LinearDepth), nullptr);
    EXPECT_EQ(tools.Made(ToolId::DepthScale), nullptr);
    // What the window's accessors give is what the rows made.
    EXPECT_EQ(tools.Made(ToolId::DepthView), static_cast<Tool*>(&form.Depth()));
    EXPECT_EQ(tools.Made(ToolId::State), static_cast<Tool*>(&form.GLState()));
    EXPECT_EQ(tools.Made(ToolId::History), static_cast<Tool*>(&form.History()));
    EXPECT_EQ(tools.Made(ToolId::Volume), static_cast<Tool*>(&form.Volume()));
    EXPECT_EQ(tools.Made(ToolId::Steps), static_cast<Tool*>(&form.Stepping()));
    EXPECT_EQ(tools.Made(ToolId::Readout), static_cast<Tool*>(&form.Readout()));
    // The readout's row has no item; its part of the status bar is its own.
    EXPECT_EQ(form.ToolItemsMade().Item(ToolId::Readout), nullptr);
    EXPECT_TRUE(form.statusBar()->isAncestorOf(form.Readout().Label()));
}

}  // namespace
}  // namespace kalv
