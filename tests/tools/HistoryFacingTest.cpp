// The pixel history's facings against geometry: the ray through the pixel
// meets each closed solid of the examples where the analytic surface lies.
// Where it enters the solid it sees an outward face, a front face under
// the counter-clockwise winding; where it leaves, a back face. So the
// nearest front fragment lies at the first entering crossing, the nearest
// back fragment at the first leaving one, and each facing gets as many
// fragments as the ray has crossings of its kind. A history that gave one
// face the other's depth, or counted the wrong face, tells a learner that
// the back of a solid won.

#include "ExampleGeometry.h"
#include "HistoryText.h"
#include "PixelHistory.h"
#include "Probe.h"
#include "Scenes.h"
#include "SurfaceRay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace kalv {
namespace {

using namespace test;  // the examples' geometry and the rays through it

constexpr ClientSize kSize{800, 600};

// Scene units along the ray. The meshes stand off their analytic surfaces by
// less than 0.01 where these rays meet them; a swapped face is off by the
// solid's thickness along the ray, 0.4 units or more.
constexpr double kDistanceTolerance = 0.05;

struct Step {
    int example;
    int value1;
};

struct Box {
    Vec3 low, high;
};

struct Solid {
    enum class Kind { Sphere, Torus, Boxes } kind;
    double radius = 0.0;     // Sphere
    std::vector<Box> boxes;  // Boxes: disjoint or not, each closed
};

struct FacingCase {
    const char* name;
    std::vector<Step> steps;
    bool perspective;
    std::function<void()> transform;  // the example's own transforms onto the camera
    Vec3 probe;                       // object coordinates: picks the pixel
    const char* object;               // as the history names it
    Solid solid;
};
void PrintTo(const FacingCase& c, std::ostream* out) { *out << c.name; }

Solid Sphere(double radius) { return {Solid::Kind::Sphere, radius, {}}; }
Solid Torus() { return {Solid::Kind::Torus, 0.0, {}}; }  // tube 0.6, ring 2, as every example draws it
Solid Boxes(std::vector<Box> boxes) { return {Solid::Kind::Boxes, 0.0, std::move(boxes)}; }

std::vector<Crossing> Crossings(const test::ObjectRay& ray, const Solid& solid)
{
    std::vector<Crossing> out;
    switch (solid.kind) {
    case Solid::Kind::Sphere: out = test::SphereCrossings(ray, solid.radius); break;
    case Solid::Kind::Torus: out = test::TorusCrossings(ray, 0.6, 2.0); break;
    case Solid::Kind::Boxes:
        for (const Box& box : solid.boxes) {
            const auto crossings = test::BoxCrossings(ray, box.low, box.high);
            out.insert(out.end(), crossings.begin(), crossings.end());
        }
        break;
    }
    std::sort(out.begin(), out.end(), [](const Crossing& a, const Crossing& b) { return a.distance < b.distance; });
    return out;
}

// ---- the examples' solids -----------------------------------------------------------

const Box kCube{{-3, -3, -3}, {3, 3, 3}};
// The church: nave 15 x 6, 6 high; two towers 2.5 wide, 8 high, at its west end.
const Box kNave{{-7.5, -3, 0}, {7.5, 3, 6}};
const Box kNorthTower{{-7.75, 0.75, 0}, {-5.25, 3.25, 8}};
const Box kSouthTower{{-7.75, -3.25, 0}, {-5.25, -0.75, 8}};

// ---- the test ------------------------------------------------------------------------

class HistoryFacing : public ::testing::TestWithParam<FacingCase> {
protected:
    HeadlessTarget target{kSize};
    ViewState state;
};

TEST_P(HistoryFacing, NearestFrontAndBackLieWhereTheRayEntersAndLeavesTheSolid)
{
    const FacingCase& c = GetParam();
    state.Perspective = c.perspective;
    FieldValues fields{};
    for (const Step& s : c.steps) {
        state.ExampleId = static_cast<std::int8_t>(s.example);
        fields = FieldValues{1, s.value1, 0, 0};
        ASSERT_TRUE(target.Draw(state, fields));
    }
    const test::Pixel p = test::Project(target, c.perspective, c.probe[0], c.probe[1], c.probe[2], c.transform);
    ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < kSize.width && p.y < kSize.height) << "probe outside the frame";
    const PixelHistory history = TakePixelHistory(target, state, fields, p.x, p.y);
    ASSERT_TRUE(history.valid);
    const std::string lines = DescribeHistory(history, QLocale(QLocale::German)).join('\n').toStdString();

    const test::ObjectRay ray = test::RayThroughPixel(target, c.perspective, p.x, p.y, c.transform);
    const std::vector<Crossing> crossings = Crossings(ray, c.solid);

    double depthOf[2] = {-1.0, -1.0};
    for (const Facing facing : {Facing::Front, Facing::Back}) {
        const bool front = facing == Facing::Front;
        SCOPED_TRACE(front ? "front face" : "back face");
        std::vector<double> kind;
        for (const Crossing& x : crossings)
            if (x.entering == front)
                kind.push_back(x.distance);
        ASSERT_FALSE(kind.empty()) << "the case's ray must pass through the solid";

        // One fragment for each place where the ray crosses the surface this way.
        std::vector<double> depths;
        for (const FragmentStep& s : history.steps)
            if (s.object == c.object && s.facing == facing)
                depths.push_back(s.depth);
        ASSERT_EQ(depths.size(), kind.size()) << lines;
        const double nearest = *std::min_element(depths.begin(), depths.end());
        const double nearestCrossing = *std::min_element(kind.begin(), kind.end());
        EXPECT_NEAR(test::DistanceAtWindowDepth(ray, nearest), nearestCrossing, kDistanceTolerance)
            << "depth " << nearest << ", the surface lies at depth " << test::WindowDepthAt(ray, nearestCrossing)
            << "\n" << lines;
        depthOf[front ? 0 : 1] = nearest;
    }
    // Seen from outside, a closed solid's nearest front lies before its nearest back.
    EXPECT_LT(depthOf[0], depthOf[1]) << lines;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, HistoryFacing,
    ::testing::Values(
        FacingCase{"SphereOf61", {{kExample61, 0}, {kExample61, 0}}, true, test::Moved(-1, 0, -5),
                   SpherePoint(2.0, {-0.5, 0.3, 0.8}), "Kugel", Sphere(2.0)},
        FacingCase{"SphereOf61WithoutDepthTest", {{kExample61, 1}, {kExample61, 1}}, true, test::Moved(-1, 0, -5),
                   SpherePoint(2.0, {0.4, -0.6, 0.7}), "Kugel", Sphere(2.0)},
        FacingCase{"RedTorusOf62", {{kExample62, 0}, {kExample62, 0}}, true, test::Moved(-4.5f, 0, 0),
                   TorusPoint(90, 50), "Torus rot links", Torus()},
        // Edge on: the ray passes through the near and the far side of the tube.
        FacingCase{"BlueTorusOf62EdgeOn", {{kExample62, 0}, {kExample62, 0}}, true, BlueTorusLeftPair,
                   TorusPoint(90, 30), "Torus blau links", Torus()},
        FacingCase{"RedTorusOf62WithoutDepthTest", {{kExample62, 0}, {kExample62, 0}}, true, test::Moved(4.5f, 0, 0),
                   TorusPoint(200, -40), "Torus rot rechts", Torus()},
        FacingCase{"RedTorusOf62Parallel", {{kExample62, 0}, {kExample62, 0}}, false, test::Moved(-4.5f, 0, 0),
                   TorusPoint(300, 20), "Torus rot links", Torus()},
        FacingCase{"RedTorusOf63", {{kExample63, 0}, {kExample63, 0}}, true, test::Moved(-4.5f, 0, 0),
                   TorusPoint(120, 30), "Torus rot", Torus()},
        FacingCase{"RedTorusOf63BehindTheClearDepth", {{kExample63, -40}, {kExample63, -40}}, true,
                   test::Moved(-4.5f, 0, 0), TorusPoint(80, 60), "Torus rot", Torus()},
        FacingCase{"LeftCubeOf64", {{kExample64, 0}, {kExample64, 0}}, true, Cube64(-8), {0.5, -0.5, 3}, "Würfel links",
                   Boxes({kCube})},
        FacingCase{"RightCubeOf64CullingFronts", {{kExample64, 0}, {kExample64, 0}}, true, Cube64(8), {-1, 2, 3},
                   "Würfel rechts", Boxes({kCube})},
        FacingCase{"RightCubeOf64CullingBoth", {{kExample64, 1}, {kExample64, 1}}, true, Cube64(8), {1.5, 3, 1},
                   "Würfel rechts", Boxes({kCube})},
        FacingCase{"SphereInTheCubeOf64", {{kExample64, 1}, {kExample64, 1}}, true, Cube64(8),
                   SpherePoint(1.0, {0.3, -0.1, 0.95}), "Kugel", Sphere(1.0)},
        FacingCase{"ChurchNaveOf65CullingBacks", {{kExample65, 0}, {kExample65, 0}}, true, Church65, {2, -3, 3},
                   "Kirche: Schiff", Boxes({kNave})},
        FacingCase{"ChurchNaveOf65CullingFronts", {{kExample65, 1}, {kExample65, 1}}, true, Church65, {5, -3, 1.5},
                   "Kirche: Schiff", Boxes({kNave})},
        FacingCase{"ChurchTowersOf65", {{kExample65, 0}, {kExample65, 0}}, true, Church65, {-6, -3.25, 7},
                   "Kirche: Türme", Boxes({kNorthTower, kSouthTower})},
        // Culling carried over from 6.5 removes faces of the tori; the history still measures them.
        FacingCase{"RedTorusOf62AfterTheChurch", {{kExample65, 1}, {kExample62, 0}}, true, test::Moved(-4.5f, 0, 0),
                   TorusPoint(250, 45), "Torus rot links", Torus()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalv
