// The z-fighting scene against the depth buffer's arithmetic: at eye
// distance z the stored depths of a perspective projection (far much
// farther than near) are z^2 / (n 2^bits) apart, so two quads 0.1 apart
// are told apart where that step is smaller and fight where it is larger.

#include "FrameCalls.h"
#include "Headless.h"
#include "Probe.h"
#include "Scenes.h"
#include "ZFightOverlap.h"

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

    const test::ZFightOverlap o = test::CountZFightOverlap(
        picture, kSize, [&](double x, double y, double z, auto turn) { return test::Project(target, true, x, y, z, turn); });
    ASSERT_GT(o.width, 50);
    ASSERT_GT(o.height, 50);
    const int red = o.red, blue = o.blue, total = o.total;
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
