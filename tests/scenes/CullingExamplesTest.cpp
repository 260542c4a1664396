// Examples 6.4 and 6.5 drawn headless through the frame, and what they hand
// on to later frames. Probe points are world or model points of the scenes,
// projected through the frame's camera and the examples' own transforms.

#include "Probe.h"
#include "Scenes.h"
#include "Sequence.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kalv {
namespace {

using test::IsBluish;
using test::IsGreenish;
using test::IsGreyish;
using test::IsReddish;
using test::kCream;
using test::Project;
using test::Step;

constexpr ClientSize kSize{800, 600};

// The look-at both culling examples multiply onto the camera.
void Oblique() { gluLookAt(10, 10, 30, 0, 0, 0, 0, 1, 0); }

std::function<void()> CubeOf64(float x)
{
    return [x] {
        Oblique();
        glTranslatef(x, 0, 0);
    };
}
const std::function<void()> kLeftCube = CubeOf64(-8), kRightCube = CubeOf64(8);

// Model coordinates of the church (z up), as DrawChurch receives them in 6.5.
void ChurchModel()
{
    Oblique();
    glTranslatef(0, -5, 10);
    glRotatef(-90, 1, 0, 0);
}

class CullingExamplesTest : public ::testing::Test {
protected:
    void Run(const std::vector<Step>& steps) { ASSERT_TRUE(test::DrawSteps(target, state, steps)); }

    struct Seen {
        Rgb colour;
        double distance;  // eye distance of the fragment that is shown
        double expected;  // eye distance of the probed point
    };
    // What the last frame shows where a scene point lands.
    Seen Look(double x, double y, double z, const std::function<void()>& transform)
    {
        const test::Pixel p = Project(target, true, x, y, z, transform);
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < kSize.width && p.y < kSize.height)
            << "probe (" << x << ", " << y << ", " << z << ") falls outside the frame";
        Seen seen{target.Pixel(p.x, p.y), 0, EyeDistance(p.depth)};
        GLfloat depth = 1;
        glReadPixels(p.x, p.y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        seen.distance = EyeDistance(depth);
        return seen;
    }

    // Window depth back to distance from the eye (perspective, near 1, far 100).
    static double EyeDistance(double depth) { return 100.0 / (100.0 - depth * 99.0); }

    HeadlessTarget target{kSize};
    ViewState state;  // perspective, no motion: the scenes appear unrotated
};

// A fragment at the probed point, not one in front of or behind it, within
// this many scene units (a probe sits up to a pixel from its projection).
constexpr double kSamePlace = 0.3;

// ---- 6.4 -------------------------------------------------------------------------

class Example64 : public CullingExamplesTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        // A 6.1 frame first leaves its own materials behind, and a first 6.4
        // frame leaves the sphere's blue: the frame looked at must reset them.
        Run({{kExample61, 0}, {kExample64, GetParam()}, {kExample64, GetParam()}});
    }
    bool Odd() const { return GetParam() % 2 != 0; }
};

TEST_P(Example64, LeftCubeShowsItsRedOutside)
{
    // Centres of the three faces turned towards the viewer.
    for (auto [x, y, z] : {std::tuple{0, 0, 3}, {3, 0, 0}, {0, 3, 0}}) {
        const Seen seen = Look(x, y, z, kLeftCube);
        EXPECT_TRUE(IsReddish(seen.colour)) << seen.colour << " at (" << x << ", " << y << ", " << z << ")";
        EXPECT_NEAR(seen.distance, seen.expected, kSamePlace);
    }
}

TEST_P(Example64, RightCubeShowsGreenInnerWallsOnlyForEvenValues)
{
    // Points on the far walls (back and bottom) clear of the sphere: with
    // GL_FRONT culling the near walls are gone and these show their green
    // back sides; with GL_FRONT_AND_BACK the whole cube is gone.
    for (auto [x, y, z] : {std::tuple{-1.5, 1.5, -3.0}, {1.5, -1.5, -3.0}, {1.5, -3.0, 1.5}, {-1.5, -3.0, 1.5}}) {
        const Seen seen = Look(x, y, z, kRightCube);
        if (Odd()) {
            EXPECT_EQ(seen.colour, kCream) << "at (" << x << ", " << y << ", " << z << ")";
        } else {
            EXPECT_TRUE(IsGreenish(seen.colour)) << seen.colour << " at (" << x << ", " << y << ", " << z << ")";
            EXPECT_NEAR(seen.distance, seen.expected, kSamePlace);
        }
    }
}

TEST_P(Example64, BlueSphereSitsInTheRightCubeEitherWay)
{
    // Inside the sphere, off the line of sight through its centre, where the
    // grey highlight has faded.
    const Seen seen = Look(0.5, 0.5, 0, kRightCube);
    EXPECT_TRUE(IsBluish(seen.colour)) << seen.colour;
    EXPECT_LT(seen.distance, seen.expected) << "the sphere's near surface";
}

INSTANTIATE_TEST_SUITE_P(Value1, Example64, ::testing::Values(0, 1, -1, 2),
                         [](const auto& info) {
                             return (info.param < 0 ? "Minus" : "") + std::to_string(std::abs(info.param));
                         });

// ---- 6.5 -------------------------------------------------------------------------

enum class Looks { Wall, Roof };
enum class Where { AtPoint, InFront, Behind };

struct ChurchProbe {
    const char* name;
    int value1;
    double x, y, z;  // church model coordinates
    Looks looks;
    Where where;  // the shown surface relative to the probed point
};
void PrintTo(const ChurchProbe& c, std::ostream* out) { *out << c.name; }

class Example65 : public CullingExamplesTest, public ::testing::WithParamInterface<ChurchProbe> {};

TEST_P(Example65, ShowsOuterOrInnerFacesByValue1)
{
    const ChurchProbe& c = GetParam();
    Run({{kExample65, c.value1}});
    const Seen seen = Look(c.x, c.y, c.z, ChurchModel);
    if (c.looks == Looks::Wall)
        EXPECT_TRUE(IsGreyish(seen.colour)) << seen.colour;
    else
        EXPECT_TRUE(IsReddish(seen.colour)) << seen.colour;
    switch (c.where) {
    case Where::AtPoint: EXPECT_NEAR(seen.distance, seen.expected, kSamePlace); break;
    case Where::InFront: EXPECT_LT(seen.distance, seen.expected - 1.0); break;
    case Where::Behind: EXPECT_GT(seen.distance, seen.expected + 1.0); break;
    }
}

// The viewer stands in front of the nave's long side y = -3, off its x = 7.5
// end and above the roof, so those are the church's near faces.
INSTANTIATE_TEST_SUITE_P(
    Church, Example65,
    ::testing::Values(
        // Back-face culling: the ordinary solid view.
        ChurchProbe{"EvenNearLongWall", 0, 2, -3, 3, Looks::Wall, Where::AtPoint},
        ChurchProbe{"EvenEndWall", 0, 7.5, 0, 3, Looks::Wall, Where::AtPoint},
        ChurchProbe{"EvenTowerFront", 0, -6.5, -3.25, 4, Looks::Wall, Where::AtPoint},
        ChurchProbe{"EvenNearRoofSlope", 0, 0, -1.5, 8.5, Looks::Roof, Where::AtPoint},
        ChurchProbe{"EvenHipEnd", 2, 6.5, 0, 7.6, Looks::Roof, Where::AtPoint},
        ChurchProbe{"EvenSpire", 0, -6.5, -2.8, 12, Looks::Roof, Where::AtPoint},
        ChurchProbe{"EvenFarLongWallIsHidden", 0, 3, 3, 1.5, Looks::Wall, Where::InFront},
        // Front-face culling: the near faces are gone, the far ones show their
        // inner sides (lit from the viewer's side by two-sided lighting).
        ChurchProbe{"OddFarLongWallInside", 1, 3, 3, 1.5, Looks::Wall, Where::AtPoint},
        ChurchProbe{"OddFarRoofSlopeInside", 1, 0, 1.5, 8.5, Looks::Roof, Where::AtPoint},
        ChurchProbe{"OddRoofBaseFromAbove", -1, 3, 2.5, 6, Looks::Roof, Where::AtPoint},
        ChurchProbe{"OddNearLongWallIsGone", 1, 2, -3, 3, Looks::Wall, Where::Behind},
        ChurchProbe{"OddNearRoofSlopeIsGone", 1, 0, -1.5, 8.5, Looks::Roof, Where::Behind}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- what the examples hand on ------------------------------------------------------

struct CarryCase {
    const char* name;
    std::vector<Step> steps;
    bool shown;
};
void PrintTo(const CarryCase& c, std::ostream* out) { *out << c.name; }

class CullingCarriesOver : public CullingExamplesTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(CullingCarriesOver, IntoTheCone)
{
    // Turned a quarter about x, the cone of 6.1 points its apex at the viewer:
    // every facet is a front face, so GL_FRONT culling removes the whole cone.
    // (The sphere swings away from the line of sight.)
    state.RotAxis[0] = 1;
    state.RotAngle = 90;
    Run(GetParam().steps);
    const Seen seen = Look(0, 0, 0, {});
    if (GetParam().shown)
        EXPECT_TRUE(IsReddish(seen.colour)) << seen.colour;
    else
        EXPECT_EQ(seen.colour, kCream);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, CullingCarriesOver,
    ::testing::Values(CarryCase{"ConeAlone", {{kExample61, 1}}, true},
                      CarryCase{"AfterFrontCullingChurch", {{kExample65, 1}, {kExample61, 1}}, false},
                      CarryCase{"AfterBackCullingChurch", {{kExample65, 0}, {kExample61, 1}}, true},
                      CarryCase{"CubesSwitchItOffAgain", {{kExample65, 1}, {kExample64, 1}, {kExample61, 1}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

class ClearDepthCarriesOver : public CullingExamplesTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(ClearDepthCarriesOver, IntoTheChurch)
{
    // 6.3 with Value1 0 leaves the clear depth at 0.98, nearer than the whole
    // church: a frame cleared to it cuts the church away.
    Run(GetParam().steps);
    for (auto [x, y, z] : {std::tuple{2.0, -3.0, 3.0}, {0.0, -1.5, 8.5}}) {
        const Seen seen = Look(x, y, z, ChurchModel);
        ASSERT_GT(Project(target, true, x, y, z, ChurchModel).depth, ClearDepthFor(0));
        if (GetParam().shown)
            EXPECT_NE(seen.colour, kCream) << "at (" << x << ", " << y << ", " << z << ")";
        else
            EXPECT_EQ(seen.colour, kCream) << "at (" << x << ", " << y << ", " << z << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ClearDepthCarriesOver,
    ::testing::Values(CarryCase{"ChurchAlone", {{kExample65, 0}}, true},
                      CarryCase{"AfterReducedClearDepth", {{kExample63, 0}, {kExample65, 0}}, false},
                      CarryCase{"ChurchNeverResetsIt", {{kExample63, 0}, {kExample65, 0}, {kExample65, 1}}, false},
                      CarryCase{"CubesResetIt", {{kExample63, 0}, {kExample64, 0}, {kExample65, 0}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the state each leaves -------------------------------------------------------------

struct LeftState {
    const char* name;
    std::vector<Step> steps;
    bool culling;
    GLenum cullMode;
    double clearDepth;
};
void PrintTo(const LeftState& c, std::ostream* out) { *out << c.name; }

class StateLeft : public CullingExamplesTest, public ::testing::WithParamInterface<LeftState> {};

TEST_P(StateLeft, ByTheLastExample)
{
    const LeftState& c = GetParam();
    Run(c.steps);
    GLint mode = 0, twoSided = 0;
    GLdouble clear = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &mode);
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
    glGetDoublev(GL_DEPTH_CLEAR_VALUE, &clear);
    EXPECT_EQ(glIsEnabled(GL_CULL_FACE) == GL_TRUE, c.culling);
    EXPECT_EQ(static_cast<GLenum>(mode), c.cullMode);
    EXPECT_NEAR(clear, c.clearDepth, 1e-6);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    EXPECT_TRUE(twoSided);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, StateLeft,
    ::testing::Values(
        LeftState{"CubesEven", {{kExample64, 0}}, false, GL_FRONT, 1.0},
        LeftState{"CubesOdd", {{kExample64, 1}}, false, GL_FRONT_AND_BACK, 1.0},
        LeftState{"CubesAfterReducedClearDepth", {{kExample63, 5}, {kExample64, 0}}, false, GL_FRONT, 1.0},
        LeftState{"ChurchEven", {{kExample65, 0}}, true, GL_BACK, 1.0},
        LeftState{"ChurchOdd", {{kExample65, -1}}, true, GL_FRONT, 1.0},
        LeftState{"ChurchAfterReducedClearDepth", {{kExample63, 5}, {kExample65, 0}}, true, GL_BACK, 0.9805}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalv
