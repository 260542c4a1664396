// The pixel history of a frame with a 16-bit depth buffer against that
// frame's own picture and buffer: where two quads fight for the pixels,
// the history's final colour is the picture's and its depths are the
// integers the 16-bit buffer holds. Its replay relies on how the driver
// turns depths into 16-bit integers, which is checked here first.

#include "Headless.h"
#include "PixelHistory.h"
#include "Probe.h"
#include "Scenes.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace kalv {
namespace {

constexpr ClientSize kSize{400, 320};

GLushort Stored16(int x, int y)
{
    GLushort s = 0;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, &s);
    return s;
}

// Depths just off, at and past the halfway points between 16-bit steps.
std::vector<double> NearHalfSteps()
{
    std::vector<double> depths;
    for (int k = 1; k < 65534; k += 331)
        for (double f : {0.3, 0.4999, 0.5, 0.5001, 0.7})
            depths.push_back((k + f) / 65535.0);
    return depths;
}

// A triangle over the whole 8 x 8 frame at window depth d.
void Cover(double d)
{
    const double z = 2.0 * d - 1.0;
    glBegin(GL_TRIANGLES);
    glVertex3d(-1.0, -1.0, z);
    glVertex3d(3.0, -1.0, z);
    glVertex3d(-1.0, 3.0, z);
    glEnd();
}

// The driver stores a fragment's depth z as z * 65535 rounded in floats,
// halves to even, and a clear's value d as d * 65535 rounded in doubles,
// halves to even; the fragment's z is what a float buffer stores.
TEST(Depth16, TheBufferRoundsHalvesToEven)
{
    const std::vector<double> depths = NearHalfSteps();
    std::vector<float> fragments;
    {
        HeadlessTarget floats({8, 8}, 32);
        floats.Bind();
        glDisable(GL_SCISSOR_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        for (double d : depths) {
            Cover(d);
            GLfloat z = 0.0f;
            glReadPixels(1, 1, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &z);
            fragments.push_back(z);
        }
    }
    HeadlessTarget target({8, 8}, 16);
    ASSERT_EQ(target.DepthBits(), 16);
    target.Bind();
    glDisable(GL_SCISSOR_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    int halves = 0;
    for (std::size_t i = 0; i < depths.size(); ++i) {
        SCOPED_TRACE(depths[i] * 65535.0);
        glClearDepth(depths[i]);
        glClear(GL_DEPTH_BUFFER_BIT);
        EXPECT_EQ(Stored16(1, 1), std::nearbyint(depths[i] * 65535.0));
        Cover(depths[i]);
        const float scaled = fragments[i] * 65535.0f;
        EXPECT_EQ(Stored16(1, 1), std::nearbyint(scaled));
        halves += scaled - std::floor(scaled) == 0.5f ? 1 : 0;
    }
    EXPECT_GT(halves, 10) << "no halfway depths tried";
    glClearDepth(1.0);
}

bool Near(const ColourRgba& c, const Rgb& p)
{
    return std::abs(c.r - p.r) <= 1 && std::abs(c.g - p.g) <= 1 && std::abs(c.b - p.b) <= 1;
}

struct Frame16 {
    // zNear 0: the frame's own planes.
    Frame16(std::int8_t example, int value1, double zNear)
        : target(kSize, 16), layer([zNear] {
              FrameEdits edits;
              if (zNear > 0.0)
                  edits.zNear = zNear;
              return edits;
          }())
    {
        target.SetCallLayer(&layer);
        state.ExampleId = example;
        fields.value1 = value1;
        target.Draw(state, fields);
        target.Draw(state, fields);
    }
    HeadlessTarget target;
    CallLayer layer;
    ViewState state;
    FieldValues fields;
};

// In the overlap of the fighting quads (0.1 apart, near plane 0.1) the
// 16-bit buffer holds both at the same integers in patches; the history
// must decide every pixel as the frame did. The quads' colour channels of
// 0.3 lie exactly halfway between two bytes (76.5), and the replay rounds
// some of them the other way than the frame did, at 24 bits as well: the
// colours are compared to within that last bit, the winner by its quad.
TEST(History16, AFightingPixelsHistoryIsThePictures)
{
    Frame16 frame(kLabZFight, 10, 0.1);
    ASSERT_EQ(frame.target.DepthBits(), 16);
    const double h = kZFightHalfSide * 0.6;
    auto tilted = [] { glRotated(kZFightTilt, 0.0, 1.0, 0.0); };
    const test::Pixel low = test::Project(frame.target, true, -h, -h, 0.0, tilted);
    const test::Pixel high = test::Project(frame.target, true, h, h, 0.0, tilted);
    int red = 0, blue = 0;
    for (int y = low.y; y <= high.y; y += (high.y - low.y) / 7)
        for (int x = low.x; x <= high.x; x += (high.x - low.x) / 7) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            const Rgb picture = frame.target.Pixel(x, y);
            frame.target.Bind();
            const GLushort stored = Stored16(x, y);
            const PixelHistory history = TakePixelHistory(frame.target, frame.state, frame.fields, x, y);
            ASSERT_TRUE(history.valid);
            EXPECT_EQ(history.depthBits, 16);
            EXPECT_TRUE(Near(history.finalColour, picture))
                << history.finalColour.r << " " << history.finalColour.g << " " << history.finalColour.b;
            EXPECT_EQ(history.finalDepth * 65535.0, stored);
            const FragmentStep* winner = nullptr;
            for (const FragmentStep& step : history.steps) {
                EXPECT_EQ(step.depth * 65535.0, std::nearbyint(step.depth * 65535.0)) << step.object;
                if (step.outcome == Outcome::Written)
                    winner = &step;
            }
            ASSERT_NE(winner, nullptr);
            EXPECT_EQ(winner->depth, history.finalDepth) << winner->object;
            EXPECT_TRUE(Near(winner->colour, picture)) << winner->object;
            const bool redPicture = picture.r > 200 && picture.b < 150;
            EXPECT_EQ(winner->object, redPicture ? "Quadrat rot (hinten)" : "Quadrat blau (vorn)");
            red += picture.r > 200 && picture.b < 150 ? 1 : 0;
            blue += picture.b > 200 && picture.r < 150 ? 1 : 0;
        }
    EXPECT_GT(red, 3) << "the grid missed the fight";
    EXPECT_GT(blue, 3) << "the grid missed the fight";
}

// Where 6.3 draws nothing the pixel keeps the clear value 0.98, which the
// 16-bit buffer stores as the integer nearest 0.98 * 65535.
TEST(History16, TheClearValueIsThe16BitOne)
{
    Frame16 frame(kExample63, 0, 0.0);
    frame.target.Bind();
    const GLushort stored = Stored16(2, 2);
    EXPECT_EQ(stored, std::nearbyint(0.98 * 65535.0));
    const PixelHistory history = TakePixelHistory(frame.target, frame.state, frame.fields, 2, 2);
    ASSERT_TRUE(history.valid);
    EXPECT_EQ(history.clearDepth * 65535.0, stored);
    EXPECT_EQ(history.finalDepth * 65535.0, stored);
}

// The history's shader and float buffers are its own: the frames after it
// are the frames without it, and no program is left in use.
TEST(History16, LeavesTheFramesAfterIt)
{
    Frame16 touched(kLabZFight, 10, 0.1), untouched(kLabZFight, 10, 0.1);
    touched.target.Bind();
    GLint before = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &before);
    TakePixelHistory(touched.target, touched.state, touched.fields, kSize.width / 2, kSize.height / 2);
    GLint after = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    for (Frame16* f : {&touched, &untouched})
        f->state.ExampleId = kExample63;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(touched.target.Draw(touched.state, touched.fields));
        ASSERT_TRUE(untouched.target.Draw(untouched.state, untouched.fields));
        EXPECT_TRUE(touched.target.Image() == untouched.target.Image()) << "frame " << i;
    }
}

}  // namespace
}  // namespace kalv
