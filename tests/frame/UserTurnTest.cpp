// The user's turn in the frame: where it acts, and that a frame never
// dragged (or dragged and reset) is the frame without it.

#include "Animation.h"
#include "DragTurn.h"
#include "Headless.h"
#include "SceneTools.h"
#include "Scenes.h"

#include <GL/glu.h>

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kalv {
namespace {

constexpr std::int8_t kExamples[] = {kExample61, kExample62, kExample63, kExample64, kExample65};
constexpr ClientSize kSize{320, 250};

// Four ticks of motion about all axes, from a frame at rest.
std::vector<QImage> Sequence(std::int8_t example, const float turn[4])
{
    HeadlessTarget target(kSize);
    ViewState state;
    state.ExampleId = example;
    std::copy(turn, turn + 4, state.Turn);
    const FieldValues fields{7, 0, 0, 0};
    target.Draw(state, fields);
    ChooseMotion(state, 4);
    std::vector<QImage> frames;
    for (int tick = 0; tick < 4; ++tick) {
        AdvanceRotation(state);
        EXPECT_TRUE(target.Draw(state, fields));
        frames.push_back(target.Image());
    }
    return frames;
}

bool SameRows(const QImage& a, const QImage& b, int from, int to)
{
    return a.copy(0, from, a.width(), to - from) == b.copy(0, from, b.width(), to - from);
}

// Reset after a drag is bit for bit the turn never made, and the frames of
// a turned sequence differ only where the objects are: the title above
// them stays.
TEST(UserTurn, ResetIsTheUndraggedSequenceAndATurnMovesOnlyTheObjects)
{
    float untouched[4] = {1, 0, 0, 0};
    float reset[4] = {1, 0, 0, 0};
    TurnByDrag(reset, 40, -25, 250);
    ResetTurn(reset);
    float turned[4] = {1, 0, 0, 0};
    TurnByDrag(turned, 30, 20, 250);
    for (std::int8_t example : kExamples) {
        const std::vector<QImage> plain = Sequence(example, untouched);
        EXPECT_EQ(Sequence(example, reset), plain) << "example id " << int(example);
        const std::vector<QImage> moved = Sequence(example, turned);
        for (std::size_t i = 0; i < plain.size(); ++i) {
            EXPECT_NE(moved[i], plain[i]) << "example id " << int(example) << ", tick " << i;
            EXPECT_TRUE(SameRows(moved[i], plain[i], 0, kSize.height / 8))
                << "the title moved: example id " << int(example) << ", tick " << i;
        }
    }
}

// Whatever rotation the camera holds (6.5's oblique view), the turn acts in
// eye space about the object's origin: the model-view's rotation becomes
// turn * rotation, its translation stays.
TEST(UserTurn, TurnsAboutTheScreensAxesWhateverTheCamera)
{
    HeadlessTarget target(kSize);
    target.Context().MakeCurrent();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(10.0, 10.0, 30.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    glTranslatef(0.0f, -5.0f, 10.0f);
    GLdouble before[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, before);

    // A horizontal drag: a turn about the screen's vertical, here by 90°.
    float turn[4] = {1, 0, 0, 0};
    TurnByDrag(turn, 250.0 * (M_PI / 2) / 6.0, 0.0, 250.0);
    EXPECT_NEAR(turn[0], std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(turn[2], std::sqrt(0.5), 1e-6);
    ApplyUserTurn(turn);
    GLdouble after[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, after);

    // Ry(90°) in eye space maps (x, y, z) to (z, y, -x).
    for (int col = 0; col < 3; ++col) {
        const double x = before[col * 4 + 0], y = before[col * 4 + 1], z = before[col * 4 + 2];
        EXPECT_NEAR(after[col * 4 + 0], z, 1e-5) << "column " << col;
        EXPECT_NEAR(after[col * 4 + 1], y, 1e-5) << "column " << col;
        EXPECT_NEAR(after[col * 4 + 2], -x, 1e-5) << "column " << col;
    }
    for (int row = 0; row < 4; ++row)
        EXPECT_NEAR(after[12 + row], before[12 + row], 1e-5) << "the origin stays where it was";
    glLoadIdentity();
}

}  // namespace
}  // namespace kalv
