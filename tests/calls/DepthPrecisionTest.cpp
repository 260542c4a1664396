// The depth curve and its ticks against the window-depth formula written
// out here, and the stored integers against what the buffer holds.

#include "DepthPrecision.h"
#include "DepthReadout.h"
#include "Headless.h"
#include "PixelHistory.h"
#include "Probe.h"
#include "Scenes.h"
#include "SideView.h"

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
        for (double n : {0.01, 0.1, 1.0})
            for (double f : {100.0, 100000.0}) {
                EXPECT_NEAR(EyeDepthOfWindowDepth(PerspectiveDepth(z, n, f), true, n, f), z, 1e-6 * z);
                EXPECT_NEAR(EyeDepthOfWindowDepth(ParallelDepth(z, n, f), false, n, f), z, 1e-6 * z);
            }
    }
}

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
