// The coordinate axes: the routine on its own under a turned view (so that
// all three half-axes show), then as the frame draws them, fixed in the
// world and before the example.

#include "FramePixels.h"
#include "Probe.h"
#include "Scenes.h"
#include "Sequence.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <functional>
#include <string>
#include <vector>

namespace kalv {
namespace {

using test::kCream;
using test::Project;
using test::Step;

constexpr ClientSize kSize{800, 600};
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// Whether `colour` is exactly at, or one pixel next to, a projected point:
// a line two pixels wide covers the pixel under the point or its neighbour.
bool Near(const test::FramePixels& frame, const test::Pixel& p, const Rgb& colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (frame.At(p.x + dx, p.y + dy) == colour)
                return true;
    return false;
}

struct HalfAxis {
    const char* name;
    double x, y, z;  // unit direction
    Rgb colour;
};
constexpr HalfAxis kX{"x", 1, 0, 0, kRed}, kY{"y", 0, 1, 0, kGreen}, kZ{"z", 0, 0, 1, kBlue};

// ---- the routine -----------------------------------------------------------------

struct Before {
    const char* name;
    bool lighting;
    GLfloat lineWidth;
    bool stipple;
};
void PrintTo(const Before& b, std::ostream* out) { *out << b.name; }

class AxesRoutine : public ::testing::TestWithParam<Before> {};

TEST_P(AxesRoutine, DrawsPureColoursAndRestoresWhatItChanged)
{
    const Before& before = GetParam();
    HeadlessTarget target{kSize};
    ViewState state;
    ASSERT_TRUE(target.Draw(state, FieldValues{}));  // viewport, projection, camera

    // Turned so that the z axis, which the frame's camera sees end-on, shows.
    const auto turned = [] {
        glRotatef(30, 1, 0, 0);
        glRotatef(-40, 0, 1, 0);
    };
    turned();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    if (before.lighting) {
        // A lit line would take the material's colour, not the pure one.
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT1);
    }
    glLineWidth(before.lineWidth);
    if (before.stipple) {
        glLineStipple(1, 0x0101);
        glEnable(GL_LINE_STIPPLE);
    }

    DrawAxes(5, 5, 5, 2);
    glFinish();

    EXPECT_EQ(glIsEnabled(GL_LIGHTING) == GL_TRUE, before.lighting);
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, before.lineWidth);

    const test::FramePixels frame(target);
    for (const HalfAxis& axis : {kX, kY, kZ})
        for (double t : {1.0, 2.0, 3.0, 4.0}) {
            const test::Pixel p = Project(target, true, axis.x * t, axis.y * t, axis.z * t, turned);
            EXPECT_TRUE(Near(frame, p, axis.colour)) << axis.name << " axis at " << t << ": " << frame.At(p.x, p.y);
        }
}

