// The frame itself, drawn headless through the same DrawFrame the window uses.

#include "Probe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kalv {
namespace {

using test::kCream;
using test::Project;

// The parameter chooses the projection: true for perspective, false for parallel.
class FrameTest : public ::testing::TestWithParam<bool> {
protected:
    HeadlessTarget target{ClientSize{800, 600}};
    ViewState state;
};

TEST_P(FrameTest, ClearsToCreamUnderEitherProjection)
{
    state.Perspective = GetParam();
    ASSERT_TRUE(target.Draw(state, FieldValues{}));
    // Opposite corners plus two interior points, which must stay clear of what a default state
    // draws.
    for (auto [x, y] : {std::pair{0, 0}, {799, 599}, {400, 100}, {700, 300}})
        EXPECT_EQ(target.Pixel(x, y), kCream) << "at " << x << "," << y;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_P(FrameTest, SetsViewportNormalsAndFieldValues)
{
    state.Perspective = GetParam();
    // Four distinct values, one of them negative, so that a swapped or clamped field would show in
    // the checks on state.
    ASSERT_TRUE(target.Draw(state, FieldValues{-3, 5, 6, 7}));
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 600);
    EXPECT_TRUE(glIsEnabled(GL_AUTO_NORMAL));
    EXPECT_TRUE(glIsEnabled(GL_NORMALIZE));
    EXPECT_EQ(state.Speed, -3);
    EXPECT_EQ(state.Value1, 5);
    EXPECT_EQ(state.Value2, 6);
    EXPECT_EQ(state.Value3, 7);
}

INSTANTIATE_TEST_SUITE_P(Projections, FrameTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Perspective" : "Parallel"; });

// Window y grows upwards, so the top edge is 600. The half-heights are 30 * 0.4663 = 13.99 in
// perspective and 20 * 600 / 800 = 15 in parallel. The expected depth is (30 - 1) / (100 - 1),
// linear in distance because that check uses the parallel projection.
TEST(FrameGeometry, VisibleHalfHeightAtTheOriginPlane)
{
    HeadlessTarget target{ClientSize{800, 600}};
    // Perspective: 30 * tan 25 deg whatever the size; parallel: 20 * H / W.
    const double perspectiveHalf = 30.0 * std::tan(25.0 * M_PI / 180.0);
    EXPECT_NEAR(Project(target, true, 0, perspectiveHalf, 0).y, 600, 1);
    EXPECT_NEAR(Project(target, false, 0, 20.0 * 600 / 800, 0).y, 600, 1);
    EXPECT_NEAR(Project(target, false, 20, 0, 0).x, 800, 1);
    // The plane z = 0 lies 30 units in front of the eye.
    EXPECT_NEAR(Project(target, false, 0, 0, 0).depth, 29.0 / 99.0, 1e-6);
}

TEST(FrameGeometry, EmptyClientDrawsNothingButKeepsTheFieldsCurrent)
{
    HeadlessTarget target{ClientSize{64, 64}};
    ViewState state;
    for (ClientSize empty : {ClientSize{0, 0}, ClientSize{0, 50}, ClientSize{50, 0}}) {
        // Calls DrawFrame directly, because the target's own size is not empty. A zero in either
        // dimension is enough for false, yet the field values must still reach the state.
        EXPECT_FALSE(DrawFrame(state, FieldValues{9, 1, 2, 3}, empty, target.Fonts()));
        EXPECT_EQ(state.Speed, 9);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

}  // namespace
}  // namespace kalv
