// The depth view's colours for pixels that hold no depth of the frame, and
// its three grey scales. Why a pixel holds none is checked against the
// pixel history of the same frame, which finds it by replaying each object
// at the pixel; the grey levels against the depths GL stored.

#include "DepthView.h"
#include "FrameSteps.h"
#include "Headless.h"
#include "PixelHistory.h"
#include "Probe.h"
#include "RejectionMap.h"
#include "Scenes.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace kalv {
namespace {

constexpr ClientSize kSize{640, 480};

// What a pixel of the view shows, told apart by colour alone.
enum class Shown { Written, Empty, BehindClear, NoDepthTest, Culled, Other };

const char* Name(Shown s)
{
    switch (s) {
    case Shown::Written: return "grey (depth written)";
    case Shown::Empty: return "empty";
    case Shown::BehindClear: return "behind the clear value";
    case Shown::NoDepthTest: return "without depth test";
    case Shown::Culled: return "culled";
    case Shown::Other: break;
    }
    return "other";
}

Shown ShownBy(QRgb c)
{
    if (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c))
        return Shown::Written;
    const std::pair<QRgb, Shown> colours[] = {{kClearMarkerColour, Shown::Empty},
                                              {kBehindClearColour, Shown::BehindClear},
                                              {kNoDepthTestColour, Shown::NoDepthTest},
                                              {kCulledColour, Shown::Culled}};
    for (const auto& [colour, shown] : colours)
        if ((c & 0xffffff) == (colour & 0xffffff))
            return shown;
    return Shown::Other;
}

// What the history says the pixel must show: GL keeps a depth only for a
// fragment that passed a depth test that was on.
Shown ExpectedFrom(const PixelHistory& h)
{
    if (h.finalDepth != h.clearDepth)
        return Shown::Written;
    auto any = [&](auto test) { return std::any_of(h.steps.begin(), h.steps.end(), test); };
    if (any([](const FragmentStep& s) { return s.outcome == Outcome::DepthFailed; }))
        return Shown::BehindClear;
    if (any([](const FragmentStep& s) { return s.outcome == Outcome::Written && !s.depthTest; }))
        return Shown::NoDepthTest;
    if (any([](const FragmentStep& s) { return s.outcome == Outcome::Culled; }))
        return Shown::Culled;
    return Shown::Empty;
}

// The legend's corner (bottom right; picture rows from the top).
bool InLegend(int x, int row)
{
    return x >= kSize.width - 310 && row >= kSize.height - 170;
}

struct Case {
    std::int8_t example;
    int value1;
    Shown mustShow;        // the lesson's own case; Other: none in particular
    bool midway = false;   // the frame cut after its first solid (--step)
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << ExampleNumber(c.example) << " Value1 " << c.value1 << (c.midway ? " up to the first solid" : "");
}

// The step that draws the frame's first solid.
int FirstSolidStep(const ViewState& state, const FieldValues& fields, HeadlessTarget& target)
{
    target.Bind();
    for (const FrameStep& step : ListFrameSteps(state, fields, kSize, target.Fonts()))
        if (step.index > 0 && step.kind == ObjectKind::Solid)
            return step.index;
    return kWholeFrame;
}

class RejectionTest : public ::testing::TestWithParam<Case> {};

