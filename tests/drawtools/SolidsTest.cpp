// Box, roof and church, checked from the triangles GL actually emits for
// them (feedback mode), not from the code that issues the vertices.

#include "Colors.h"
#include "DrawTools.h"
#include "Feedback.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <functional>
#include <string>

namespace kalv {
namespace {

using test::Cross;
using test::Dot;
using test::FedTriangle;
using test::RecordTriangles;
using test::Vec3;

constexpr double kArea = 1e-6;     // below this a triangle is degenerate and draws nothing
constexpr double kCoord = 1e-3;    // feedback round trip through window coordinates
constexpr double kNormal = 0.02;   // normals recovered from lit float colours

bool Drawn(const FedTriangle& t) { return std::sqrt(Dot(t.Normal(), t.Normal())) > kArea; }

// The axis direction a face of these solids is lit with: the base and box
// faces point along their geometric normal; a slope or end points along the
// one horizontal axis its plane is tilted towards.
Vec3 AxisNormalOf(Vec3 g)
{
    const double eps = 1e-6 * std::sqrt(Dot(g, g));
    if (std::abs(g.x) <= eps && std::abs(g.y) <= eps)
        return {0, 0, g.z > 0 ? 1.0 : -1.0};
    if (std::abs(g.x) > std::abs(g.y))
        return {g.x > 0 ? 1.0 : -1.0, 0, 0};
    return {0, g.y > 0 ? 1.0 : -1.0, 0};
}

double SignedVolume(const std::vector<FedTriangle>& triangles)
{
    double sixfold = 0;
    for (const FedTriangle& t : triangles)
        sixfold += Dot(t.v[0].position, Cross(t.v[1].position, t.v[2].position));
    return sixfold / 6.0;
}

struct Extent {
    Vec3 min{1e9, 1e9, 1e9}, max{-1e9, -1e9, -1e9};
};

Extent ExtentOf(const std::vector<FedTriangle>& triangles, const std::function<Vec3(Vec3)>& map = {})
{
    Extent e;
    for (const FedTriangle& t : triangles)
        for (const auto& v : t.v) {
            const Vec3 p = map ? map(v.position) : v.position;
            e.min = {std::min(e.min.x, p.x), std::min(e.min.y, p.y), std::min(e.min.z, p.z)};
            e.max = {std::max(e.max.x, p.x), std::max(e.max.y, p.y), std::max(e.max.z, p.z)};
        }
    return e;
}

void ExpectNear(Vec3 actual, Vec3 expected, double tolerance, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class SolidsTest : public ::testing::Test {
protected:
    // Directional lights along the three axes, one colour channel each, so
    // that a vertex's lit colour is the positive part of its normal.
    void LightAlongAxes(double sign)
    {
        target.Context().MakeCurrent();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const GLfloat none[4] = {0, 0, 0, 1};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
        glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 0.0f);  // the front colour for every face
        const GLenum lights[3] = {GL_LIGHT0, GL_LIGHT2, GL_LIGHT3};
        for (int axis = 0; axis < 3; ++axis) {
            GLfloat colour[4] = {0, 0, 0, 1};
            colour[axis] = 1;
            GLfloat direction[4] = {0, 0, 0, 0};
            direction[axis] = static_cast<GLfloat>(sign);
            glLightfv(lights[axis], GL_AMBIENT, none);
            glLightfv(lights[axis], GL_DIFFUSE, colour);
            glLightfv(lights[axis], GL_SPECULAR, none);
            glLightfv(lights[axis], GL_POSITION, direction);
            glEnable(lights[axis]);
        }
        const GLfloat white[4] = {1, 1, 1, 1};
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, none);
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
        glEnable(GL_LIGHTING);
        glEnable(GL_NORMALIZE);  // the recording scales the geometry down
    }

    // Triangles with each vertex's normal as GL lit it (two recordings, lit
    // from the positive and from the negative axes).
    struct Solid {
        std::vector<FedTriangle> triangles;
        std::vector<std::array<Vec3, 3>> normals;
    };
    Solid Record(const std::function<void()>& draw)
    {
        LightAlongAxes(+1);
        Solid solid{RecordTriangles(target, draw), {}};
        LightAlongAxes(-1);
        const auto opposite = RecordTriangles(target, draw);
        EXPECT_EQ(opposite.size(), solid.triangles.size());
        for (std::size_t i = 0; i < solid.triangles.size() && i < opposite.size(); ++i) {
            std::array<Vec3, 3> n;
            for (int k = 0; k < 3; ++k) {
                const auto& plus = solid.triangles[i].v[k].colour;
                const auto& minus = opposite[i].v[k].colour;
                n[k] = {plus[0] - minus[0], plus[1] - minus[1], plus[2] - minus[2]};
            }
            solid.normals.push_back(n);
        }
        return solid;
    }

