// The depth view's colours judged by what a learner must tell apart, not by
// the constants the view uses: the pixels that still hold the clear value
// share one colour that no grey of the view can be mistaken for, every
// colour of the picture is far from every other, and the legend explains
// exactly the colours the picture uses.

#include "DepthView.h"
#include "Headless.h"
#include "Lighting.h"
#include "Probe.h"
#include "Scenes.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>
#include <vector>

namespace kalv {
namespace {

constexpr ClientSize kSize{1024, 768};
// The legend's corner, bottom right, with room to spare at any scale tried
// here: at scale 2 with every colour row it is about 600 x 300 pixels.
constexpr int kLegendWidth = 620, kLegendHeight = 320;

// A grey has equal channels; the view's greys are exactly that. A colour
// meant to stand out from them must differ between its channels by at
// least this much: then it lies at least half of it from every grey level.
constexpr int kChroma = 64;
// Two colours of the picture that mean different things differ by at least
// this much in some channel.
constexpr int kApart = 64;

int Chroma(const Rgb& c)
{
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

struct Less {
    bool operator()(const Rgb& a, const Rgb& b) const
    {
        return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b);
    }
};
using Colours = std::set<Rgb, Less>;

struct Case {
    const char* name;
    std::int8_t example;
    int value1;
    bool linear;
    double scale;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class DepthColours : public ::testing::TestWithParam<Case> {};

TEST_P(DepthColours, ClearValueStandsOutFromEveryGreyAndTheLegendShowsThePicturesColours)
{
    const Case& c = GetParam();
    HeadlessTarget target{kSize};
    ViewState state;
    state.ExampleId = c.example;
    const FieldValues fields{1, c.value1, 0, 0};
    target.Draw(state, fields);
    target.Context().MakeCurrent();
    const double clearDepth = CurrentClearDepth();
    target.Draw(state, fields);
    std::vector<float> depth(static_cast<std::size_t>(kSize.width) * kSize.height);
    glReadPixels(0, 0, kSize.width, kSize.height, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    DepthViewOptions options;
    options.linear = c.linear;
    ShowDepthView(kSize, clearDepth, options, c.scale, QLocale(QLocale::German));
    glFinish();
    const QImage image = target.Image();  // rows from the top

    // GL's own word on which pixels still hold the clear: a clear of a
    // pixel nothing can reach, read back the same way.
    const float clear = depth[0];
    Colours clearColours, writtenColours, legendColours;
    int clearCount = 0, writtenCount = 0;
    for (int y = 0; y < kSize.height; ++y)
        for (int x = 0; x < kSize.width; ++x) {
            const QRgb pixel = image.pixel(x, kSize.height - 1 - y);
            const Rgb colour{qRed(pixel), qGreen(pixel), qBlue(pixel)};
            if (x >= kSize.width - kLegendWidth && y < kLegendHeight) {
                if (Chroma(colour) > 0)
                    legendColours.insert(colour);
                continue;
            }
            if (depth[static_cast<std::size_t>(y) * kSize.width + x] == clear) {
                clearColours.insert(colour);
                ++clearCount;
            } else {
                writtenColours.insert(colour);
                ++writtenCount;
            }
        }
    ASSERT_GT(clearCount, 1000);
    ASSERT_GT(writtenCount, 1000);

    // The clear value: one colour, wherever it is left.
    ASSERT_EQ(clearColours.size(), 1u) << "first " << *clearColours.begin() << ", last " << *clearColours.rbegin();
    const Rgb marker = *clearColours.begin();
    EXPECT_GE(Chroma(marker), kChroma) << marker << " can be taken for a grey";

    // Written depth: greys, and none of them anywhere near the marker.
    Colours picture{marker};
    for (const Rgb& colour : writtenColours) {
        if (Chroma(colour) == 0) {
            EXPECT_GE(test::ChannelDistance(colour, marker), kChroma / 2) << colour;
            continue;
        }
        picture.insert(colour);  // a colour with a meaning of its own
    }
    // Colours with different meanings are far apart, and far from every grey.
    for (auto a = picture.begin(); a != picture.end(); ++a) {
        EXPECT_GE(Chroma(*a), kChroma) << *a << " can be taken for a grey";
        for (auto b = std::next(a); b != picture.end(); ++b)
            EXPECT_GE(test::ChannelDistance(*a, *b), kApart) << *a << " and " << *b << " look alike";
    }

    // The legend's swatches: the picture's colours, each of them, no other.
    // Its text and grey ramp are greys; a swatch is a patch of its colour.
    EXPECT_TRUE(legendColours == picture) << "the legend shows " << legendColours.size()
                                          << " colours, the picture uses " << picture.size()
                                          << (legendColours.empty() ? "" : ", e.g. the legend's ")
                                          << (legendColours.empty() ? Rgb{} : *legendColours.begin());
}

INSTANTIATE_TEST_SUITE_P(
    Views, DepthColours,
    ::testing::Values(Case{"ClearDepthCutsTheTori", kExample63, -40, false, 1.0},
                      Case{"ChurchByEyeDistance", kExample65, 0, true, 1.0},
                      Case{"ConeAndSphereOnAScaledScreen", kExample61, 0, false, 2.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalv
