/*
 * Checks how the rotation angle grows from tick to tick: AdvancedAngle adds the speed to the
 * angle, AdvanceRotation applies a step to a ViewState only while it is both moving and enabled,
 * and ChooseMotion sets the axis and the moving flag this depends on. The floats are compared
 * exactly, since each sum has to be the true one rounded to the nearest float.
 */
#include "Animation.h"

#include <gtest/gtest.h>

#include <limits>

namespace kalv {
namespace {

struct AngleCase {
    const char* name;
    float angle;
    std::int32_t speed;
    float expected;
};

class AdvancedAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AdvancedAngleTest, SumIsExactThenRoundedOnce)
{
    const AngleCase& c = GetParam();
    EXPECT_EQ(AdvancedAngle(c.angle, c.speed), c.expected) << c.name;
}

// From 2^24 on, neighbouring floats are 2 apart, so an odd sum lies halfway between two and goes
// to the one with the even mantissa: 2^24 + 1 falls back to 2^24, 2^24 + 3 rises to 2^24 + 4.
constexpr float k2p24 = 16777216.0f;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The tests are named by index because the case names hold spaces and signs that a test name may
// not.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdvancedAngleTest,
    ::testing::Values(
        AngleCase{"one step", 0.0f, 1, 1.0f},
        AngleCase{"never reduced modulo 360", 359.0f, 5, 364.0f},
        AngleCase{"negative speed reverses", 10.0f, -25, -15.0f},
        AngleCase{"speed 0 stops", 42.0f, 0, 42.0f},
        AngleCase{"2^24 + 1 rounds back", k2p24, 1, k2p24},
        AngleCase{"-2^24 - 1 rounds back", -k2p24, -1, -k2p24},
        AngleCase{"2^24 + 2 still moves", k2p24, 2, k2p24 + 2.0f},
        AngleCase{"2^24 + 3 rounds to even", k2p24, 3, k2p24 + 4.0f},
        AngleCase{"largest speed", 0.0f, kMax, 2147483648.0f},
        AngleCase{"smallest speed", 0.0f, kMin, -2147483648.0f},
        AngleCase{"huge angle absorbs any speed", 1e30f, kMax, 1e30f}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(AdvanceRotation, MovesOnlyWhenMovingAndEnabled)
{
    struct Case {
        bool moving, enabled;
        float expected;
    };
    for (const Case& c : {Case{true, true, 7.0f}, Case{false, true, 0.0f}, Case{true, false, 0.0f},
                          Case{false, false, 0.0f}}) {
        ViewState state;
        state.Moving = c.moving;
        state.MotionEnabled = c.enabled;
        state.Speed = 7;
        AdvanceRotation(state);
        EXPECT_EQ(state.RotAngle, c.expected) << "moving " << c.moving << " enabled " << c.enabled;
    }
}

// Two ticks of 3 give 6, the paused tick adds nothing, and the next one goes on to 9 instead of
// starting over.
TEST(AdvanceRotation, PauseFreezesAndResumeContinuesFromTheSameAngle)
{
    ViewState state;
    ChooseMotion(state, 2);
    state.Speed = 3;
    AdvanceRotation(state);
    AdvanceRotation(state);
    state.MotionEnabled = false;
    AdvanceRotation(state);
    EXPECT_EQ(state.RotAngle, 6.0f);
    state.MotionEnabled = true;
    AdvanceRotation(state);
    EXPECT_EQ(state.RotAngle, 9.0f);
}

TEST(ChooseMotion, EachItemSetsItsAxis)
{
    struct Case {
        int item;
        bool moving;
        float x, y, z;
    };
    for (const Case& c : {Case{0, false, 0, 0, 0}, Case{1, true, 1, 0, 0}, Case{2, true, 0, 1, 0},
                          Case{3, true, 0, 0, 1}, Case{4, true, 1, 1, 1}}) {
        ViewState state;
        // A starting angle other than 0, so that the reset by item 0 can be seen.
        state.RotAngle = 33.0f;
        ChooseMotion(state, c.item);
        EXPECT_EQ(state.Moving, c.moving) << "item " << c.item;
        EXPECT_EQ(state.RotAxis[0], c.x) << "item " << c.item;
        EXPECT_EQ(state.RotAxis[1], c.y) << "item " << c.item;
        EXPECT_EQ(state.RotAxis[2], c.z) << "item " << c.item;
        // Only "keine Bewegung" snaps back; other axes keep the accumulated angle.
        EXPECT_EQ(state.RotAngle, c.item == 0 ? 0.0f : 33.0f) << "item " << c.item;
    }
}

}  // namespace
}  // namespace kalv
