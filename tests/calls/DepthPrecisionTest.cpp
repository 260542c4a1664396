// The depth curve and its ticks against the window-depth formula written
// out here, and the stored integers against what the buffer holds.

#include "DepthPrecision.h"
#include "DepthReadout.h"
#include "Headless.h"
#include "PixelHistory.h"
#include "Probe.h"
#include "Scenes.h"
#include "SideView.h"
#include "VolumeFigure.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kalv {
namespace {

// d = (f / (f - n)) (1 - n / z) and d = (z - n) / (f - n).
double PerspectiveDepth(double z, double n, double f) { return f / (f - n) * (1.0 - n / z); }
double ParallelDepth(double z, double n, double f) { return (z - n) / (f - n); }

TEST(DepthCurve, FollowsTheWindowDepthFormula)
{
    for (double z : {1.0, 1.5, 2.0, 5.0, 29.6, 30.0, 50.0, 99.0, 100.0}) {
        SCOPED_TRACE(z);
        EXPECT_NEAR(WindowDepthOfEyeDepth(z, true), PerspectiveDepth(z, 1.0, 100.0), 1e-12);
        EXPECT_NEAR(WindowDepthOfEyeDepth(z, false), ParallelDepth(z, 1.0, 100.0), 1e-12);
        EXPECT_NEAR(EyeDepthOfDepth(PerspectiveDepth(z, 1.0, 100.0), true), z, 1e-9);
        EXPECT_NEAR(EyeDepthOfDepth(ParallelDepth(z, 1.0, 100.0), false), z, 1e-9);
        for (double n : {0.01, 0.1, 0.5, 1.0})
            for (double f : {40.0, 100.0, 100000.0}) {
                EXPECT_NEAR(WindowDepthOfEyeDepth(z, true, n, f), PerspectiveDepth(z, n, f), 1e-12);
                EXPECT_NEAR(WindowDepthOfEyeDepth(z, false, n, f), ParallelDepth(z, n, f), 1e-12);
                EXPECT_NEAR(EyeDepthOfWindowDepth(PerspectiveDepth(z, n, f), true, n, f), z, 1e-6 * z);
                EXPECT_NEAR(EyeDepthOfWindowDepth(ParallelDepth(z, n, f), false, n, f), z, 1e-6 * z);
            }
    }
}

struct FigureCase {
    const char* name;
    std::int8_t example;
    bool perspective;
    double zNear, zFar;
    int bits;
};

void PrintTo(const FigureCase& c, std::ostream* out) { *out << c.name; }

class DepthCurveInFigure : public ::testing::TestWithParam<FigureCase> {};

// The figure of a frame drawn with other planes and bits: its curve, its
// cut and its ticks where the formula puts them, in the painted pixels.
TEST_P(DepthCurveInFigure, FollowsThePlanesAndBitsTheFrameDrawsWith)
{
    const FigureCase& c = GetParam();
    const double n = c.zNear, f = c.zFar;
    auto depth = [&](double z) { return c.perspective ? PerspectiveDepth(z, n, f) : ParallelDepth(z, n, f); };
    constexpr ClientSize kClient{400, 320};
    HeadlessTarget target(kClient, c.bits);
    ASSERT_EQ(target.DepthBits(), c.bits);
    FrameEdits edits;
    edits.zNear = n;
    edits.zFar = f;
    CallLayer layer(edits);
    target.SetCallLayer(&layer);
    ViewState state;
    state.ExampleId = c.example;
    state.Perspective = c.perspective;
    FieldValues fields;
    fields.value1 = c.example == kLabZFight ? 10 : 0;
    ASSERT_TRUE(target.Draw(state, fields));
    ASSERT_TRUE(target.Draw(state, fields));
    target.Bind();
    const VolumeFigure figure = DrawVolumeFigure(state, fields, kClient, target.Fonts(), QSize(700, 900));
    EXPECT_EQ(figure.zNear, n);
    EXPECT_EQ(figure.zFar, f);
    EXPECT_EQ(figure.depthBits, c.bits);
    // Where window depth is the clear value: z = n f / (f - d (f - n)), or n + d (f - n).
    const double clear = figure.clearDepth;
    EXPECT_NEAR(figure.cutDepth, c.perspective ? n * f / (f - clear * (f - n)) : n + clear * (f - n), 1e-9);

    // The curve's pixels: dark where the formula puts the curve in each column.
    const QRect a = figure.curveArea;
    const SideViewWindow& w = figure.side.window;
    const QRect corner(a.left() + 8, a.top() + 8, std::min(260, a.width() / 3), std::min(120, a.height() / 2));
    int columns = 0;
    for (int x = a.left() + 4; x < a.right() - 4; x += 7) {
        const double z = w.nearest + (x + 0.5 - a.left()) / a.width() * (w.farthest - w.nearest);
        if (z < n || z > f)
            continue;
        const double atY = a.top() + (figure.curveHigh - depth(z)) / (figure.curveHigh - figure.curveLow) * a.height();
        const double cutX = a.left() + (figure.cutDepth - w.nearest) / (w.farthest - w.nearest) * a.width();
        if (atY < a.top() + 3 || atY > a.bottom() - 3 || (x <= corner.right() + 2 && atY <= corner.bottom() + 2) ||
            std::fabs(x - cutX) < 4.0)
            continue;  // under the corner's whole curve or the cut's line
        // The curve crosses the column near atY; a steep curve spans several rows.
        const double slope = std::fabs(depth(z + (w.farthest - w.nearest) / a.width()) - depth(z)) /
                             (figure.curveHigh - figure.curveLow) * a.height();
        const int reach = 3 + static_cast<int>(std::ceil(slope));
        bool dark = false;
        for (int y = static_cast<int>(atY) - reach; y <= static_cast<int>(atY) + reach && !dark; ++y) {
            const QRgb p = figure.image.pixel(x, y);
            // Black, or a tick's green over it.
            dark = qRed(p) < 90 && qBlue(p) < 90 && qGreen(p) < 140;
        }
        EXPECT_TRUE(dark) << "no curve at depth " << z << " (column " << x << ", row " << atY << ")";
        ++columns;
    }
    EXPECT_GE(columns, 20);

    // Every tick a value the buffer stores, spaced as the buffer's steps.
    const double levels = std::ldexp(1.0, c.bits) - 1.0;
    for (double z : figure.ticks) {
        const double k = depth(z) * levels;
        ASSERT_NEAR(k, std::round(k), 1e-3) << z;
    }
    if (c.perspective && f / n > 1000.0) {
        const auto after = std::upper_bound(figure.ticks.begin(), figure.ticks.end(), 30.0);
        ASSERT_TRUE(after != figure.ticks.begin() && after != figure.ticks.end()) << "no ticks around 30";
        const double step = 30.0 * 30.0 / (n * std::ldexp(1.0, c.bits));
        EXPECT_NEAR(*after - *(after - 1), step, step * 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DepthCurveInFigure,
    ::testing::Values(FigureCase{"ZFightSixteenBitsNearTenth", kLabZFight, true, 0.1, 100000.0, 16},
                      FigureCase{"Tori63NearHalfFar40", kExample63, true, 0.5, 40.0, 24},
                      FigureCase{"Tori63ParallelNearHalfFar40", kExample63, false, 0.5, 40.0, 24},
                      FigureCase{"Cone61ParallelFar1000", kExample61, false, 2.0, 1000.0, 16}),
    [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

// At eye distance z one stored step spans z^2 / (n 2^bits) when far is
// much farther than near.
TEST(DepthCurve, TicksAtThirtyAreOneDepthStepApart)
{
    for (const auto& [bits, n] : {std::pair{16, 1.0}, std::pair{16, 0.1}, std::pair{24, 0.01}, std::pair{24, 0.001}}) {
        SCOPED_TRACE(std::to_string(bits) + " bits, near " + std::to_string(n));
        const double step = 30.0 * 30.0 / (n * std::ldexp(1.0, bits));
        // Enough pixels a unit that a step spans 10.
        const double pixelsPerUnit = 10.0 / step;
        const std::vector<double> ticks = PrecisionTicks(bits, true, 30.0 - 10.0 * step, 30.0 + 10.0 * step, pixelsPerUnit, n, 100000.0);
        ASSERT_GE(ticks.size(), 3u);
        const auto after = std::upper_bound(ticks.begin(), ticks.end(), 30.0);
        ASSERT_TRUE(after != ticks.begin() && after != ticks.end());
        EXPECT_NEAR(*after - *(after - 1), step, step * 0.01);
        // Every tick a stored value: its window depth a whole number of steps.
        const double levels = std::ldexp(1.0, bits) - 1.0;
        for (double z : ticks) {
            const double k = PerspectiveDepth(z, n, 100000.0) * levels;
            EXPECT_NEAR(k, std::round(k), 1e-3) << z;
        }
    }
}

// Only where the next stored value lies more than 2 pixels on; in the
// parallel projection the steps are even, so all or none.
TEST(DepthCurve, TicksOnlyWhereTwoPixelsApart)
{
    const double pixelsPerUnit = 40.0;
    const std::vector<double> ticks = PrecisionTicks(16, true, 1.0, 100.0, pixelsPerUnit);
    ASSERT_FALSE(ticks.empty());
    // Where a step first spans 2 pixels: z^2 (f - n) / (f n (2^16 - 1)) = 2 / 40.
    const double first = std::sqrt(2.0 / pixelsPerUnit * 100.0 * 1.0 * 65535.0 / 99.0);
    EXPECT_NEAR(ticks.front(), first, 0.05);
    for (std::size_t i = 1; i < ticks.size(); ++i)
        ASSERT_GT((ticks[i] - ticks[i - 1]) * pixelsPerUnit, 2.0);
    EXPECT_TRUE(PrecisionTicks(16, false, 1.0, 100.0, 1000.0).empty());  // 99 / 65535 units: 1.5 pixels
    EXPECT_EQ(PrecisionTicks(16, false, 1.0, 100.0, 2000.0).size(), 65535u);
}

// The history's stored depth as the integer the buffer holds, read back
// from the buffer itself.
TEST(StoredDepth, IsTheIntegerTheBufferHolds)
{
    EXPECT_EQ(StoredDepthInteger(1.0, 16), 65535);
    EXPECT_EQ(StoredDepthInteger(0.0, 24), 0);
    EXPECT_EQ(StoredDepthInteger(0.5, 16), 32768);
    HeadlessTarget target(ClientSize{200, 160});
    ViewState state;
    state.ExampleId = kExample63;
    FieldValues fields;
    ASSERT_TRUE(target.Draw(state, fields));
    const test::Pixel p = test::Project(target, true, -4.5 + 2.0, 0.0, 0.0);
    const PixelHistory history = TakePixelHistory(target, state, fields, p.x, p.y);
    ASSERT_TRUE(history.valid);
    ASSERT_FALSE(history.steps.empty());
    EXPECT_EQ(history.depthBits, target.DepthBits());
    ASSERT_TRUE(target.Draw(state, fields));
    target.Bind();
    GLuint stored = 0;
    glReadPixels(p.x, p.y, 1, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, &stored);
    EXPECT_EQ(StoredDepthInteger(history.finalDepth, 24), static_cast<std::int64_t>(stored >> 8));

    // The pointer's readout says the integer it reads.
    FrameDepth kept;
    kept.Keep(target.Size(), 1.0, true);
    const std::optional<DepthReading> reading = kept.At(p.x, target.Size().height - 1 - p.y);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->depthBits, 24);
    // It reads a copy the driver blits, which llvmpipe rounds through
    // floats: the last bit may differ from the frame's own buffer.
    EXPECT_LE(std::abs(reading->stored - static_cast<std::int64_t>(stored >> 8)), 1);
    EXPECT_EQ(StoredDepthInteger(reading->depth, 24), reading->stored);
}

}  // namespace
}  // namespace kalv