INSTANTIATE_TEST_SUITE_P(States, AxesRoutine,
                         ::testing::Values(Before{"Plain", false, 1, false}, Before{"LightingOn", true, 1, false},
                                           Before{"WideStippledLines", false, 3.5f, true},
                                           Before{"LitWideStippled", true, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- in the frame ------------------------------------------------------------------

class AxesInFrame : public ::testing::Test {
protected:
    void Run(const std::vector<Step>& steps, bool axes)
    {
        state.AxesVisible = axes;
        ASSERT_TRUE(test::DrawSteps(target, state, steps));
    }
    test::Pixel On(const HalfAxis& axis, double t) { return Project(target, true, axis.x * t, axis.y * t, axis.z * t); }

    HeadlessTarget target{kSize};
    ViewState state;
};

class AfterExample : public AxesInFrame, public ::testing::WithParamInterface<Step> {};

TEST_P(AfterExample, PureRedAndGreenTwoPixelsWideEvenWithLightingLeftOn)
{
    const Step previous = GetParam();
    Run({previous}, false);
    Run({{kExampleNone, 0}}, true);  // only the title shares the view with them
    EXPECT_EQ(glIsEnabled(GL_LIGHTING) == GL_TRUE, previous.example != kExampleNone);

    const test::FramePixels frame(target);
    for (const HalfAxis& axis : {kX, kY})
        for (double t : {0.5, 1.5, 2.5, 3.5, 4.5}) {
            const test::Pixel p = On(axis, t);
            EXPECT_TRUE(Near(frame, p, axis.colour)) << axis.name << " axis at " << t << ": " << frame.At(p.x, p.y);
        }
    // The frame looks along z: the x axis runs level on screen, two pixels thick.
    const test::Pixel p = On(kX, 2.5);
    EXPECT_EQ(frame.Count([](const Rgb& c) { return c == kRed; }, p.x, p.y - 4, p.x + 1, p.y + 5), 2);
}

INSTANTIATE_TEST_SUITE_P(Examples, AfterExample,
                         ::testing::Values(Step{kExampleNone, 0}, Step{kExample61, 0}, Step{kExample64, 1},
                                           Step{kExample65, 1}),
                         [](const auto& info) { return "Example" + std::to_string(info.param.example); });

TEST_F(AxesInFrame, StayPutWhileTheSceneTurns)
{
    // 6.1 turns its objects without a matrix push: axes drawn under its turn
    // would lie along the turned directions. A quarter turn about z moves the
    // cone's axis onto x; the y axis stays clear of cone and sphere.
    state.RotAxis[2] = 1;
    state.RotAngle = 90;
    Run({{kExample61, 0}, {kExample61, 0}}, true);
    const test::FramePixels frame(target);
    for (double t : {2.5, 3.5, 4.5}) {
        const test::Pixel p = On(kY, t);
        EXPECT_TRUE(Near(frame, p, kGreen)) << "y axis at " << t << ": " << frame.At(p.x, p.y);
        EXPECT_FALSE(Near(frame, p, kRed)) << "x axis turned onto y at " << t;
    }
}

struct Cover {
    const char* name;
    std::vector<Step> steps;
    HalfAxis axis;
    double t;
    bool overExample;  // the example draws under this point (checked without axes)
    bool axisShows;
};
void PrintTo(const Cover& c, std::ostream* out) { *out << c.name; }

class Covering : public AxesInFrame, public ::testing::WithParamInterface<Cover> {};

TEST_P(Covering, ExampleHidesTheAxesOnlyWhereItPassesTheDepthTestOverThem)
{
    const Cover& c = GetParam();
    Run(c.steps, true);
    const test::Pixel p = On(c.axis, c.t);
    {
        const test::FramePixels frame(target);
        EXPECT_EQ(Near(frame, p, c.axis.colour), c.axisShows) << frame.At(p.x, p.y);
    }
    Run(c.steps, false);
    const test::FramePixels without(target);
    EXPECT_EQ(without.At(p.x, p.y) != kCream, c.overExample) << without.At(p.x, p.y);
}

// The cone and sphere of 6.1 stand around the origin, partly in front of the
// axes; the cubes and the church lie some thirty units behind them.
INSTANTIATE_TEST_SUITE_P(
    Examples, Covering,
    ::testing::Values(
        Cover{"BesideTheCone", {{kExample61, 0}, {kExample61, 0}}, kX, 3.5, false, true},
        Cover{"AboveTheApex", {{kExample61, 0}, {kExample61, 0}}, kY, 4.5, false, true},
        Cover{"ConeInFront", {{kExample61, 0}, {kExample61, 0}}, kX, 0.5, true, false},
        Cover{"ConeWithoutDepthTest", {{kExample61, 1}, {kExample61, 1}}, kX, 0.5, true, false},
        Cover{"CubeBehind", {{kExample64, 0}, {kExample64, 0}}, kX, 3.5, true, true},
        Cover{"ChurchBehind", {{kExample65, 0}, {kExample65, 0}}, kX, 1.5, true, true},
        Cover{"ChurchBehindTheRoof", {{kExample65, 1}, {kExample65, 1}}, kY, 0.7, true, true},
        // In the very first frame the depth test is still off while the axes
        // are drawn: they leave no depth, and the church covers them.
        Cover{"ChurchInTheFirstFrame", {{kExample65, 0}}, kX, 1.5, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalv
