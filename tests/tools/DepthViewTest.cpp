// The depth view on headless frames: grey levels follow the depths GL
// stored, the clear-value colour marks exactly the pixels still holding the
// clear value, and the linear mode turns depth into eye distance in both
// projections.

#include "DepthCanvas.h"
#include "DepthView.h"
#include "Headless.h"
#include "Probe.h"
#include "Scenes.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace kalv {
namespace {

constexpr ClientSize kSize{640, 480};
// The legend's corner (bottom right, GL rows from the bottom) is left out of pixel checks.
constexpr int kLegendWidth = 310, kLegendHeight = 170;

bool InLegend(int x, int y)
{
    return x >= kSize.width - kLegendWidth && y < kLegendHeight;
}

class DepthViewTest : public ::testing::Test {
protected:
    // Draws the frames (the last one with the view) and returns the stored
    // depths of the last frame as floats, read before the view replaced it.
    std::vector<float> Draw(std::int8_t example, int value1, int frames, const DepthViewOptions& options = {})
    {
        state.ExampleId = example;
        for (int i = 0; i + 1 < frames; ++i)
            target.Draw(state, FieldValues{1, value1, 0, 0});
        target.Context().MakeCurrent();
        const double clear = CurrentClearDepth();
        target.Draw(state, FieldValues{1, value1, 0, 0});
        std::vector<float> depth(static_cast<std::size_t>(kSize.width) * kSize.height);
        glReadPixels(0, 0, kSize.width, kSize.height, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
        range = ShowDepthView(kSize, clear, options, 1.0, QLocale(QLocale::German));
        glFinish();
        image = target.Image();
        return depth;
    }
    Rgb At(int x, int y) const
    {
        const QRgb c = image.pixel(x, kSize.height - 1 - y);
        return Rgb{qRed(c), qGreen(c), qBlue(c)};
    }

    HeadlessTarget target{kSize};
    ViewState state;
    DepthRange range;
    QImage image;
};

const Rgb kMarker{qRed(kClearMarkerColour), qGreen(kClearMarkerColour), qBlue(kClearMarkerColour)};

// 6.3 at -40 clears to 0.9760 from its second frame on: the tori are cut
// where they reach behind it, and the text (at 0.9764) is gone.
TEST_F(DepthViewTest, MarkerColourExactlyWhereTheClearValueIsLeftAndGreyElsewhereInDepthOrder)
{
    const std::vector<float> depth = Draw(kExample63, -40, 3);
    const float clear = depth[0];  // a corner nothing reaches
    EXPECT_NEAR(clear, 0.976, 1e-6);
    EXPECT_NEAR(range.clear, 0.976, 1e-6);

    int written = 0;
    std::vector<std::pair<float, int>> greyByDepth;
    for (int y = 0; y < kSize.height; ++y)
        for (int x = 0; x < kSize.width; ++x) {
            if (InLegend(x, y))
                continue;
            const float d = depth[static_cast<std::size_t>(y) * kSize.width + x];
            const Rgb c = At(x, y);
            if (d == clear) {
                ASSERT_EQ(c, kMarker) << "(" << x << ", " << y << ") holds the clear value";
                continue;
            }
            ++written;
            ASSERT_TRUE(c.r == c.g && c.g == c.b) << c << " at (" << x << ", " << y << ") is not grey";
            greyByDepth.emplace_back(d, c.r);
        }
    ASSERT_GT(written, 1000);
    std::sort(greyByDepth.begin(), greyByDepth.end());
    for (std::size_t i = 1; i < greyByDepth.size(); ++i)
        ASSERT_LE(greyByDepth[i - 1].second, greyByDepth[i].second) << "depth " << greyByDepth[i].first;
    // Stretched: the nearest pixel is dark, the farthest light.
    EXPECT_LT(greyByDepth.front().second, 30);
    EXPECT_GT(greyByDepth.back().second, 225);
    EXPECT_NEAR(range.nearest, greyByDepth.front().first, 1e-6);
    EXPECT_NEAR(range.farthest, greyByDepth.back().first, 1e-6);
    EXPECT_LT(range.farthest, 0.976);
}

// 6.2 at rest: the left pair (depth test on) writes depth, the right pair
// (depth test off) none. The blue torus of the left pair lies in the
// xz-plane: the nearest point of its tube is at z = +2.6, 27.4 units from the
// eye whatever the projection.
class LinearDepthTest : public DepthViewTest, public ::testing::WithParamInterface<bool> {
protected:
    // Window depth back to eye distance (near 1, far 100), written out for each projection.
    double Distance(double depth) const
    {
        return GetParam() ? 100.0 / (100.0 - depth * 99.0) : 1.0 + depth * 99.0;
    }
};

TEST_P(LinearDepthTest, EyeDistanceInSceneUnitsInEitherProjection)
{
    state.Perspective = GetParam();
    DepthViewOptions linear;
    linear.linear = true;
    const std::vector<float> depth = Draw(kExample62, 0, 2, linear);
    ASSERT_TRUE(range.anyWritten);
    EXPECT_TRUE(range.linear);
    EXPECT_NEAR(range.nearest, 27.4, 0.02);

    double farthest = 0.0;
    for (float d : depth)
        if (d < 1.0f)
            farthest = std::max(farthest, Distance(d));
    EXPECT_NEAR(range.farthest, farthest, 1e-3);

    // Linear grey: a pixel's grey sits where its distance sits in the range.
    int checked = 0;
    for (int y = 0; y < kSize.height; y += 3)
        for (int x = 0; x < kSize.width; x += 3) {
            const float d = depth[static_cast<std::size_t>(y) * kSize.width + x];
            if (d >= 1.0f || InLegend(x, y))
                continue;
            const double share = (Distance(d) - range.nearest) / (range.farthest - range.nearest);
            EXPECT_NEAR(At(x, y).r, 16 + share * 224, 1.01) << "(" << x << ", " << y << ")";
            ++checked;
        }
    EXPECT_GT(checked, 100);
}

INSTANTIATE_TEST_SUITE_P(Projections, LinearDepthTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Perspective" : "Parallel";
                         });

// The grey levels themselves, on a row long enough for the vector code and
// its scalar remainder: a span of 448 makes the stretch exactly x / 2,
// rounded half up, so every step and rounding is known. The picture's rows
// run from the top, the depth's from the bottom.
TEST(DepthPictureTest, GreyLevelsRoundExactlyAndRowsRunFromTheTop)
{
    constexpr std::uint32_t kLowest = 3000000000u, kClear = 0xffffffffu;
    constexpr ClientSize size{37, 2};
    struct Case {
        std::uint32_t aboveLowest;
        int grey;
    };
    const Case cases[] = {{0, 16}, {1, 17}, {2, 17}, {3, 18}, {223, 128}, {446, 239}, {447, 240}, {448, 240}};
    std::vector<std::uint32_t> depth(static_cast<std::size_t>(size.width) * size.height, kClear);
    // Bottom row: the cases at the start and in the last pixels; the top row stays clear.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        depth[i] = kLowest + cases[i].aboveLowest;
        depth[size.width - 1 - i] = kLowest + cases[i].aboveLowest;
    }
    DepthRange range;
    const QImage picture = DepthPicture(depth.data(), size, DepthPictureInputs{kClear}, range);
    ASSERT_TRUE(range.anyWritten);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        for (int x : {static_cast<int>(i), size.width - 1 - static_cast<int>(i)}) {
            EXPECT_EQ(picture.pixel(x, 1), qRgb(cases[i].grey, cases[i].grey, cases[i].grey))
                << cases[i].aboveLowest << " above the nearest, pixel " << x;
            EXPECT_EQ(picture.pixel(x, 0), kClearMarkerColour) << "top row, pixel " << x;
        }
    EXPECT_EQ(picture.pixel(size.width / 2, 1), kClearMarkerColour);

    // All written pixels at one depth: the middle grey.
    std::fill(depth.begin(), depth.end(), kLowest);
    depth[5] = kClear;
    const QImage flat = DepthPicture(depth.data(), size, DepthPictureInputs{kClear}, range);
    EXPECT_EQ(flat.pixel(4, 1), qRgb(128, 128, 128));
    EXPECT_EQ(flat.pixel(36, 0), qRgb(128, 128, 128));
    EXPECT_EQ(flat.pixel(5, 1), kClearMarkerColour);
}

// The window's view makes its picture a band of rows at a time, on two
// threads, into a texture it keeps from frame to frame. What reaches the
// screen must be the whole picture with its legend, pixel for pixel: at a
// height no multiple of a band, at scales that put the legend's top edge
// between pixels, in both modes, and when the size changes under the canvas.
TEST(DepthCanvasTest, BandsAddUpToTheWholePictureWithItsLegend)
{
    constexpr ClientSize kTarget{333, 251};
    HeadlessTarget target{kTarget};
    ViewState state;
    state.ExampleId = kExample62;
    DepthCanvas canvas;
    struct Case {
        ClientSize client;
        double scale;
        bool linear;
    };
    const Case cases[] = {{kTarget, 1.0, false}, {{301, 203}, 1.5, true}, {kTarget, 1.25, true}, {kTarget, 2.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.width << "x" << c.client.height << " at " << c.scale
                                        << (c.linear ? ", linear" : ""));
        target.Context().MakeCurrent();
        const double clear = CurrentClearDepth();
        target.Draw(state, FieldValues{1, 0, 0, 0});
        std::vector<std::uint32_t> depth(static_cast<std::size_t>(c.client.width) * c.client.height);
        ReadDepthBuffer(c.client, depth.data());
        const EyeDistance eye;
        DepthRange range;
        DepthPictureInputs inputs;
        inputs.storedClear = StoredClearValue(clear);
        inputs.linear = c.linear ? &eye : nullptr;
        QImage expected = DepthPicture(depth.data(), c.client, inputs, range);
        PaintDepthLegend(expected, range, c.scale, QLocale(QLocale::German));

        DepthViewOptions options;
        options.linear = c.linear;
        ShowDepthView(c.client, clear, options, canvas, c.scale, QLocale(QLocale::German));
        glFinish();
        const QImage shown = target.Image();
        // The client's rows sit at the bottom of the target's picture.
        const int below = kTarget.height - c.client.height;
        int differing = 0;
        for (int y = 0; y < c.client.height; ++y)
            for (int x = 0; x < c.client.width; ++x)
                if (shown.pixel(x, below + y) != expected.pixel(x, y) && ++differing <= 5)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") shows " << std::hex << shown.pixel(x, below + y)
                                  << ", the picture has " << expected.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

// The legend stands whole or not at all: a picture too small for its box
// goes without it rather than show a cut one. The box is the only white in
// the view (greys run from 16 to 240) and has a black frame.
TEST(DepthCanvasTest, TheLegendIsWholeOrLeftOut)
{
    struct Case {
        ClientSize client;
        double scale;
        bool legend;
    };
    const Case cases[] = {{{150, 60}, 1.0, false}, {{400, 70}, 1.0, false}, {{180, 300}, 1.0, false},
                          {{300, 150}, 2.0, false}, {{320, 140}, 1.0, true},  {{640, 280}, 2.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.width << "x" << c.client.height << " at " << c.scale);
        HeadlessTarget target{c.client};
        ViewState state;
        state.ExampleId = kExample62;
        target.Context().MakeCurrent();
        const double clear = CurrentClearDepth();
        target.Draw(state, FieldValues{1, 0, 0, 0});
        ShowDepthView(c.client, clear, DepthViewOptions{}, c.scale, QLocale(QLocale::German));
        glFinish();
        const QImage shown = target.Image();
        QRect white;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if ((shown.pixel(x, y) & 0xffffff) == 0xffffff)
                    white |= QRect(x, y, 1, 1);
        ASSERT_EQ(!white.isNull(), c.legend);
        // Where nothing was drawn, the view's colour for the clear value.
        EXPECT_EQ(shown.pixel(0, 0), kClearMarkerColour);
        if (!c.legend)
            continue;
        // Framed in black on all four sides, inside the picture (at a
        // scale the frame's line may lie within the white's last pixels).
        ASSERT_TRUE(shown.rect().adjusted(1, 1, -1, -1).contains(white)) << white.x() << "," << white.y();
        const QPoint middle = white.center();
        auto blackWithin = [&](QPoint from, QPoint step) {
            for (int i = 0; i < 4; ++i)
                if ((shown.pixel(from + i * step) & 0xffffff) == 0)
                    return true;
            return false;
        };
        EXPECT_TRUE(blackWithin(QPoint(white.left() - 1, middle.y()), QPoint(1, 0)));
        EXPECT_TRUE(blackWithin(QPoint(white.right() + 1, middle.y()), QPoint(-1, 0)));
        EXPECT_TRUE(blackWithin(QPoint(middle.x(), white.top() - 1), QPoint(0, 1)));
        EXPECT_TRUE(blackWithin(QPoint(middle.x(), white.bottom() + 1), QPoint(0, -1)));
    }
}

TEST(EyeDistanceTest, InvertsBothProjections)
{
    // gluPerspective(50, 4/3, 1, 100) and glOrtho(.., 1, 100): column-major entries 10, 11, 14, 15.
    const double perspective[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -101.0 / 99.0, -1, 0, 0, -200.0 / 99.0, 0};
    const double parallel[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2.0 / 99.0, 0, 0, 0, -101.0 / 99.0, 1};
    const EyeDistance p(perspective, 0.0, 1.0), o(parallel, 0.0, 1.0);
    for (double distance : {1.0, 2.0, 30.0, 33.56, 99.0}) {
        const double perspectiveDepth = (100.0 / 99.0) * (1.0 - 1.0 / distance);
        const double parallelDepth = (distance - 1.0) / 99.0;
        EXPECT_NEAR(p(perspectiveDepth), distance, 1e-9 * distance);
        EXPECT_NEAR(o(parallelDepth), distance, 1e-9 * distance);
    }
}

}  // namespace
}  // namespace kalv