// The view of a still frame, and at a few pixels of each colour it shows
// (first, middle and last in reading order) the history of the same frame;
// cut after a step, both tell of the frame up to that step.
TEST_P(RejectionTest, EveryColourAgreesWithThePixelHistory)
{
    const Case c = GetParam();
    HeadlessTarget target(kSize);
    ViewState state;
    state.ExampleId = c.example;
    const FieldValues fields{1, c.value1, 0, 0};
    for (int i = 0; i < 2; ++i)  // the state the example leaves is in effect
        ASSERT_TRUE(target.Draw(state, fields));
    const int lastStep = c.midway ? FirstSolidStep(state, fields, target) : kWholeFrame;
    ASSERT_TRUE(!c.midway || lastStep != kWholeFrame) << "no solid";
    const RejectionMap map = TakeRejectionMap(target, state, fields, lastStep);
    ASSERT_TRUE(map.Valid());
    target.Bind();
    const double clear = CurrentClearDepth();
    if (c.midway)
        DrawFrameUpToStep(lastStep, state, fields, kSize, target.Fonts());
    else
        ASSERT_TRUE(target.Draw(state, fields));
    target.Bind();
    const DepthRange range = ShowDepthView(kSize, clear, {}, 1.0, QLocale(QLocale::German), &map);
    glFinish();
    const QImage view = target.Image();
    EXPECT_TRUE(range.rejections);

    std::map<Shown, std::vector<QPoint>> byColour;
    for (int row = 0; row < kSize.height; ++row)
        for (int x = 0; x < kSize.width; ++x)
            if (!InLegend(x, row))
                byColour[ShownBy(view.pixel(x, row))].push_back(QPoint(x, row));
    EXPECT_EQ(byColour.count(Shown::Other), 0u) << "a colour the view does not use";
    if (c.mustShow != Shown::Other)
        EXPECT_GT(byColour[c.mustShow].size(), 50u) << Name(c.mustShow);

    int checked = 0;
    for (const auto& [shown, pixels] : byColour)
        for (std::size_t i : {std::size_t{0}, pixels.size() / 2, pixels.size() - 1}) {
            if (pixels.empty())
                break;
            const QPoint p = pixels[i];
            const PixelHistory h = TakePixelHistory(target, state, fields, p.x(), kSize.height - 1 - p.y(), lastStep);
            ASSERT_TRUE(h.valid);
            EXPECT_EQ(Name(shown), Name(ExpectedFrom(h))) << "pixel " << p.x() << "," << p.y() << " (from the top)";
            ++checked;
        }
    EXPECT_GE(checked, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, RejectionTest,
    ::testing::Values(Case{kExample63, -40, Shown::BehindClear}, Case{kExample61, 1, Shown::NoDepthTest},
                      Case{kExample62, 0, Shown::NoDepthTest}, Case{kExample64, 1, Shown::Culled},
                      Case{kExample65, 0, Shown::Other}, Case{kExample65, 1, Shown::Other},
                      Case{kExample63, -40, Shown::Other, true}, Case{kExample64, 1, Shown::Other, true},
                      Case{kExample65, 1, Shown::Other, true}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = ExampleNumber(info.param.example);
        name.replace(name.find('.'), 1, "_");
        return "Example" + name + (info.param.value1 < 0 ? "_minus" : "_") + std::to_string(std::abs(info.param.value1)) +
               (info.param.midway ? "_UpToTheFirstSolid" : "");
    });

// 6.1 with Value1 odd draws everything with the depth test off: no pixel
// keeps a depth, and the legend must not pretend there is a range.
TEST(RejectionLegendTest, NothingWrittenWithTheDepthTestOffIsSaid)
{
    HeadlessTarget target(kSize);
    ViewState state;
    state.ExampleId = kExample61;
    const FieldValues odd{1, 1, 0, 0};
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(target.Draw(state, odd));
    const RejectionMap map = TakeRejectionMap(target, state, odd);
    target.Bind();
    const double clear = CurrentClearDepth();
    ASSERT_TRUE(target.Draw(state, odd));
    target.Bind();
    const DepthRange range = ShowDepthView(kSize, clear, {}, 1.0, QLocale(QLocale::German), &map);
    EXPECT_FALSE(range.anyWritten);
    EXPECT_FALSE(range.depthTestSeen);
}

// The three scales at a pixel of the left cube of 6.4: the stored depth
// read back is the truth, the scene text's depth is that of the plane
// z = 0, 30 units from the eye.
TEST(DepthScaleTest, GreyLevelsFollowTheChosenScale)
{
    HeadlessTarget target(kSize);
    ViewState state;
    state.ExampleId = kExample64;
    const FieldValues fields{1, 0, 0, 0};
    const test::Pixel cube = test::Project(target, true, -8.0, 0.0, 0.0, [] {
        gluLookAt(10.0, 10.0, 30.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    });
    // The text's plane, 30 before the eye: d = (f / (f - n)) (1 - n / z), near 1, far 100.
    const double textDepth = 100.0 / 99.0 * (1.0 - 1.0 / 30.0);

    struct Scale {
        DepthScale scale;
        bool linear;
    };
    std::map<int, int> greyOf;
    for (const Scale s : {Scale{DepthScale::Frame, false}, Scale{DepthScale::Full, false},
                          Scale{DepthScale::Objects, false}, Scale{DepthScale::Full, true}}) {
        SCOPED_TRACE(static_cast<int>(s.scale) * 2 + s.linear);
        ASSERT_TRUE(target.Draw(state, fields));
        const double clear = CurrentClearDepth();
        ASSERT_TRUE(target.Draw(state, fields));
        target.Bind();
        std::vector<float> depth(static_cast<std::size_t>(kSize.width) * kSize.height);
        glReadPixels(0, 0, kSize.width, kSize.height, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
        DepthViewOptions options;
        options.scale = s.scale;
        options.linear = s.linear;
        const DepthRange range = ShowDepthView(kSize, clear, options, 1.0, QLocale(QLocale::German));
        glFinish();
        const QImage view = target.Image();

        double lowest = 1.0, highest = 0.0;
        for (float d : depth) {
            if (d >= 1.0f || (s.scale == DepthScale::Objects && std::abs(d - textDepth) < 1e-6))
                continue;
            lowest = std::min<double>(lowest, d);
            highest = std::max<double>(highest, d);
        }
        const double d = depth[static_cast<std::size_t>(cube.y) * kSize.width + cube.x];
        ASSERT_LT(d, 1.0) << "the probe missed the cube";
        double share = 0.0;
        if (s.linear)
            share = (1.0 * 100.0 / (100.0 - d * 99.0) - 1.0) / 99.0;  // z = n f / (f - d (f - n))
        else if (s.scale == DepthScale::Full)
            share = d;
        else
            share = (d - lowest) / (highest - lowest);
        const int grey = qRed(view.pixel(cube.x, kSize.height - 1 - cube.y));
        EXPECT_NEAR(grey, 16 + share * 224, 1.01);
        greyOf[static_cast<int>(s.scale) * 2 + s.linear] = grey;
        if (s.scale == DepthScale::Frame)
            EXPECT_NEAR(range.nearest, textDepth, 1e-6) << "the text is the nearest thing in 6.4";
        if (s.scale == DepthScale::Objects)
            EXPECT_GT(range.nearest, textDepth + 1e-4);
    }
    // The point of the choice: beside the text the cubes are nearly white,
    // by themselves they span the scale; in window depth 0..1 all crowd at white.
    EXPECT_GT(greyOf[0], 200);
    EXPECT_LT(greyOf[4], greyOf[0] - 60);
    EXPECT_GT(greyOf[2], 230);
}

}  // namespace
}  // namespace kalv
