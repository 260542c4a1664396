// Extreme settings and every order of examples draw without a GL error.

#include "Animation.h"
#include "GLErrorLog.h"
#include "Headless.h"
#include "Scenes.h"

#include <gtest/gtest.h>

#include <limits>

namespace kalv {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int8_t kExamples[] = {kExampleNone, kExample61, kExample62, kExample63, kExample64, kExample65};

class ExtremeStateTest : public ::testing::Test {
protected:
    // Draws two frames: state an example leaves (clear depth, culling) then
    // takes effect in the second.
    void DrawTwice(const char* what)
    {
        for (int i = 0; i < 2; ++i) {
            target.Draw(state, fields);
            ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << what << ", frame " << i;
        }
    }

    HeadlessTarget target{ClientSize{200, 150}};
    ViewState state;
    FieldValues fields;
};

TEST_F(ExtremeStateTest, EveryExampleAfterEveryOtherWithEvenAndOddValue)
{
    for (std::int32_t value : {0, 1}) {
        for (std::int8_t first : kExamples)
            for (std::int8_t second : kExamples) {
                fields.value1 = value;
                state.ExampleId = first;
                target.Draw(state, fields);
                state.ExampleId = second;
                const std::string what = "example " + std::to_string(first) + " then " + std::to_string(second) +
                                         ", Value1 " + std::to_string(value);
                DrawTwice(what.c_str());
            }
    }
}

TEST_F(ExtremeStateTest, ValueLimitsInEveryExampleAndProjection)
{
    for (bool perspective : {true, false})
        for (std::int32_t value : {kMax, kMin, kMax - 1, kMin + 1})
            for (std::int8_t example : kExamples) {
                state.Perspective = perspective;
                state.ExampleId = example;
                fields.value1 = fields.value2 = fields.value3 = value;
                const std::string what = "example " + std::to_string(example) + ", Value1 " + std::to_string(value);
                DrawTwice(what.c_str());
            }
    // 6.3's clear depth far outside [0, 1] is clamped by GL, not an error.
    EXPECT_GT(ClearDepthFor(kMax), 1.0);
    EXPECT_LT(ClearDepthFor(kMin), 0.0);
}

TEST_F(ExtremeStateTest, HugeSpeedsAndAnglesBeyondFloatPrecision)
{
    state.ExampleId = kExample62;
    ChooseMotion(state, 4);
    for (std::int32_t speed : {kMax, kMin}) {
        fields.speed = speed;
        state.RotAngle = 0.0f;
        for (int tick = 0; tick < 200; ++tick) {
            AdvanceRotation(state);
            target.Draw(state, fields);
            ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "speed " << speed << ", tick " << tick;
        }
        EXPECT_TRUE(std::isfinite(state.RotAngle));
        // Each step rounds into the float, so only the size is predictable;
        // a wrap-around of the 32-bit speed would flip the sign.
        EXPECT_NEAR(state.RotAngle / (200.0f * static_cast<float>(speed)), 1.0, 0.02) << "speed " << speed;
    }
    for (float angle : {16777216.0f, -16777216.0f, 1e30f, -1e30f}) {
        state.RotAngle = angle;
        DrawTwice("angle beyond 2^24");
    }
}

TEST(GLErrorLog, ReportsEachErrorOnceWithWhereItArose)
{
    HeadlessTarget target{ClientSize{64, 48}};
    ViewState state;
    GLErrorLog log;
    for (int frame = 0; frame < 3; ++frame) {
        glEnable(0x1234);  // invalid enum, left by "the previous frame"
        ASSERT_TRUE(DrawFrame(state, FieldValues{}, target.Size(), target.Fonts(), &log));
    }
    ASSERT_EQ(log.Reports().size(), 1u);
    EXPECT_NE(log.Reports()[0].find("after the previous frame"), std::string::npos) << log.Reports()[0];
    EXPECT_NE(log.Reports()[0].find("0x500"), std::string::npos) << log.Reports()[0];

    // A clean frame adds nothing.
    DrawFrame(state, FieldValues{}, target.Size(), target.Fonts(), &log);
    EXPECT_EQ(log.Reports().size(), 1u);
}

}  // namespace
}  // namespace kalv