    HeadlessTarget target{ClientSize{64, 64}};
};

// ---- winding, normals, size -------------------------------------------------

struct SolidCase {
    const char* name;
    std::function<void()> draw;
    double volume;
    Vec3 min, max;
};
void PrintTo(const SolidCase& c, std::ostream* out) { *out << c.name; }

class ClosedSolids : public SolidsTest, public ::testing::WithParamInterface<SolidCase> {};

TEST_P(ClosedSolids, EveryFaceIsCounterClockwiseFromOutsideWithItsAxisNormal)
{
    const SolidCase& c = GetParam();
    const Solid solid = Record(c.draw);
    ASSERT_FALSE(solid.triangles.empty());

    // The mean of all emitted vertices lies strictly inside a convex solid.
    Vec3 inside;
    for (const FedTriangle& t : solid.triangles)
        for (const auto& v : t.v)
            inside = inside + (1.0 / (3.0 * solid.triangles.size())) * v.position;

    for (std::size_t i = 0; i < solid.triangles.size(); ++i) {
        const FedTriangle& t = solid.triangles[i];
        if (!Drawn(t))
            continue;
        // Counter-clockwise seen from outside: the right-hand normal of the
        // vertex order points away from the inside.
        EXPECT_GT(Dot(t.Normal(), t.Centroid() - inside), 0.0)
            << "triangle " << i << " at " << t.Centroid() << " is wound inwards";
        const Vec3 axis = AxisNormalOf(t.Normal());
        for (int k = 0; k < 3; ++k)
            ExpectNear(solid.normals[i][k], axis, kNormal, "normal of triangle " + std::to_string(i));
    }

    // A closed, outward-wound surface encloses its volume with a positive sign.
    EXPECT_NEAR(SignedVolume(solid.triangles), c.volume, 1e-3 * c.volume);
    const Extent e = ExtentOf(solid.triangles);
    ExpectNear(e.min, c.min, kCoord, "lowest corner");
    ExpectNear(e.max, c.max, kCoord, "highest corner");
}

// Footprint centred at (1, 2), 4 wide (x), 5 deep (y), from z = 3 up by 6.
// A roof's volume is d h (w / 2 - (a + b) / 6), whatever its ridge offset.
INSTANTIATE_TEST_SUITE_P(
    BoxAndRoofs, ClosedSolids,
    ::testing::Values(
        SolidCase{"BoxAsPolygons", [] { DrawBox(GL_POLYGON, 1, 2, 3, 4, 5, 6); }, 120, {-1, -0.5, 3}, {3, 4.5, 9}},
        SolidCase{"BoxAsQuads", [] { DrawBox(GL_QUADS, 1, 2, 3, 4, 5, 6); }, 120, {-1, -0.5, 3}, {3, 4.5, 9}},
        SolidCase{"GableRoof", [] { DrawRoof(GL_POLYGON, 1, 2, 3, 4, 5, 6, 0, 0, 0); }, 60, {-1, -0.5, 3}, {3, 4.5, 9}},
        SolidCase{"HipRoof", [] { DrawRoof(GL_POLYGON, 1, 2, 3, 4, 5, 6, 1, 0.5, 0); }, 52.5, {-1, -0.5, 3}, {3, 4.5, 9}},
        SolidCase{"HipRoofWithRidgeOffset", [] { DrawRoof(GL_POLYGON, 1, 2, 3, 4, 5, 6, 1, 1, 1.5); }, 50,
                  {-1, -0.5, 3}, {3, 4.5, 9}},
        SolidCase{"Pyramid", [] { DrawRoof(GL_POLYGON, 1, 2, 3, 4, 5, 6, 2, 2, 0); }, 40, {-1, -0.5, 3}, {3, 4.5, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SolidsTest, PyramidSlopesMeetInOneApex)
{
    const Solid solid = Record([] { DrawRoof(GL_POLYGON, 1, 2, 3, 4, 5, 6, 2, 2, 0); });
    int apexCorners = 0;
    for (const FedTriangle& t : solid.triangles)
        for (const auto& v : t.v)
            if (v.position.z > 9 - kCoord) {
                ExpectNear(v.position, {1, 2, 9}, kCoord, "apex");
                ++apexCorners;
            }
    EXPECT_GT(apexCorners, 0);
}

// ---- GL_QUADS roofs -----------------------------------------------------------

struct QuadRoofCase {
    const char* name;
    float a, b;
};
void PrintTo(const QuadRoofCase& c, std::ostream* out) { *out << c.name; }

class QuadRoofs : public SolidsTest, public ::testing::WithParamInterface<QuadRoofCase> {};

TEST_P(QuadRoofs, TriangularEndsDrawNothingTheRestStaysOutward)
{
    const QuadRoofCase& c = GetParam();
    auto roof = [&](GLenum mode) {
        return Record([&, mode] { DrawRoof(mode, 1, 2, 3, 4, 5, 6, c.a, c.b, 0); }).triangles;
    };
    auto facing = [](const std::vector<FedTriangle>& triangles, Vec3 axis) {
        int n = 0;
        for (const FedTriangle& t : triangles) {
            const Vec3 a = AxisNormalOf(t.Normal());
            n += Drawn(t) && Dot(a, axis) > 0.5;
        }
        return n;
    };

    const auto polygons = roof(GL_POLYGON);
    const auto quads = roof(GL_QUADS);
    // The ends are the only faces tilted towards x.
    EXPECT_GT(facing(polygons, {-1, 0, 0}), 0);
    EXPECT_GT(facing(polygons, {1, 0, 0}), 0);
    EXPECT_EQ(facing(quads, {-1, 0, 0}), 0);
    EXPECT_EQ(facing(quads, {1, 0, 0}), 0);
    // Base and both slopes still draw, wound as with polygons.
    for (Vec3 axis : {Vec3{0, 0, -1}, Vec3{0, -1, 0}, Vec3{0, 1, 0}})
        EXPECT_EQ(facing(quads, axis), facing(polygons, axis)) << axis;
}

INSTANTIATE_TEST_SUITE_P(Roofs, QuadRoofs,
                         ::testing::Values(QuadRoofCase{"Gable", 0, 0}, QuadRoofCase{"Hip", 1, 0.5f},
                                           QuadRoofCase{"Pyramid", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what the routines leave alone --------------------------------------------

struct GlSnapshot {
    std::array<GLfloat, 16> modelview{}, projection{};
    std::array<GLfloat, 4> colour{};
    std::array<std::array<GLfloat, 4>, 8> material{};
    std::array<GLfloat, 2> shininess{};
    GLint matrixMode = 0, modelviewDepth = 0;

    static GlSnapshot Take()
    {
        GlSnapshot s;
        glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview.data());
        glGetFloatv(GL_PROJECTION_MATRIX, s.projection.data());
        glGetFloatv(GL_CURRENT_COLOR, s.colour.data());
        int k = 0;
        for (GLenum face : {GL_FRONT, GL_BACK}) {
            for (GLenum p : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION})
                glGetMaterialfv(face, p, s.material[k++].data());
            glGetMaterialfv(face, GL_SHININESS, &s.shininess[face == GL_FRONT ? 0 : 1]);
        }
        glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelviewDepth);
        return s;
    }
    bool operator==(const GlSnapshot& o) const
    {
        return modelview == o.modelview && projection == o.projection && colour == o.colour &&
               material == o.material && shininess == o.shininess && matrixMode == o.matrixMode &&
               modelviewDepth == o.modelviewDepth;
    }
};

TEST_F(SolidsTest, NeitherRoutineTouchesMatrixMaterialOrColour)
{
    const std::pair<const char*, std::function<void()>> routines[] = {
        {"box", [] { DrawBox(GL_POLYGON, 1, 2, 3, 4, 5, 6); }},
        {"gable roof", [] { DrawRoof(GL_POLYGON, 1, 2, 3, 4, 5, 6, 0, 0, 0); }},
        {"pyramid as quads", [] { DrawRoof(GL_QUADS, 1, 2, 3, 4, 5, 6, 2, 2, 0); }},
    };
    target.Context().MakeCurrent();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(1, 2, 3);
    glRotatef(30, 0, 1, 0);
    glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
    const GLfloat odd[4] = {0.11f, 0.22f, 0.33f, 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, odd);
    glMaterialf(GL_BACK, GL_SHININESS, 7);
    for (const auto& [name, draw] : routines) {
        const GlSnapshot before = GlSnapshot::Take();
        draw();
        EXPECT_TRUE(GlSnapshot::Take() == before) << name;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << name;
    }
}

// ---- the church ------------------------------------------------------------------

// DrawChurch turns its model (z up) upright: model z is world y, model y is
// world -z. This undoes the turn for comparing with the model's numbers.
Vec3 ModelOf(Vec3 world) { return {world.x, -world.z, world.y}; }

TEST_F(SolidsTest, ChurchHasItsDimensionsAndStandsUpright)
{
    const Solid church = Record([] { DrawChurch(GL_POLYGON); });
    const Extent e = ExtentOf(church.triangles, ModelOf);
    ExpectNear(e.min, {-7.75, -3.25, 0}, kCoord, "church, lowest corner");
    ExpectNear(e.max, {7.5, 3.25, 20}, kCoord, "church, highest corner");

    // Nave 15 x 6 x 6, two 2.5 x 2.5 x 8 towers, a hip roof 5 high with insets
    // 3 and two pyramids 12 high: 540 + 100 + 195 + 50. Every part is closed
    // and outward, so the overlapping parts simply add up.
    EXPECT_NEAR(SignedVolume(church.triangles), 885.0, 0.5);
}

TEST_F(SolidsTest, ChurchWallsAreGreyAndRoofsRed)
{
    // Ambient light only: each vertex shows its material's ambient colour.
    target.Context().MakeCurrent();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLfloat none[4] = {0, 0, 0, 1}, white[4] = {1, 1, 1, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glLightfv(GL_LIGHT1, GL_AMBIENT, white);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, none);
    glLightfv(GL_LIGHT1, GL_SPECULAR, none);
    glEnable(GL_LIGHT1);
    glEnable(GL_LIGHTING);

    const auto triangles = RecordTriangles(target, [] { DrawChurch(GL_POLYGON); });
    int walls = 0, roofs = 0;
    for (const FedTriangle& t : triangles) {
        if (!Drawn(t))
            continue;
        // Slopes are the tilted faces; a roof's base is the only face that
        // looks down from above the ground.
        const Vec3 g = t.Normal();
        const Vec3 axis = AxisNormalOf(g);
        const bool tilted = std::abs(Dot(g, axis)) < 0.999 * std::sqrt(Dot(g, g));
        const Vec3 down{0, 0, -1};
        const Vec3 modelAxis = AxisNormalOf(ModelOf(g));
        const bool roofBase = Dot(modelAxis, down) > 0.5 && ModelOf(t.Centroid()).z > kCoord;
        const bool roof = tilted || roofBase;
        (roof ? roofs : walls) += 1;
        const Vec4& expected = roof ? RoofRed : WallGrey;
        for (const auto& v : t.v)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(v.colour[c], expected[c], 1e-3)
                    << (roof ? "roof" : "wall") << " triangle at " << ModelOf(t.Centroid());
    }
    EXPECT_GT(walls, 0);
    EXPECT_GT(roofs, 0);
}

TEST_F(SolidsTest, ChurchLeavesItsTurnAndTheRoofColours)
{
    target.Context().MakeCurrent();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, -5, 10);
    const GLfloat shiny[4] = {0.7f, 0.7f, 0.7f, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, shiny);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 42);

    DrawChurch(GL_POLYGON);

    GLfloat left[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, left);
    glLoadIdentity();
    glTranslatef(0, -5, 10);
    glRotatef(-90, 1, 0, 0);
    GLfloat expected[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, expected);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(left[i], expected[i], 1e-6) << "matrix element " << i;

    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    for (int c = 0; c < 3; ++c)
        EXPECT_FLOAT_EQ(colour[c], RoofRed[c]);
    for (GLenum face : {GL_FRONT, GL_BACK}) {
        GLfloat ambient[4], diffuse[4], specular[4], shininess = 0;
        glGetMaterialfv(face, GL_AMBIENT, ambient);
        glGetMaterialfv(face, GL_DIFFUSE, diffuse);
        glGetMaterialfv(face, GL_SPECULAR, specular);
        glGetMaterialfv(face, GL_SHININESS, &shininess);
        for (int c = 0; c < 4; ++c) {
            EXPECT_FLOAT_EQ(ambient[c], RoofRed[c]);
            EXPECT_FLOAT_EQ(diffuse[c], RoofRed[c]);
            EXPECT_FLOAT_EQ(specular[c], shiny[c]) << "specular is the caller's";
        }
        EXPECT_FLOAT_EQ(shininess, 42);
    }
}

}  // namespace
}  // namespace kalv
