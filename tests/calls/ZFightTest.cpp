// The z-fighting scene against the depth buffer's arithmetic: at eye
// distance z the stored depths of a perspective projection (far much
// farther than near) are z^2 / (n 2^bits) apart, so two quads 0.1 apart
// are told apart where that step is smaller and fight where it is larger.

#include "FrameCalls.h"
#include "Headless.h"
#include "Probe.h"
#include "Scenes.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>

namespace kalv {
namespace {

constexpr ClientSize kSize{400, 320};

struct FightCase {
    const char* name;
    int bits;
    double zNear;
    double zFar;
    bool fights;  // else at least 99 % of the overlap is the nearer quad
};

void PrintTo(const FightCase& c, std::ostream* out) { *out << c.name; }

class ZFight : public ::testing::TestWithParam<FightCase> {};

TEST_P(ZFight, TheOverlapFollowsTheDepthStep)
{
    const FightCase& c = GetParam();
    const double step = 30.0 * 30.0 / (c.zNear * std::pow(2.0, c.bits));
    ASSERT_EQ(step > 0.1, c.fights) << "the case contradicts the formula: step " << step;

    HeadlessTarget target(kSize, c.bits);
    ASSERT_EQ(target.DepthBits(), c.bits) << "the framebuffer holds other bits than asked for";
    FrameEdits edits;
    edits.zNear = c.zNear;
    edits.zFar = c.zFar;
    CallLayer layer(edits);
    target.SetCallLayer(&layer);
    ViewState state;
    state.ExampleId = kLabZFight;
    FieldValues fields;
    fields.value1 = 10;  // 0.1 apart
    ASSERT_TRUE(target.Draw(state, fields));
    ASSERT_TRUE(target.Draw(state, fields));
    const QImage picture = target.Image();

    // Inside both quads' pictures: the rectangle within the corners of a
    // square a little smaller than the quads, tilted as they are.
    const double h = kZFightHalfSide * 0.9;
    auto tilted = [] { glRotated(kZFightTilt, 0.0, 1.0, 0.0); };
    int x0 = 0, x1 = kSize.width, y0 = 0, y1 = kSize.height;
    for (double sx : {-h, h})
        for (double sy : {-h, h}) {
            const test::Pixel p = test::Project(target, true, sx, sy, 0.0, tilted);
            (sx < 0 ? x0 : x1) = sx < 0 ? std::max(x0, p.x) : std::min(x1, p.x);
            (sy < 0 ? y0 : y1) = sy < 0 ? std::max(y0, p.y) : std::min(y1, p.y);
        }
    ASSERT_GT(x1 - x0, 50);
    ASSERT_GT(y1 - y0, 50);
    int red = 0, blue = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const QRgb p = picture.pixel(x, kSize.height - 1 - y);
            red += qRed(p) > 200 && qBlue(p) < 150 ? 1 : 0;
            blue += qBlue(p) > 200 && qRed(p) < 150 ? 1 : 0;
            ++total;
        }
    EXPECT_EQ(red + blue, total) << "only the two quads' colours in the overlap";
    if (c.fights) {
        EXPECT_GE(red, total / 10) << "step " << step;
        EXPECT_GE(blue, total / 10) << "step " << step;
    } else {
        EXPECT_GE(blue, total * 99 / 100) << "step " << step << ", red " << red;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZFight,
    ::testing::Values(FightCase{"Bits16Near1", 16, 1.0, 100.0, false}, FightCase{"Bits16Near01", 16, 0.1, 100.0, true},
                      FightCase{"Bits24Near001", 24, 0.01, 100.0, false},
                      FightCase{"Bits16Near01Far100000", 16, 0.1, 100000.0, true}),
    [](const ::testing::TestParamInfo<FightCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalv
