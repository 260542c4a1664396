// The colours of lit surfaces, checked against the lighting equation
// evaluated on the CPU for the very normal the pixel looks at. A changed
// light, material, tessellation or solid size moves these colours or
// edges by far more than the tolerance; hue-only checks would not notice.

#include "Colors.h"
#include "ExampleGeometry.h"
#include "FrameCalls.h"
#include "Lighting.h"
#include "Scenes.h"
#include "SurfaceRay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kalv {
namespace {

using test::BlueTorusLeftPair;
using test::Church65;
using test::Cone61;
using test::Cube64;
using test::Material;
using test::SpherePoint;
using test::TorusPoint;
using test::Vec3;

constexpr ClientSize kSize{800, 600};

// Gouraud shading between vertices and the driver's rounding: measured up to
// 2 here (the roof); a darker material or a light moved off the viewer changes the
// colour by tens.
constexpr int kColourTolerance = 3;

struct Step {
    int example;
    int value1;
    float angle = 0.0f;  // about the y axis
};

enum class Shape { Sphere, Cone, Torus, Flat };
enum class Face { Front, Back };

struct SurfaceCase {
    const char* name;
    std::vector<Step> steps;
    std::function<void()> transform;  // the example's own transforms onto the camera
    Vec3 point;                       // on the surface, object coordinates: picks the pixel
    Shape shape;
    Vec3 flatNormal;                  // Flat only: the face's outward normal
    Face face;
    Material material;
    // The lab's glFrontFace: with GL_CW the faces GL calls front are the
    // ones wound clockwise on the screen, the church's inner sides.
    GLenum frontFace = GL_CCW;
    int tolerance = kColourTolerance;
};
void PrintTo(const SurfaceCase& c, std::ostream* out) { *out << c.name; }

// ---- the examples' materials, as the scenes set them ------------------------------

constexpr float kRed[3] = {1.0f, 0.3f, 0.3f};
constexpr float kGreen[3] = {0.3f, 1.0f, 0.3f};
constexpr float kBlue[3] = {0.3f, 0.3f, 1.0f};
constexpr float kWallGrey[3] = {0.6f, 0.6f, 0.6f};
constexpr float kBlack[3] = {0.0f, 0.0f, 0.0f};
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
constexpr float kGrey[3] = {0.5f, 0.5f, 0.5f};

const Material kConeAndSphere61Red = test::MaterialOf(kRed, kBlack, 0);
const Material kConeAndSphere61Green = test::MaterialOf(kGreen, kBlack, 0);
const Material kShinyRedTorus = test::MaterialOf(kRed, kWhite, 128);
const Material kShinyBlueTorus = test::MaterialOf(kBlue, kWhite, 128);
const Material kCubeOutside{{0.5, 0, 0}, {1, 0.3, 0.3}, {0.5, 0.5, 0.5}, 100};
const Material kCubeInside{{0, 0.5, 0}, {0.3, 1, 0.3}, {0.5, 0.5, 0.5}, 100};
const Material kSphereInCube = test::MaterialOf(kBlue, kGrey, 100);
// The church sets only its colours; a first frame after start-up keeps
// GL's default black specular.
const Material kChurchWall = test::MaterialOf(kWallGrey, kBlack, 0);
const Material kChurchRoof = test::MaterialOf(kRed, kBlack, 0);
// The same taken from the drawing code's colours: the church sets both
// sides' ambient and diffuse to them.
const Material kChurchWallBothSides = test::MaterialOf({WallGrey[0], WallGrey[1], WallGrey[2]}, kBlack, 0);
const Material kChurchRoofBothSides = test::MaterialOf({RoofRed[0], RoofRed[1], RoofRed[2]}, kBlack, 0);

class SurfaceColour : public ::testing::TestWithParam<SurfaceCase> {
protected:
    void Run(const std::vector<Step>& steps, GLenum frontFace)
    {
        if (frontFace != GL_CCW) {
            FrameEdits edits;
            edits.frontFace = frontFace;
            layer.emplace(edits);
            target.SetCallLayer(&*layer);
        }
        for (const Step& s : steps) {
            state.ExampleId = static_cast<std::int8_t>(s.example);
            state.RotAngle = s.angle;
            state.RotAxis[0] = 0;
            state.RotAxis[1] = s.angle != 0.0f ? 1.0f : 0.0f;
            state.RotAxis[2] = 0;
            ASSERT_TRUE(target.Draw(state, FieldValues{1, s.value1, 0, 0}));
        }
    }

