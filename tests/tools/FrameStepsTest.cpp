// The frame step by step: the picture after each drawn object, the depth
// buffer after each step against the pixel history, and the state each
// object was drawn with.

#include "FrameSteps.h"
#include "Headless.h"
#include "PixelHistory.h"
#include "Probe.h"
#include "Scenes.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalv {
namespace {

constexpr ClientSize kSize{400, 300};

class FrameStepsTest : public ::testing::Test {
protected:
    std::vector<FrameStep> Steps()
    {
        target.Bind();
        return ListFrameSteps(state, fields, kSize, target.Fonts());
    }

    int IndexOf(const std::string& object)
    {
        for (const FrameStep& s : Steps())
            if (s.object == object)
                return s.index;
        ADD_FAILURE() << "no step draws " << object;
        return 0;
    }

    // The frame cut after `step`, and its colour and depth at p.
    std::pair<Rgb, float> After(int step, const test::Pixel& p)
    {
        target.Bind();
        DrawFrameUpToStep(step, state, fields, kSize, target.Fonts());
        glFinish();
        float depth = 1.0f;
        glReadPixels(p.x, p.y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        return {target.Pixel(p.x, p.y), depth};
    }

    void Show(std::int8_t example, int value1)
    {
        state.ExampleId = example;
        fields.value1 = value1;
        target.Draw(state, fields);
    }

    HeadlessTarget target{kSize};
    ViewState state;
    FieldValues fields;
};

// Where the cone and the sphere overlap in 6.1: after the cone the pixel is
// red; the sphere, drawn later and farther away, paints over it only when
// the depth test is off (odd Value1).
TEST_F(FrameStepsTest, ConeThenSphereIn61)
{
    const test::Pixel overlap = test::Project(target, true, -0.5, 0.0, 0.0);
    for (int value1 : {1, 0}) {
        SCOPED_TRACE("Value1 " + std::to_string(value1));
        Show(kExample61, value1);
        const int cone = IndexOf("Kegel"), sphere = IndexOf("Kugel");
        ASSERT_EQ(sphere, cone + 1);
        EXPECT_EQ(After(0, overlap).first, test::kCream);
        EXPECT_EQ(After(cone - 1, overlap).first, test::kCream);
        EXPECT_TRUE(test::IsReddish(After(cone, overlap).first)) << After(cone, overlap).first;
        const Rgb last = After(sphere, overlap).first;
        EXPECT_TRUE(value1 % 2 ? test::IsGreenish(last) : test::IsReddish(last)) << last;
        // The last step is the whole frame.
        target.Draw(state, fields);
        EXPECT_EQ(target.Pixel(overlap.x, overlap.y), last);
    }
}

// After each step the depth buffer holds what the history says was stored
// after that step's fragments: the cut frame is drawn for real, the history
// replayed fragment by fragment.
TEST_F(FrameStepsTest, DepthAfterEachStepIsWhatTheHistoryStoredUpToThere)
{
    struct Case {
        std::int8_t example;
        int value1;
        double x, y, z;
    };
    for (const Case& c : {Case{kExample63, -20, -4.5, 2.0, 0.5}, Case{kExample63, -20, -2.0, 0.0, 0.0},
                          Case{kExample62, 0, -2.0, 0.0, 0.5}, Case{kExample64, 0, -6.0, 2.0, 0.0}}) {
        Show(c.example, c.value1);
        const test::Pixel p = test::Project(target, true, c.x, c.y, c.z);
        const int last = static_cast<int>(Steps().size()) - 1;
        const PixelHistory whole = TakePixelHistory(target, state, fields, p.x, p.y);
        for (int step = 0; step <= last; ++step) {
            SCOPED_TRACE(std::string(ExampleNumber(c.example)) + " step " + std::to_string(step));
            const auto [colour, depth] = After(step, p);
            const PixelHistory upTo = TakePixelHistory(target, state, fields, p.x, p.y, step);
            EXPECT_EQ(upTo.finalDepth, depth);
            EXPECT_EQ((Rgb{upTo.finalColour.r, upTo.finalColour.g, upTo.finalColour.b}), colour);
            // ... which is what the next step's first fragment found stored.
            for (const FragmentStep& s : whole.steps)
                if (s.frameStep > step) {
                    EXPECT_EQ(s.storedBefore, depth) << s.object;
                    break;
                }
            for (const FragmentStep& s : upTo.steps)
                EXPECT_LE(s.frameStep, step);
        }
    }
}

// The state each object was drawn with, where the state after the frame
// hides it: 6.4 culls the right cube and switches culling off again; 6.5
// leaves culling on for the next example's objects.
TEST_F(FrameStepsTest, EachObjectKeepsTheStateItWasDrawnWith)
{
    for (int value1 : {0, 1}) {
        Show(kExample64, value1);
        const std::vector<FrameStep> steps = Steps();
        const FrameStep& cube = steps.at(IndexOf("Würfel rechts"));
        EXPECT_TRUE(cube.state.cullFace);
        EXPECT_EQ(cube.state.cullFaceMode, value1 ? GLenum{GL_FRONT_AND_BACK} : GLenum{GL_FRONT});
        EXPECT_STREQ(StepFacing(cube), value1 ? "neither" : "back");
        EXPECT_STREQ(StepFacing(steps.at(IndexOf("Würfel links"))), "both");
        EXPECT_FALSE(steps.at(IndexOf("Kugel")).state.cullFace);
        EXPECT_STREQ(StepFacing(steps.at(1)), "none");  // text
        target.Bind();
        EXPECT_FALSE(ReadGLState().cullFace);  // after the frame
    }

    Show(kExample65, 1);
    Show(kExample61, 0);
    const std::vector<FrameStep> steps = Steps();
    ASSERT_GE(steps.size(), 5u);
    EXPECT_EQ(steps[0].index, 0);
    EXPECT_TRUE(steps[0].object.empty());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].index, static_cast<int>(i));
        EXPECT_TRUE(steps[i].state.cullFace);
        EXPECT_EQ(steps[i].state.cullFaceMode, GLenum{GL_FRONT});
    }
    EXPECT_STREQ(StepFacing(steps.at(IndexOf("Kegel"))), "back");
}

}  // namespace
}  // namespace kalv
