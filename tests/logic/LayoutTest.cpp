/*
 * Pins the positions PlaceGroups gives at the designed window size and ties them to the groups'
 * own sizes.
 */
#include "Layout.h"

#include <gtest/gtest.h>

namespace kalv {
namespace {

TEST(PlaceGroups, DesignedWindowGivesTheFixedPositions)
{
    const GroupPlacement at = PlaceGroups(kDesignedWindowSize);
    EXPECT_EQ(at.Panel1, QPoint(25, 46));
    EXPECT_EQ(at.RadioGroup1, QPoint(25, 145));
    EXPECT_EQ(at.RadioGroup2, QPoint(25, 260));
    EXPECT_EQ(at.Panel2, QPoint(350, 172));
}

TEST(PlaceGroups, LeftColumnStacksWithTenPixelGaps)
{
    // This fixes the heights too: 46 + height + 10 = 145 makes Panel1 89 high, and RadioGroup1
    // comes to 105.
    const GroupPlacement at = PlaceGroups(kDesignedWindowSize);
    EXPECT_EQ(at.Panel1.y() + kPanel1Size.height() + 10, at.RadioGroup1.y());
    EXPECT_EQ(at.RadioGroup1.y() + kRadioGroup1Size.height() + 10, at.RadioGroup2.y());
    EXPECT_EQ(at.RadioGroup2.y() + kRadioGroup2Size.height(), 317);
    EXPECT_EQ(at.Panel2.x() + kPanel2Size.width(), 543);
}

}  // namespace
}  // namespace kalv