    std::optional<CallLayer> layer;  // declared first: it outlives the target's last frame
    HeadlessTarget target{kSize};
    ViewState state;
};

TEST_P(SurfaceColour, IsTheLightingEquationAtThePixelsNormal)
{
    const SurfaceCase& c = GetParam();
    Run(c.steps, c.frontFace);
    const test::Pixel p = test::Project(target, true, c.point[0], c.point[1], c.point[2], c.transform);
    ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < kSize.width && p.y < kSize.height) << "probe outside the frame";

    const test::ObjectRay ray = test::RayThroughPixel(target, true, p.x, p.y, c.transform);
    std::optional<test::SurfaceHit> hit;
    switch (c.shape) {
    case Shape::Sphere: hit = test::HitSphere(ray, std::sqrt(c.point[0] * c.point[0] + c.point[1] * c.point[1] + c.point[2] * c.point[2])); break;
    case Shape::Cone: hit = test::HitCone(ray, 3.0, 8.0); break;
    case Shape::Torus: hit = test::HitTorus(ray, 0.6, 2.0); break;
    case Shape::Flat: hit = test::SurfaceHit{0.0, c.flatNormal}; break;
    }
    ASSERT_TRUE(hit) << "the pixel's ray misses the surface the probe names";

    Vec3 normal = test::EyeNormal(ray, hit->normal);
    // Two-sided lighting lights a face GL calls back from its other side,
    // with the back material (the church's is the front's).
    if (c.face == Face::Back)
        normal = {-normal[0], -normal[1], -normal[2]};
    const Rgb expected = test::LitColour(c.material, normal);
    const Rgb seen = target.Pixel(p.x, p.y);
    EXPECT_LE(test::ChannelDistance(seen, expected), c.tolerance)
        << "seen " << seen << ", lighting gives " << expected << " at pixel (" << p.x << ", " << p.y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SurfaceColour,
    ::testing::Values(
        SurfaceCase{"ConeOf61", {{kExample61, 0}, {kExample61, 0}}, Cone61, {0.9375, -1.624, 3.0}, Shape::Cone, {},
                    Face::Front, kConeAndSphere61Red},
        SurfaceCase{"SphereOf61", {{kExample61, 0}, {kExample61, 0}}, test::Moved(-1, 0, -5),
                    SpherePoint(2.0, {-0.8, 0.3, 0.52}), Shape::Sphere, {}, Face::Front, kConeAndSphere61Green},
        SurfaceCase{"RedTorusOf62DepthTested", {{kExample62, 0}, {kExample62, 0}}, test::Moved(-4.5f, 0, 0),
                    TorusPoint(90, 50), Shape::Torus, {}, Face::Front, kShinyRedTorus},
        SurfaceCase{"RedTorusOf62Untested", {{kExample62, 0}, {kExample62, 0}}, test::Moved(4.5f, 0, 0),
                    TorusPoint(90, 50), Shape::Torus, {}, Face::Front, kShinyRedTorus},
        SurfaceCase{"RedTorusOf62Turned", {{kExample62, 0, 40.0f}, {kExample62, 0, 40.0f}},
                    test::Moved(-4.5f, 0, 0, 40.0f), TorusPoint(90, 60), Shape::Torus, {}, Face::Front,
                    kShinyRedTorus},
        SurfaceCase{"BlueTorusOf62", {{kExample62, 0}, {kExample62, 0}}, BlueTorusLeftPair, TorusPoint(90, -40),
                    Shape::Torus, {}, Face::Front, kShinyBlueTorus},
        SurfaceCase{"RedTorusOf63", {{kExample63, 0}, {kExample63, 0}}, test::Moved(-4.5f, 0, 0),
                    TorusPoint(120, 30), Shape::Torus, {}, Face::Front, kShinyRedTorus},
        SurfaceCase{"LeftCubeTopOf64", {{kExample64, 0}, {kExample64, 0}}, Cube64(-8), {0.5, -0.5, 3}, Shape::Flat,
                    {0, 0, 1}, Face::Front, kCubeOutside},
        SurfaceCase{"LeftCubeSideOf64", {{kExample64, 0}, {kExample64, 0}}, Cube64(-8), {3, 0.5, 0.5}, Shape::Flat,
                    {1, 0, 0}, Face::Front, kCubeOutside},
        SurfaceCase{"RightCubeInsideOf64", {{kExample64, 0}, {kExample64, 0}}, Cube64(8), {2, -2, -3},
                    Shape::Flat, {0, 0, -1}, Face::Back, kCubeInside},
        SurfaceCase{"SphereInTheCubeOf64", {{kExample64, 1}, {kExample64, 1}}, Cube64(8),
                    SpherePoint(1.0, {0.8, -0.1, 0.8}), Shape::Sphere, {}, Face::Front, kSphereInCube},
        SurfaceCase{"ChurchNearWallOf65", {{kExample65, 0}, {kExample65, 0}}, Church65, {2, -3, 3}, Shape::Flat,
                    {0, -1, 0}, Face::Front, kChurchWall},
        SurfaceCase{"ChurchEndWallOf65", {{kExample65, 0}, {kExample65, 0}}, Church65, {7.5, 0, 3}, Shape::Flat,
                    {1, 0, 0}, Face::Front, kChurchWall},
        SurfaceCase{"ChurchRoofOf65", {{kExample65, 0}, {kExample65, 0}}, Church65, {0, -1.5, 8.5}, Shape::Flat,
                    {0, -5.0 / std::sqrt(34.0), 3.0 / std::sqrt(34.0)}, Face::Front, kChurchRoof},
        SurfaceCase{"ChurchFarWallInsideOf65", {{kExample65, 1}, {kExample65, 1}}, Church65, {3, 3, 1.5},
                    Shape::Flat, {0, 1, 0}, Face::Back, kChurchWall},
        // glFrontFace(GL_CW): the inner side of the far wall is GL's front
        // now, lit with the outward normal, which points away from the light.
        SurfaceCase{"ChurchFarWallInsideOf65EvenClockwise", {{kExample65, 0}, {kExample65, 0}}, Church65,
                    {3, 3, 1.5}, Shape::Flat, {0, 1, 0}, Face::Front, kChurchWallBothSides, GL_CW, 2},
        // The far roof's inner side, lit with its outward normal, which faces the light.
        SurfaceCase{"ChurchFarRoofInsideOf65EvenClockwise", {{kExample65, 0}, {kExample65, 0}}, Church65,
                    {0, 1.5, 8.5}, Shape::Flat, {0, 5.0 / std::sqrt(34.0), 3.0 / std::sqrt(34.0)}, Face::Front,
                    kChurchRoofBothSides, GL_CW, 2},
        // ... and the outer side of the near walls and roof GL's back: lit
        // with the negated normal, which points away from the light too.
        SurfaceCase{"ChurchNearWallOf65OddClockwise", {{kExample65, 1}, {kExample65, 1}}, Church65, {2, -3, 3},
                    Shape::Flat, {0, -1, 0}, Face::Back, kChurchWallBothSides, GL_CW, 2},
        SurfaceCase{"ChurchEndWallOf65OddClockwise", {{kExample65, 1}, {kExample65, 1}}, Church65, {7.5, 0, 3},
                    Shape::Flat, {1, 0, 0}, Face::Back, kChurchWallBothSides, GL_CW, 2},
        SurfaceCase{"ChurchRoofOf65OddClockwise", {{kExample65, 1}, {kExample65, 1}}, Church65, {0, -1.5, 8.5},
                    Shape::Flat, {0, -5.0 / std::sqrt(34.0), 3.0 / std::sqrt(34.0)}, Face::Back,
                    kChurchRoofBothSides, GL_CW, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The equation's light (test::LitColour: directional along +z in eye space)
// is the scene's: Light1Position, directional, given under a camera that
// looks along -z, as GL holds it after the frames above.
TEST(LightOne, IsTheScenesDirectionalLightAlongTheViewAxis)
{
    EXPECT_EQ(Light1Position[3], 0.0f) << "directional";
    EXPECT_EQ(Light1Position[0], 0.0f);
    EXPECT_EQ(Light1Position[1], 0.0f);
    EXPECT_GT(Light1Position[2], 0.0f);
    HeadlessTarget target(kSize);
    ViewState state;
    for (const std::int8_t example : {kExample61, kExample65}) {
        state.ExampleId = example;
        ASSERT_TRUE(target.Draw(state, FieldValues{}));
    }
    target.Bind();
    GLfloat eye[4] = {};
    glGetLightfv(GL_LIGHT1, GL_POSITION, eye);
    EXPECT_EQ(eye[3], 0.0f);
    const float length = std::sqrt(eye[0] * eye[0] + eye[1] * eye[1] + eye[2] * eye[2]);
    ASSERT_GT(length, 0.0f);
    EXPECT_NEAR(eye[0] / length, 0.0, 1e-6);
    EXPECT_NEAR(eye[1] / length, 0.0, 1e-6);
    EXPECT_NEAR(eye[2] / length, 1.0, 1e-6);
}

// ---- edges: where a solid ends -----------------------------------------------------

struct EdgeCase {
    const char* name;
    std::vector<Step> steps;
    std::function<void()> transform;
    Vec3 inside;   // a world point just inside the outline (about 2 px)
    Vec3 outside;  // and just outside it, over the background
};
void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.name; }

class Outline : public ::testing::TestWithParam<EdgeCase> {
protected:
    HeadlessTarget target{kSize};
    ViewState state;
};

TEST_P(Outline, RunsBetweenTheProbes)
{
    const EdgeCase& c = GetParam();
    for (const Step& s : c.steps) {
        state.ExampleId = static_cast<std::int8_t>(s.example);
        ASSERT_TRUE(target.Draw(state, FieldValues{1, s.value1, 0, 0}));
    }
    const Rgb cream{255, 255, 230};
    const test::Pixel in = test::Project(target, true, c.inside[0], c.inside[1], c.inside[2], c.transform);
    const test::Pixel out = test::Project(target, true, c.outside[0], c.outside[1], c.outside[2], c.transform);
    EXPECT_NE(target.Pixel(in.x, in.y), cream) << "inside the outline at (" << in.x << ", " << in.y << ")";
    EXPECT_EQ(target.Pixel(out.x, out.y), cream) << "outside the outline at (" << out.x << ", " << out.y << ")";
}

// 0.1 scene units are about 2 px at this size; a tube radius of 0.8 in place
// of 0.6, or a ten-sided tube, moves these edges by several pixels.
INSTANTIATE_TEST_SUITE_P(
    Examples, Outline,
    ::testing::Values(
        EdgeCase{"TorusOuterRim", {{kExample63, 0}, {kExample63, 0}}, test::Moved(-4.5f, 0, 0), {2.5, 0, 0}, {2.7, 0, 0}},
        EdgeCase{"TorusTopRim", {{kExample62, 0}, {kExample62, 0}}, test::Moved(4.5f, 0, 0), {0, 2.5, 0}, {0, 2.7, 0}},
        EdgeCase{"TorusHoleRim", {{kExample62, 0}, {kExample62, 0}}, test::Moved(4.5f, 0, 0), {0, 1.5, 0}, {0, 1.3, 0}},
        EdgeCase{"TorusDiagonalRim", {{kExample62, 0}, {kExample62, 0}}, test::Moved(4.5f, 0, 0),
                 {2.5 * 0.7071, 2.5 * 0.7071, 0}, {2.7 * 0.7071, 2.7 * 0.7071, 0}},
        EdgeCase{"SphereLeftRim", {{kExample61, 0}, {kExample61, 0}}, test::Moved(-1, 0, -5), {-1.9, 0, 0}, {-2.1, 0, 0}},
        EdgeCase{"ConeBaseRim", {{kExample61, 0}, {kExample61, 0}}, Cone61, {2.9, 0, 0.05}, {3.1, 0, 0.05}},
        EdgeCase{"CubeTopEdge", {{kExample64, 0}, {kExample64, 0}}, Cube64(-8), {0, 2.9, -2.9}, {0, 3.1, -3.1}},
        EdgeCase{"ChurchSpireTip", {{kExample65, 0}, {kExample65, 0}}, Church65, {-6.5, -2, 18.5},
                 {-6.5, -2, 20.6}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalv
