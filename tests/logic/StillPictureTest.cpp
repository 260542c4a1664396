// The decision whether a timer tick draws, on its own; the pictures that
// justify it are checked in frame/StillSequenceTest.cpp.

#include "StillPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace kalv {
namespace {

// 'D' a tick that draws, '.' one that skips.
std::string Ticks(StillPicture& still, const FrameInputs& inputs, int count)
{
    std::string drawn;
    for (int i = 0; i < count; ++i) {
        const bool draw = still.MustDraw(inputs, FrameCause::Tick);
        if (draw)
            still.Presented(inputs);
        drawn += draw ? 'D' : '.';
    }
    return drawn;
}

FrameInputs Still62()
{
    ViewState state;
    state.ExampleId = 2;
    return GatherFrameInputs(state, FieldValues{}, ClientSize{640, 480}, 1.0);
}

TEST(StillPicture, DrawsTwoFramesWithTheSameInputsThenSkipsButARepaintAlwaysDraws)
{
    StillPicture still;
    EXPECT_EQ(Ticks(still, Still62(), 5), "DD...");
    EXPECT_TRUE(still.MustDraw(Still62(), FrameCause::Repaint));
}

struct InputChange {
    const char* name;
    std::function<void(FrameInputs&)> change;
};

class ChangedInput : public ::testing::TestWithParam<InputChange> {};

TEST_P(ChangedInput, DrawsTwoMoreFrames)
{
    StillPicture still;
    FrameInputs inputs = Still62();
    ASSERT_EQ(Ticks(still, inputs, 3), "DD.");
    GetParam().change(inputs);
    EXPECT_EQ(Ticks(still, inputs, 4), "DD..");
}

INSTANTIATE_TEST_SUITE_P(
    EverythingTheFrameReads, ChangedInput,
    ::testing::Values(
        InputChange{"Example", [](FrameInputs& in) { in.view.ExampleId = 12; }},
        InputChange{"Angle", [](FrameInputs& in) { in.view.RotAngle = 1.0f; }},
        // 0 and -0 draw the same picture, but telling them apart costs two frames at most.
        InputChange{"NegativeZeroAngle", [](FrameInputs& in) { in.view.RotAngle = -0.0f; }},
        InputChange{"Axis", [](FrameInputs& in) { in.view.RotAxis[2] = 1.0f; }},
        InputChange{"Projection", [](FrameInputs& in) { in.view.Perspective = false; }},
        InputChange{"Axes", [](FrameInputs& in) { in.view.AxesVisible = true; }},
        InputChange{"SpeedField", [](FrameInputs& in) { in.view.Speed = 0; }},
        InputChange{"Value1Field", [](FrameInputs& in) { in.view.Value1 = -30; }},
        InputChange{"Value2Field", [](FrameInputs& in) { in.view.Value2 = 1; }},
        InputChange{"Value3Field", [](FrameInputs& in) { in.view.Value3 = 1; }},
        InputChange{"ClientWidth", [](FrameInputs& in) { in.client.width = 641; }},
        InputChange{"ClientHeight", [](FrameInputs& in) { in.client.height = 479; }},
        InputChange{"DevicePixelRatio", [](FrameInputs& in) { in.devicePixelRatio = 2.0; }},
        InputChange{"UserTurn", [](FrameInputs& in) { in.view.Turn[0] = 0.0f, in.view.Turn[2] = 1.0f; }},
        InputChange{"UserTurnsLastComponent", [](FrameInputs& in) { in.view.Turn[3] = 1e-9f; }},
        InputChange{"Language", [](FrameInputs& in) { in.tools[ToolInput::Language] = 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StillPicture, ReadsTheFieldsAsTheFrameCopiesThemNotTheViewStateBeforeTheCopy)
{
    ViewState state;
    state.Speed = 7;  // left by the last frame; the field now says 1
    const FrameInputs inputs = GatherFrameInputs(state, FieldValues{1, 2, 3, 4}, ClientSize{10, 10}, 1.0);
    EXPECT_EQ(inputs.view.Speed, 1);
    EXPECT_EQ(inputs.view.Value1, 2);
    EXPECT_EQ(inputs.view.Value2, 3);
    EXPECT_EQ(inputs.view.Value3, 4);
}

TEST(StillPicture, MotionSettingsTheFrameDoesNotReadDoNotWakeIt)
{
    // Pausing, or choosing an axis with the angle at a standstill, leaves
    // the picture as it is; only the angle and axis they produce count.
    StillPicture still;
    FrameInputs inputs = Still62();
    ASSERT_EQ(Ticks(still, inputs, 3), "DD.");
    inputs.view.MotionEnabled = false;
    inputs.view.Moving = true;
    EXPECT_EQ(Ticks(still, inputs, 2), "..");
}

TEST(StillPicture, AnAngleThatCanNoLongerGrowIsStill)
{
    for (float angle : {16777216.0f, INFINITY, NAN}) {
        StillPicture still;
        FrameInputs inputs = Still62();
        inputs.view.RotAngle = angle;
        EXPECT_EQ(Ticks(still, inputs, 3), "DD.") << angle;
    }
}

TEST(StillPicture, FramesThatDrewNothingDoNotCount)
{
    StillPicture still;
    FrameInputs shown = Still62();
    ASSERT_EQ(Ticks(still, shown, 3), "DD.");
    // Minimised: the tick asks for a frame, which draws nothing.
    FrameInputs minimised = shown;
    minimised.client = ClientSize{};
    EXPECT_TRUE(still.MustDraw(minimised, FrameCause::Tick));
    // Restored at the same size: no GL state changed meanwhile, so the
    // expose that comes with the restore redraws the picture, not the tick.
    EXPECT_FALSE(still.MustDraw(shown, FrameCause::Tick));
    EXPECT_TRUE(still.MustDraw(shown, FrameCause::Repaint));

    // A change whose first frame drew nothing still needs both frames.
    StillPicture fresh;
    EXPECT_TRUE(fresh.MustDraw(shown, FrameCause::Tick));
    EXPECT_TRUE(fresh.MustDraw(shown, FrameCause::Tick));
    fresh.Presented(shown);
    EXPECT_EQ(Ticks(fresh, shown, 2), "D.");
}

}  // namespace
}  // namespace kalv
