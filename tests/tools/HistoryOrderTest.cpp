// The pixel history against GL's own rules, over a table of pixels in every
// example: fragments in processing order, each compared with the depth
// stored right before it, and the last one written being what the picture
// and the depth buffer show.

#include "FramePixels.h"
#include "HistoryText.h"
#include "Headless.h"
#include "PixelHistory.h"
#include "Probe.h"
#include "Scenes.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <iomanip>
#include <string>
#include <vector>

namespace kalv {
namespace {

constexpr ClientSize kSize{320, 240};

struct Scene {
    std::int8_t example;
    int value1;
    float turn;  // degrees about (1, 1, 0)
};

std::string Name(const Scene& s)
{
    return std::string(ExampleNumber(s.example)) + " Value1 " + std::to_string(s.value1) + " turned " +
           std::to_string(static_cast<int>(s.turn));
}

// Pixels spread over what the frame shows: every object hit somewhere, the
// background left out (its history is the clear alone).
std::vector<test::Pixel> ShownPixels(const HeadlessTarget& target)
{
    const test::FramePixels frame(target);
    std::vector<test::Pixel> out;
    for (int y = 6; y < kSize.height; y += 19)
        for (int x = 5; x < kSize.width; x += 23)
            if (frame.At(x, y) != test::kCream)
                out.push_back({x, y, 0.0});
    return out;
}

// GL_LESS, the only function the examples use: written exactly when nearer
// than what is stored; nothing stored while the test is off.
void ExpectGLsRules(const PixelHistory& h, const Rgb& shown, double depthShown, const std::string& where)
{
    const std::string lines = DescribeHistory(h, QLocale(QLocale::German)).join('\n').toStdString();
    SCOPED_TRACE(where + "\n" + lines);
    double stored = h.clearDepth;
    ColourRgba colour = h.clearColour;
    int order = 0;
    for (const FragmentStep& s : h.steps) {
        EXPECT_EQ(s.order, ++order);
        EXPECT_EQ(s.storedBefore, stored) << "fragment " << s.order << std::setprecision(10) << ": " << s.storedBefore << " vs " << stored;
        if (s.outcome == Outcome::Culled)
            continue;
        if (s.depthTest) {
            EXPECT_EQ(s.depthFunc, static_cast<GLenum>(GL_LESS));
            EXPECT_EQ(s.outcome == Outcome::Written, s.depth < s.storedBefore) << "fragment " << s.order;
        } else {
            EXPECT_EQ(s.outcome, Outcome::Written) << "fragment " << s.order;
        }
        if (s.outcome == Outcome::Written) {
            colour = s.colour;
            if (s.depthTest)
                stored = s.depth;
        }
    }
    EXPECT_EQ(h.finalDepth, stored);
    EXPECT_EQ(h.finalColour, colour);
    EXPECT_EQ((Rgb{h.finalColour.r, h.finalColour.g, h.finalColour.b}), shown);
    EXPECT_EQ(h.finalDepth, depthShown);
}

class HistoryOrderTest : public ::testing::TestWithParam<Scene> {};

TEST_P(HistoryOrderTest, EveryFragmentFollowsTheDepthTestAgainstWhatWasStoredRightBeforeIt)
{
    const Scene scene = GetParam();
    HeadlessTarget target(kSize);
    ViewState state;
    state.ExampleId = scene.example;
    state.RotAxis[0] = state.RotAxis[1] = scene.turn != 0.0f ? 1.0f : 0.0f;
    state.RotAngle = scene.turn;
    const FieldValues fields{1, scene.value1, 0, 0};
    for (int i = 0; i < 2; ++i)
        target.Draw(state, fields);
    const std::vector<test::Pixel> pixels = ShownPixels(target);
    ASSERT_GE(pixels.size(), 3u);

    int fragments = 0;
    for (const test::Pixel& p : pixels) {
        const PixelHistory h = TakePixelHistory(target, state, fields, p.x, p.y);
        ASSERT_TRUE(h.valid);
        target.Draw(state, fields);  // the frame the history is of
        float depth = 1.0f;
        glReadPixels(p.x, p.y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        ExpectGLsRules(h, target.Pixel(p.x, p.y), depth,
                       Name(scene) + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
        fragments += static_cast<int>(h.steps.size());
    }
    EXPECT_GT(fragments, static_cast<int>(pixels.size()));
}

INSTANTIATE_TEST_SUITE_P(
    AllExamples, HistoryOrderTest,
    ::testing::Values(Scene{kExample61, 0, 0}, Scene{kExample61, 1, 0}, Scene{kExample61, 1, 200},
                      Scene{kExample62, 0, 0}, Scene{kExample62, 1, 35}, Scene{kExample63, -40, 0},
                      Scene{kExample63, -20, 0}, Scene{kExample63, 0, 0}, Scene{kExample63, -20, 70},
                      Scene{kExample64, 0, 0}, Scene{kExample64, 1, 50}, Scene{kExample65, 0, 0},
                      Scene{kExample65, 1, 120}),
    [](const ::testing::TestParamInfo<Scene>& info) {
        std::string name = Name(info.param);
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// Where the blue torus' tube lies across the view in 6.3, a pixel sees its
// back face first and then its front face, which overwrites it: the front
// fragment's stored depth is the back face's, not the depth before the torus.
TEST(HistoryOrder, ABackFaceDrawnFirstIsWhatTheFrontFaceIsComparedWith)
{
    HeadlessTarget target({800, 600});
    ViewState state;
    state.ExampleId = kExample63;
    const FieldValues fields{1, -20, 0, 0};
    target.Draw(state, fields);
    bool found = false;
    for (int x = 200; x < 320 && !found; x += 5) {
        const PixelHistory h = TakePixelHistory(target, state, fields, x, 299);
        for (std::size_t i = 1; i < h.steps.size(); ++i) {
            const FragmentStep& back = h.steps[i - 1];
            const FragmentStep& front = h.steps[i];
            if (back.facing == Facing::Back && back.outcome == Outcome::Written && front.facing == Facing::Front &&
                front.outcome == Outcome::Written && back.object == front.object) {
                EXPECT_EQ(front.storedBefore, back.depth);
                EXPECT_LT(front.depth, back.depth);
                found = true;
            }
        }
    }
    EXPECT_TRUE(found) << "no pixel of the row where a back face came before its front face";
}

}  // namespace
}  // namespace kalv
