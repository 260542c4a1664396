// Examples 6.1-6.3 and the title, drawn headless through DrawFrame at
// 800 x 600. Probe points are world points of the scene, projected with the
// frame's own projection and camera plus the example's transforms.
//
// An example's clear depth takes effect at the clear of the next frame, so
// each example is drawn twice unless a test is about the first frame.

#include "FramePixels.h"
#include "Probe.h"
#include "Scenes.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kalv {
namespace {

using test::FramePixels;
using test::IsBlack;
using test::IsBluish;
using test::IsGreenish;
using test::IsReddish;
using test::kCream;
using test::Project;

enum class Seen { Red, Green, Blue, Cream };

const char* Name(Seen s)
{
    switch (s) {
    case Seen::Red: return "red";
    case Seen::Green: return "green";
    case Seen::Blue: return "blue";
    case Seen::Cream: return "cream (nothing)";
    }
    return "?";
}

// Lit surfaces only need their hue told apart; the background is exact.
bool Matches(const Rgb& c, Seen s)
{
    switch (s) {
    case Seen::Red: return IsReddish(c);
    case Seen::Green: return IsGreenish(c);
    case Seen::Blue: return IsBluish(c);
    case Seen::Cream: return c == kCream;
    }
    return false;
}

struct Probe {
    double x, y, z;  // in the coordinates of the example's own transforms
    Seen expected;
};

class DepthExamplesTest : public ::testing::Test {
protected:
    void Draw(std::int8_t example, std::int32_t value1, int frames = 2)
    {
        state.ExampleId = example;
        FieldValues fields;
        fields.value1 = value1;
        for (int i = 0; i < frames; ++i)
            ASSERT_TRUE(target->Draw(state, fields));
    }

    void Rotate(float angle, float ax, float ay, float az)
    {
        state.RotAngle = angle;
        state.RotAxis[0] = ax;
        state.RotAxis[1] = ay;
        state.RotAxis[2] = az;
    }

    void ExpectProbes(const std::vector<Probe>& probes, const std::function<void()>& transforms,
                      const std::string& what)
    {
        for (const Probe& p : probes) {
            const test::Pixel at = Project(*target, state.Perspective, p.x, p.y, p.z, transforms);
            const Rgb seen = target->Pixel(at.x, at.y);
            EXPECT_TRUE(Matches(seen, p.expected))
                << what << ": at (" << p.x << ", " << p.y << ", " << p.z << ") expected " << Name(p.expected)
                << ", saw " << seen;
        }
    }

    // Black pixels of the title's line, and pixels there that are neither
    // black nor background (tinted text).
    std::pair<int, int> TitleInk()
    {
        const test::Pixel at = Project(*target, state.Perspective, -4, 10, 0);
        const FramePixels frame(*target);
        const int x0 = at.x - 2, x1 = at.x + 260, y0 = at.y - 6, y1 = at.y + 20;
        return {frame.Count(IsBlack, x0, y0, x1, y1),
                frame.Count([](const Rgb& c) { return !IsBlack(c) && c != kCream; }, x0, y0, x1, y1)};
    }

    // A new context: nothing left over from an earlier case.
    void Fresh(ClientSize size = {800, 600})
    {
        target.reset();
        target = std::make_unique<HeadlessTarget>(size);
        state = ViewState{};
    }

    std::unique_ptr<HeadlessTarget> target = std::make_unique<HeadlessTarget>(ClientSize{800, 600});
    ViewState state;
};

// ---- the title ---------------------------------------------------------------

TEST_F(DepthExamplesTest, TitleIsBlackWhateverTheExampleLeftSet)
{
    struct Case {
        std::int8_t example;
        bool onlyTitle;
    };
    // 7 is no example: like 0 before the first choice, only the title shows.
    for (Case c : {Case{0, true}, Case{7, true}, Case{1, false}, Case{2, false}, Case{3, false}})
        for (bool perspective : {true, false}) {
            SCOPED_TRACE("example " + std::to_string(c.example) + (perspective ? ", perspective" : ", parallel"));
            state.Perspective = perspective;
            // The second frame starts with the lighting the first one left on.
            Draw(c.example, 0);
            const auto [black, tinted] = TitleInk();
            EXPECT_GT(black, 300);
            EXPECT_EQ(tinted, 0);
            if (c.onlyTitle) {
                const FramePixels frame(*target);
                EXPECT_EQ(frame.Count([](const Rgb& p) { return p != kCream; }), black) << "more than the title";
            }
        }
}

// ---- what each example leaves set --------------------------------------------

TEST_F(DepthExamplesTest, EachExampleLeavesTheStateItSetsAndKeepsTheRest)
{
    struct Case {
        const char* name;
        std::int8_t example;
        std::int32_t value1;
        bool depthTest;
        GLfloat clearDepth;  // 0.5 is what was there before
        bool shinyFront;     // 6.2/6.3: white highlight, front only
        GLfloat diffuseGreen;  // green channel of ambient and diffuse, both faces
    };
    const Case cases[] = {
        {"6.1 even", 1, 0, true, 0.5f, false, 1.0f},
        {"6.1 odd", 1, 1, false, 0.5f, false, 1.0f},
        {"6.1 negative odd", 1, -3, false, 0.5f, false, 1.0f},
        {"6.1 negative even", 1, -4, true, 0.5f, false, 1.0f},
        {"6.2", 2, 1, false, 1.0f, true, 0.3f},
        {"6.3 at 5", 3, 5, true, 0.9805f, true, 0.3f},
        {"6.3 clamped above", 3, 300, true, 1.0f, true, 0.3f},
        {"6.3 clamped below", 3, -10000, true, 0.0f, true, 0.3f},
    };
    const GLfloat odd[4] = {0.1f, 0.2f, 0.3f, 1.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh({200, 150});
        target->Context().MakeCurrent();
        // State no example of these sets: it must come through untouched.
        glClearDepth(0.5);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        glMaterialfv(GL_BACK, GL_SPECULAR, odd);
        glMaterialf(GL_BACK, GL_SHININESS, 7.0f);
        glEnable(GL_DEPTH_TEST);
        Draw(c.example, c.value1, 1);

        EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), c.depthTest ? GL_TRUE : GL_FALSE);
        GLfloat clearDepth = -1;
        glGetFloatv(GL_DEPTH_CLEAR_VALUE, &clearDepth);
        EXPECT_NEAR(clearDepth, c.clearDepth, 1e-6);
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
        EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
        EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
        GLint cullFace = 0;
        glGetIntegerv(GL_CULL_FACE_MODE, &cullFace);
        EXPECT_EQ(cullFace, GL_FRONT);

        GLfloat frontSpecular[4], backSpecular[4], frontShine, backShine, frontDiffuse[4], backAmbient[4];
        glGetMaterialfv(GL_FRONT, GL_SPECULAR, frontSpecular);
        glGetMaterialfv(GL_BACK, GL_SPECULAR, backSpecular);
        glGetMaterialfv(GL_FRONT, GL_SHININESS, &frontShine);
        glGetMaterialfv(GL_BACK, GL_SHININESS, &backShine);
        glGetMaterialfv(GL_FRONT, GL_DIFFUSE, frontDiffuse);
        glGetMaterialfv(GL_BACK, GL_AMBIENT, backAmbient);
        EXPECT_EQ(frontDiffuse[1], c.diffuseGreen);
        EXPECT_EQ(backAmbient[1], c.diffuseGreen);
        if (c.shinyFront) {
            EXPECT_EQ(frontSpecular[0], 1.0f);
            EXPECT_EQ(frontShine, 128.0f);
            EXPECT_EQ(backSpecular[0], odd[0]) << "the back's highlight is not touched";
            EXPECT_EQ(backShine, 7.0f);
        } else {
            EXPECT_EQ(frontSpecular[0], 0.0f);
            EXPECT_EQ(backSpecular[0], 0.0f);
            EXPECT_EQ(frontShine, 0.0f);
            EXPECT_EQ(backShine, 0.0f);
        }
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

// ---- 6.1 ---------------------------------------------------------------------

// Seen from the camera the sphere's centre lies behind the cone: with the
// depth test (Value1 even) the cone's red shows there, without it the
// sphere, drawn last, shows green. Negative values have their magnitude's
// parity.
TEST_F(DepthExamplesTest, ConeOrSphereInFrontByParityOfValue1)
{
    struct Case {
        std::int32_t value1;
        bool even;
    };
    const Case cases[] = {{0, true},  {2, true},   {-2, true},       {1, false},       {-1, false},
                          {3, false}, {-7, false}, {INT_MAX, false}, {INT_MIN, true}};
    for (bool perspective : {true, false})
        for (Case c : cases) {
            SCOPED_TRACE("Value1 " + std::to_string(c.value1) + (perspective ? ", perspective" : ", parallel"));
            state.Perspective = perspective;
            Draw(kExample61, c.value1);
            ExpectProbes({{-1, 0, -5, c.even ? Seen::Red : Seen::Green},  // sphere centre, behind the cone
                          {1, 0, 1.118, Seen::Red},                     // cone surface, nothing behind
                          {-2.6, 0, -3.8, Seen::Green}},                // sphere surface beside the cone
                         {}, "cone and sphere");
        }
}

// ---- 6.2 ---------------------------------------------------------------------

// Turned 45 degrees about x, the rings of a pair cross twice: at the upper
// crossing the red ring passes in front of the blue one, at the lower one
// behind it. The points are the ring centrelines at the crossings, in the
// pair's coordinates before the turn.
TEST_F(DepthExamplesTest, LeftPairInterlocksRightPairBlueCoversRed)
{
    const Probe upper{-1.4, 1.428, 0, Seen::Red};   // red ring, nearer than blue here
    const Probe lower{-1.4, 0, 1.428, Seen::Blue};  // blue ring, nearer than red here
    struct Case {
        const char* name;
        float pairX;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"left pair, depth test on", -4.5f, {upper, lower}},
        {"right pair, depth test off", 4.5f, {{upper.x, upper.y, upper.z, Seen::Blue}, lower}},
    };
    Rotate(45, 1, 0, 0);
    for (bool perspective : {true, false})
        for (std::int32_t value1 : {0, 1}) {  // 6.2 does not look at Value1
            state.Perspective = perspective;
            Draw(kExample62, value1);
            for (const Case& c : cases)
                ExpectProbes(c.probes,
                             [&] {
                                 glTranslatef(c.pairX, 0, 0);
                                 glRotatef(45, 1, 0, 0);
                             },
                             std::string(c.name) + (perspective ? ", perspective" : ", parallel") +
                                 ", Value1 " + std::to_string(value1));
        }
}

// ---- 6.3 ---------------------------------------------------------------------

// Points of the pair in DrawTori's coordinates, 0.4 off the rings' centre
// lines across the line of sight: the tubes' fronts facing the viewer carry
// a white highlight, these slopes do not.
const std::vector<Probe> kFacingPair = {
    {2.4, 0, 0, Seen::Red}, {0, 2.4, 0, Seen::Red}, {0, -2.4, 0, Seen::Red}, {-2.8, 0.4, 2, Seen::Blue}};

std::vector<Probe> Gone(std::vector<Probe> probes)
{
    for (Probe& p : probes)
        p.expected = Seen::Cream;
    return probes;
}

// The clear depth d = Value1 * 0.0001 + 0.98 cuts whatever lies at window
// depth d or farther. In perspective the unrotated pair spans window depths
// of about 0.9732 to 0.9791; in the parallel view (eye distance - 1) / 99,
// about 0.27 to 0.32, so values near 0.98 cut nothing there.
TEST_F(DepthExamplesTest, ClearDepthCutsThePairWhereItLiesFarther)
{
    // Turned 270 degrees about y, the pair swings behind the origin: the
    // blue ring lies 5.3 to 9.3 units behind it, the red one's near side
    // 2.5 units (the perspective cut at 0.98 is 3.56 units behind).
    const std::vector<Probe> swungBack = {{2, 0, 0.4, Seen::Red}, {-4.214, 0, 1.414, Seen::Blue}};
    const std::vector<Probe> swungBackCut = {{2, 0, 0.4, Seen::Red}, {-4.214, 0, 1.414, Seen::Cream}};
    struct Case {
        const char* name;
        bool perspective;
        std::int32_t value1;
        float angle;  // about y
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"perspective, 0: whole", true, 0, 0, kFacingPair},
        {"perspective, 5: whole", true, 5, 0, kFacingPair},
        {"perspective, -68: gone", true, -68, 0, Gone(kFacingPair)},
        {"perspective, -100: gone", true, -100, 0, Gone(kFacingPair)},
        {"parallel, 0: whole", false, 0, 0, kFacingPair},
        {"parallel, -68: whole", false, -68, 0, kFacingPair},
        {"below zero clamps to 0, cutting all (perspective)", true, -10000, 0, Gone(kFacingPair)},
        {"below zero clamps to 0, cutting all (parallel)", false, -10000, 0, Gone(kFacingPair)},
        {"perspective, 0, swung back: blue cut", true, 0, 270, swungBackCut},
        {"parallel, 0, swung back: nothing cut", false, 0, 270, swungBack},
        {"perspective, 200 (1.0): ordinary depth test", true, 200, 270, swungBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.Perspective = c.perspective;
        Rotate(c.angle, 0, c.angle != 0 ? 1 : 0, 0);
        Draw(kExample63, c.value1);
        ExpectProbes(c.probes,
                     [&] {
                         glRotatef(c.angle, 0, 1, 0);
                         glTranslatef(-4.5f, 0, 0);
                     },
                     c.name);
    }
}

// All text lies in the plane z = 0, at window depth 0.97643 in perspective.
// Once a frame has left d at 0.9764 or less (Value1 <= -36), the next
// frame's depth buffer rejects every glyph, the title included.
TEST_F(DepthExamplesTest, TextVanishesFromTheFrameAfterValue1ReachesMinus36)
{
    struct Case {
        const char* name;
        bool perspective;
        std::vector<std::int32_t> frames;  // Value1 of each frame drawn
        bool textInLastFrame;
    };
    const Case cases[] = {
        {"-35 keeps the text", true, {0, -35, -35}, true},
        {"first frame at -36 still clears to 0.98", true, {0, -36}, true},
        {"second frame at -36", true, {0, -36, -36}, false},
        {"far below", true, {-500, -500}, false},
        {"back at 0: first frame still clears to 0.9764", true, {-36, -36, 0}, false},
        {"back at 0: second frame", true, {-36, -36, 0, 0}, true},
        {"parallel view keeps its text at -36", false, {-36, -36}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        state.Perspective = c.perspective;
        for (std::int32_t value1 : c.frames)
            Draw(kExample63, value1, 1);
        const int black = FramePixels(*target).Count(IsBlack);
        if (c.textInLastFrame)
            EXPECT_GT(black, 2000);
        else
            EXPECT_EQ(black, 0);
    }
}

TEST(ClearDepthText, FourDecimalsWithTheLocaleSeparatorOnly)
{
    struct Case {
        QLocale locale;
        std::int32_t value1;
        std::string expected;
    };
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), 0, "0,9800"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 5, "0.9805"},
        {QLocale::c(), 200, "1.0000"},
        {QLocale(QLocale::German, QLocale::Germany), -10000, "-0,0200"},
        // Exactly zero in decimal, a hair below it in binary.
        {QLocale(QLocale::German, QLocale::Germany), -9800, "0,0000"},
        // No group separators, however large.
        {QLocale(QLocale::German, QLocale::Germany), INT_MAX, "214749,3447"},
        {QLocale(QLocale::English, QLocale::UnitedStates), INT_MAX, "214749.3447"},
        // Locales whose own digits or minus sign the code page lacks.
        {QLocale(QLocale::Swedish, QLocale::Sweden), -10000, "-0,0200"},
        {QLocale(QLocale::Arabic, QLocale::Egypt), 5, "0.9805"},
        {QLocale(QLocale::Persian, QLocale::Iran), 5, "0.9805"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatClearDepth(ClearDepthFor(c.value1), c.locale), c.expected)
            << c.locale.name().toStdString() << ", Value1 " << c.value1;
}

// ---- carry-over --------------------------------------------------------------

// 6.1 sets no clear depth: after 6.3 it goes on clearing to 0.98, so in
// perspective the cone stays whole while only the sphere's cap nearer than
// z = -3.56 remains. 6.2 sets 1.0 again; the parallel view cuts nothing.
TEST_F(DepthExamplesTest, ConeAndSphereKeepTheClearDepthOfTheExampleBefore)
{
    struct Case {
        const char* name;
        std::vector<std::int8_t> before;
        bool perspective;
        Seen sphereRim;
    };
    const Case cases[] = {
        {"fresh", {}, true, Seen::Green},
        {"after 6.3", {kExample63}, true, Seen::Cream},
        {"after 6.3, parallel", {kExample63}, false, Seen::Green},
        {"after 6.3 then 6.2", {kExample63, kExample62}, true, Seen::Green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        state.Perspective = c.perspective;
        for (std::int8_t example : c.before)
            Draw(example, 0);
        Draw(kExample61, 0, 3);  // and it keeps doing so
        ExpectProbes({{0, -2, 2.25, Seen::Red},        // the cone's front
                      {-2.2, 0, -3.4, Seen::Green},    // the sphere's cap beside the cone
                      {-2.8, 0, -4.13, c.sphereRim}},  // the sphere beyond the cut
                     {}, c.name);
    }
}

// ---- text lines at the bottom --------------------------------------------------

// 6.2's line at y = -15 lies below the perspective view (half-height 13.99
// at z = 0, whatever the size); the parallel view shows it only when its
// half-height 20 * H / W exceeds 15.
TEST_F(DepthExamplesTest, LineAtMinus15ShowsOnlyWhereTheViewReachesIt)
{
    struct Case {
        bool perspective;
        ClientSize size;
        bool shown;
    };
    const Case cases[] = {
        {true, {800, 600}, false}, {true, {600, 800}, false}, {false, {800, 560}, false},
        {false, {800, 640}, true}, {false, {600, 800}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.perspective ? "perspective " : "parallel ") + std::to_string(c.size.width) +
                     "x" + std::to_string(c.size.height));
        target->Resize(c.size);
        state.Perspective = c.perspective;
        Draw(kExample62, 0);
        // Everything below the lines at -10, which show in all these views.
        const int top = Project(*target, c.perspective, 0, -12.5, 0).y;
        const FramePixels frame(*target);
        const int ink = frame.Count(IsBlack, 0, 0, frame.Width(), top);
        if (c.shown)
            EXPECT_GT(ink, 200);
        else
            EXPECT_EQ(ink, 0);
        EXPECT_GT(frame.Count(IsBlack, 0, top, frame.Width(), frame.Height()), 1000) << "the other lines";
    }
}

}  // namespace
}  // namespace kalv
