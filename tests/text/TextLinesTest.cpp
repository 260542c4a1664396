// Every text line of every example: the right string, in the right glyphs,
// at its raster position. The expected ink is laid out here from the same
// glyph rasteriser the lists are built from, glyph by glyph as glBitmap
// places them, so a swapped line, a changed word or a moved line fails.

#include "Cp1252.h"
#include "FramePixels.h"
#include "GlyphRaster.h"
#include "SceneLines.h"
#include "Scenes.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QLocale>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kalv {
namespace {

constexpr ClientSize kSize{1280, 1000};

using test::ExampleText;
using Line = test::SceneLine;

std::vector<ExampleText> Examples()
{
    return test::SceneTextExamples();
}

const std::vector<GlyphBitmap>& Glyphs(int size)
{
    static std::map<int, std::vector<GlyphBitmap>> cache;
    auto it = cache.find(size);
    if (it == cache.end())
        it = cache.emplace(size, RasteriseCp1252Glyphs(kTextFace, size)).first;
    return it->second;
}

using Ink = std::set<std::pair<int, int>>;  // window pixels, origin bottom-left

// The pixels glBitmap inks for `text` from raster position (rx, ry): each
// bitmap at the floor of the raster position less its origin, the raster
// position advancing by the glyph's width. A tab inks nothing and moves
// nothing: in German each label's blanks already end at the column.
Ink ExpectedInk(const std::string& text, int size, float rx, float ry)
{
    Ink ink;
    float pen = rx;
    for (unsigned char code : text) {
        if (code == '\t')
            continue;
        const GlyphBitmap& g = Glyphs(size)[code];
        const int left = static_cast<int>(std::floor(pen - g.xOrigin + 0.0001f));
        const int bottom = static_cast<int>(std::floor(ry - g.yOrigin + 0.0001f));
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col)
                if (g.Ink(col, row))
                    ink.emplace(left + col, bottom + row);
        pen += g.advance;
    }
    return ink;
}

class TextLines : public ::testing::TestWithParam<ExampleText> {
protected:
    HeadlessTarget target{kSize};
    ViewState state;
};

TEST_P(TextLines, AreTheRightStringsAtTheirRasterPositions)
{
    const ExampleText& c = GetParam();
    state.ExampleId = static_cast<std::int8_t>(c.example);
    state.Perspective = c.perspective;
    for (int frame = 0; frame < 2; ++frame)
        ASSERT_TRUE(target.Draw(state, FieldValues{1, c.value1, 0, 0}));
    const test::FramePixels frame(target);

    // Where GL puts each line's raster position under the frame's camera.
    LoadProjection(c.perspective, kSize);
    LoadCamera();
    for (const Line& line : c.lines) {
        glRasterPos2f(static_cast<float>(line.x), static_cast<float>(line.y));
        GLfloat raster[4] = {};
        glGetFloatv(GL_CURRENT_RASTER_POSITION, raster);
        const Ink expected = ExpectedInk(ToCp1252(line.utf8), line.size, raster[0], raster[1]);
        ASSERT_FALSE(expected.empty());

        int x0 = kSize.width, y0 = kSize.height, x1 = 0, y1 = 0;
        for (auto [x, y] : expected) {
            x0 = std::min(x0, x); y0 = std::min(y0, y);
            x1 = std::max(x1, x); y1 = std::max(y1, y);
        }
        // Black in and around the line's box must be the expected ink, no
        // more and no less.
        constexpr int kMargin = 3;
        int mismatches = 0;
        for (int y = y0 - kMargin; y <= y1 + kMargin; ++y)
            for (int x = x0 - kMargin; x <= x1 + kMargin; ++x) {
                if (x < 0 || y < 0 || x >= kSize.width || y >= kSize.height)
                    continue;
                const bool inked = test::IsBlack(frame.At(x, y));
                mismatches += inked != (expected.count({x, y}) > 0) ? 1 : 0;
            }
        EXPECT_EQ(mismatches, 0) << "\"" << line.utf8 << "\" at (" << line.x << ", " << line.y
                                 << "): " << mismatches << " pixels differ from its glyphs at raster position ("
                                 << raster[0] << ", " << raster[1] << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, TextLines, ::testing::ValuesIn(Examples()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalv
