// The scene texts at the projector's text sizes: every word of every line
// is found on the picture whole, inside the drawing area, with no other ink
// near it, and the lines keep their order. Words are found by their glyphs
// alone (from the same rasteriser the lists are built from), wherever the
// layout put them, so the test does not take any position from the code
// under test; only which lines GL can place at all (a valid raster
// position) is asked of GL.

#include "Cp1252.h"
#include "FramePixels.h"
#include "GlyphRaster.h"
#include "Language.h"
#include "PixelHistory.h"
#include "SceneLines.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace kalv {
namespace {

struct Box {
    int x0, y0, x1, y1;  // inclusive, window pixels, origin bottom left
    bool Meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

// A word's ink relative to the first ink pixel, as glBitmap lays it out.
struct Pattern {
    std::vector<std::pair<int, int>> ink;  // (dx, dy), the first one (0, 0)
    Box box;                               // around the ink, relative as well
};

Pattern PatternOf(const std::string& word, const std::vector<GlyphBitmap>& glyphs)
{
    std::vector<std::pair<int, int>> ink;
    float pen = 0.0f;
    for (unsigned char code : word) {
        const GlyphBitmap& g = glyphs[code];
        const int left = static_cast<int>(std::floor(pen - g.xOrigin + 0.0001f));
        const int bottom = static_cast<int>(std::floor(-g.yOrigin + 0.0001f));
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col)
                if (g.Ink(col, row))
                    ink.emplace_back(left + col, bottom + row);
        pen += g.advance;
    }
    std::sort(ink.begin(), ink.end());
    ink.erase(std::unique(ink.begin(), ink.end()), ink.end());
    Pattern p;
    const auto [fx, fy] = ink.front();
    p.box = Box{0, 0, 0, 0};
    for (auto& [x, y] : ink) {
        x -= fx;
        y -= fy;
        p.box = Box{std::min(p.box.x0, x), std::min(p.box.y0, y), std::max(p.box.x1, x), std::max(p.box.y1, y)};
    }
    p.ink = std::move(ink);
    return p;
}

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

class Picture {
public:
    explicit Picture(const test::FramePixels& frame) : width_(frame.Width()), height_(frame.Height())
    {
        black_.resize(static_cast<std::size_t>(width_ * height_));
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (test::IsBlack(frame.At(x, y))) {
                    black_[Index(x, y)] = true;
                    inked_.emplace_back(x, y);
                }
    }

    // Every place where `p` is inked exactly: its ink black and inside the
    // picture, and nothing else black within `margin` pixels of its box.
    std::vector<Box> Find(const Pattern& p, int margin) const
    {
        std::vector<Box> found;
        for (const auto& [ax, ay] : inked_) {
            const Box box{ax + p.box.x0, ay + p.box.y0, ax + p.box.x1, ay + p.box.y1};
            if (box.x0 < 0 || box.y0 < 0 || box.x1 >= width_ || box.y1 >= height_)
                continue;
            bool match = true;
            for (const auto& [dx, dy] : p.ink)
                if (!black_[Index(ax + dx, ay + dy)]) {
                    match = false;
                    break;
                }
            if (match && BlackAround(box, margin) == static_cast<int>(p.ink.size()))
                found.push_back(box);
        }
        return found;
    }

    // Black pixels in `box` grown by `margin` on every side.
    int BlackAround(const Box& box, int margin) const
    {
        int black = 0;
        for (int y = std::max(box.y0 - margin, 0); y <= std::min(box.y1 + margin, height_ - 1); ++y)
            for (int x = std::max(box.x0 - margin, 0); x <= std::min(box.x1 + margin, width_ - 1); ++x)
                black += black_[Index(x, y)] ? 1 : 0;
        return black;
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_, height_;
    std::vector<bool> black_;
    std::vector<std::pair<int, int>> inked_;
};

struct Projector {
    ClientSize size;
    int percent;
};
void PrintTo(const Projector& p, std::ostream* out) { *out << p.size.width << "x" << p.size.height << "@" << p.percent; }

class TextFit : public ::testing::TestWithParam<Projector> {};

TEST_P(TextFit, EveryWordIsWholeInsideTheAreaApartFromTheOthersAndTheLinesKeepTheirOrder)
{
    const Projector projector = GetParam();
    const double scale = projector.percent / 100.0;
    HeadlessTarget target(projector.size);
    target.SetTextScale(scale);

    std::map<int, std::vector<GlyphBitmap>> glyphs;
    for (int size : {15, 20})
        glyphs[size] = RasteriseCp1252Glyphs(kTextFace, GlyphPixelHeight(size, scale));
    // Half a blank: closer than that, another word's ink would be a collision.
    const int margin = std::max(1, static_cast<int>(glyphs[15][' '].advance) / 2);

    for (const test::ExampleText& c : test::SceneTextExamples()) {
        SCOPED_TRACE(c.name);
        ViewState state;
        state.ExampleId = static_cast<std::int8_t>(c.example);
        state.Perspective = c.perspective;
        for (int frame = 0; frame < 2; ++frame)
            ASSERT_TRUE(target.Draw(state, FieldValues{1, c.value1, 0, 0}));
        const Picture picture{test::FramePixels(target)};

        // The lines GL can place: a raster position outside the view draws nothing at any size.
        LoadProjection(c.perspective, projector.size);
        LoadCamera();
        auto placeable = [&] {
            std::vector<const test::SceneLine*> lines;
            for (const test::SceneLine& line : c.lines) {
                glRasterPos2f(static_cast<float>(line.x), static_cast<float>(line.y));
                GLint valid = GL_FALSE;
                glGetIntegerv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
                if (valid)
                    lines.push_back(&line);
            }
            return lines;
        };
        const std::vector<const test::SceneLine*> drawn = placeable();
        // Beside panes the picture keeps every line the full picture places.
        if (projector.size.fullWidth > 0) {
            LoadProjection(c.perspective, ClientSize{projector.size.fullWidth, projector.size.fullHeight});
            LoadCamera();
            for (const test::SceneLine* line : placeable())
                EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end())
                    << line->utf8 << ": a line of the full picture is lost beside the panes";
        }

        std::map<std::pair<int, std::string>, int> expected;  // (size, word) -> how often
        for (const test::SceneLine* line : drawn)
            for (const std::string& word : Words(ToCp1252(line->utf8)))
                ++expected[{line->size, word}];

        // Every place each word is inked, with a clear ring around it; a
        // word found inside a longer one ("gerade:" in "ungerade:") is that
        // longer word's.
        std::map<std::pair<int, std::string>, Pattern> patterns;
        std::map<std::pair<int, std::string>, std::vector<Box>> found;
        for (const auto& entry : expected) {
            const auto& key = entry.first;
            patterns[key] = PatternOf(key.second, glyphs[key.first]);
            found[key] = picture.Find(patterns[key], 1);
        }
        auto inside = [](const Box& a, const Box& b) {
            return a.x0 >= b.x0 && a.x1 <= b.x1 && a.y0 >= b.y0 && a.y1 <= b.y1;
        };
        std::map<std::pair<int, std::string>, std::vector<Box>> where;
        std::vector<Box> all;
        for (const auto& [key, boxes] : found) {
            for (const Box& box : boxes) {
                bool partOfLonger = false;
                for (const auto& [other, otherBoxes] : found)
                    if (other.first == key.first && other.second.size() > key.second.size() &&
                        other.second.find(key.second) != std::string::npos)
                        for (const Box& longer : otherBoxes)
                            partOfLonger = partOfLonger || inside(box, longer);
                if (partOfLonger)
                    continue;
                where[key].push_back(box);
                all.push_back(box);
                EXPECT_EQ(picture.BlackAround(box, margin), static_cast<int>(patterns[key].ink.size()))
                    << "\"" << key.second << "\" has other ink within " << margin << " pixels";
            }
            EXPECT_EQ(static_cast<int>(where[key].size()), expected[key])
                << "\"" << key.second << "\" (" << key.first << " px) found whole " << where[key].size()
                << " times";
        }
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(all[i].Meets(all[j])) << "two words' ink boxes overlap";

        // Order: a line's first word lies below the line before it, or on
        // its right where both share an anchor height.
        const Box* previous = nullptr;
        double previousY = 0.0;
        for (const test::SceneLine* line : drawn) {
            const std::vector<std::string> words = Words(ToCp1252(line->utf8));
            const std::vector<Box>& first = where[{line->size, words.front()}];
            if (first.size() != 1)
                continue;  // reported above, or a word met twice
            if (previous) {
                if (line->y == previousY)
                    EXPECT_GT(first.front().x0, previous->x1) << line->utf8;
                else
                    EXPECT_LT(first.front().y1, previous->y0) << line->utf8;
            }
            previous = &first.front();
            previousY = line->y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Projectors, TextFit,
                         ::testing::Values(Projector{{1024, 768}, 100}, Projector{{1024, 768}, 150},
                                           Projector{{1024, 768}, 200}, Projector{{1920, 1080}, 100},
                                           Projector{{1920, 1080}, 150}, Projector{{1920, 1080}, 200},
                                           // Beside panes, keeping the full picture's view.
                                           Projector{{614, 741, 1024, 741}, 100}, Projector{{614, 741, 1024, 741}, 150},
                                           Projector{{614, 741, 1024, 741}, 200},
                                           Projector{{1152, 1053, 1920, 1053}, 100},
                                           Projector{{1152, 1053, 1920, 1053}, 200}),
                         [](const auto& info) {
                             return std::to_string(info.param.size.width) + "x" +
                                    std::to_string(info.param.size.height) + "at" +
                                    std::to_string(info.param.percent) +
                                    (info.param.size.fullWidth > 0 ? "BesidePanes" : "");
                         });

// The calls under "Value1 gerade:" and "ungerade:" (and their English)
// start in one column at every text size where the rows fit: the labels'
// width in the language shown does not move them apart.
struct CallPair {
    int example;
    const char* even;
    const char* odd;
};

struct ColumnCase {
    Language language;
    int percent;
};
void PrintTo(const ColumnCase& c, std::ostream* out) { *out << LanguageCode(c.language).toStdString() << "@" << c.percent; }

class CallColumn : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(CallColumn, TheEvenAndTheOddCallStartInOneColumn)
{
    const ColumnCase c = GetParam();
    ActiveLanguage language;
    ASSERT_EQ(language.Set(c.language), c.language);
    const double scale = c.percent / 100.0;
    const std::vector<GlyphBitmap> glyphs = RasteriseCp1252Glyphs(kTextFace, GlyphPixelHeight(15, scale));
    for (const ClientSize size : {ClientSize{1280, 1000}, ClientSize{1920, 1080}}) {
        HeadlessTarget target(size);
        target.SetTextScale(scale);
        for (const CallPair& pair : {CallPair{kExample61, "glEnable(GL_DEPTH_TEST)", "glDisable(GL_DEPTH_TEST)"},
                                     CallPair{kExample64, "glCullFace(GL_FRONT)", "glCullFace(GL_FRONT_AND_BACK)"},
                                     CallPair{kExample65, "glCullFace(GL_BACK)", "glCullFace(GL_FRONT)"}}) {
            SCOPED_TRACE(std::to_string(pair.example) + " at " + std::to_string(size.width));
            ViewState state;
            state.ExampleId = static_cast<std::int8_t>(pair.example);
            for (int frame = 0; frame < 2; ++frame)
                ASSERT_TRUE(target.Draw(state, FieldValues{1, 0, 0, 0}));
            const Picture picture{test::FramePixels(target)};
            const std::vector<Box> even = picture.Find(PatternOf(pair.even, glyphs), 1);
            const std::vector<Box> odd = picture.Find(PatternOf(pair.odd, glyphs), 1);
            ASSERT_EQ(even.size(), 1u) << pair.even;
            ASSERT_EQ(odd.size(), 1u) << pair.odd;
            // Both begin with "gl": the same first ink where the pens start alike.
            EXPECT_EQ(even.front().x0, odd.front().x0);
            EXPECT_LT(odd.front().y1, even.front().y0);  // one under the other
        }
    }
}

// A tool that replays the frame compiles the text into a display list,
// where GL does not move the raster position: the English odd call is
// still where the picture has it, so its pixels' history holds the text.
TEST(CallColumn, ThePixelHistoryFindsTheEnglishOddCallWhereThePictureHasIt)
{
    ActiveLanguage language;
    ASSERT_EQ(language.Set(Language::English), Language::English);
    const ClientSize size{1280, 1000};
    const FieldValues fields{1, 0, 0, 0};
    for (const int percent : {100, 200}) {  // moved by the column, and by the layout as well
        SCOPED_TRACE(percent);
        const double scale = percent / 100.0;
        HeadlessTarget target(size);
        target.SetTextScale(scale);
        ViewState state;
        state.ExampleId = kExample64;
        for (int frame = 0; frame < 2; ++frame)
            ASSERT_TRUE(target.Draw(state, fields));
        const Pattern odd =
            PatternOf("glCullFace(GL_FRONT_AND_BACK)", RasteriseCp1252Glyphs(kTextFace, GlyphPixelHeight(15, scale)));
        const std::vector<Box> found = Picture{test::FramePixels(target)}.Find(odd, 1);
        ASSERT_EQ(found.size(), 1u);
        const int x = found.front().x0 - odd.box.x0, y = found.front().y0 - odd.box.y0;  // its first ink
        const PixelHistory history = TakePixelHistory(target, state, fields, x, y);
        bool text = false;
        for (const FragmentStep& step : history.steps)
            text = text || (step.object == "Text" && step.outcome == Outcome::Written);
        EXPECT_TRUE(text) << "no text fragment at " << x << "," << y;
    }
}

// 6.4's heads name the cube above each: at every text size, in the area
// beside the control strip as well, they stand on one row, each under its
// cube (its ink spans part of the cube's columns), never stacked.
TEST(CubeHeads, StandSideBySideEachUnderItsCube)
{
    const auto red = [](const Rgb& c) { return c.r > 180 && c.g < 90 && c.b < 90; };
    const auto green = [](const Rgb& c) { return c.g > 180 && c.r < 120 && c.b < 120; };
    for (const int percent : {100, 150, 200}) {
        const double scale = percent / 100.0;
        const std::vector<GlyphBitmap> glyphs = RasteriseCp1252Glyphs(kTextFace, GlyphPixelHeight(15, scale));
        const Pattern disable = PatternOf("glDisable(GL_CULL_FACE)", glyphs);
        const Pattern enable = PatternOf("glEnable(GL_CULL_FACE)", glyphs);
        // 807 x 749: the drawing area of a 1024 x 768 window with the controls beside it.
        for (const ClientSize size : {ClientSize{807, 749}, ClientSize{1024, 768}, ClientSize{1920, 1080}}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " at " +
                         std::to_string(percent));
            HeadlessTarget target(size);
            target.SetTextScale(scale);
            ViewState state;
            state.ExampleId = kExample64;
            for (int frame = 0; frame < 2; ++frame)
                ASSERT_TRUE(target.Draw(state, FieldValues{1, 0, 0, 0}));
            const test::FramePixels frame(target);
            const Picture picture{frame};
            const std::vector<Box> left = picture.Find(disable, 1);
            const std::vector<Box> right = picture.Find(enable, 1);
            ASSERT_EQ(left.size(), 1u);
            ASSERT_EQ(right.size(), 1u);
            EXPECT_EQ(left.front().y0, right.front().y0) << "not on one row";
            // The left cube in the left half, the right one in the right (the
            // right cube may show red where its front faces are not culled).
            auto columns = [&](const std::function<bool(const Rgb&)>& colour, int from, int to) {
                int x0 = to, x1 = -1;
                for (int x = from; x < to; ++x)
                    if (frame.Count(colour, x, 0, x + 1, frame.Height()) > 0) {
                        x0 = std::min(x0, x);
                        x1 = std::max(x1, x);
                    }
                return std::make_pair(x0, x1);
            };
            const auto [redFrom, redTo] = columns(red, 0, frame.Width() / 2);
            const auto [greenFrom, greenTo] = columns(green, frame.Width() / 2, frame.Width());
            ASSERT_LE(redFrom, redTo);
            ASSERT_LE(greenFrom, greenTo);
            EXPECT_TRUE(left.front().x0 <= redTo && left.front().x1 >= redFrom) << "glDisable is not under the red cube";
            EXPECT_TRUE(right.front().x0 <= greenTo && right.front().x1 >= greenFrom) << "glEnable is not under the green cube";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CallColumn,
                         ::testing::Values(ColumnCase{Language::German, 100}, ColumnCase{Language::German, 150},
                                           ColumnCase{Language::German, 200}, ColumnCase{Language::English, 100},
                                           ColumnCase{Language::English, 150}, ColumnCase{Language::English, 200}),
                         [](const auto& info) {
                             return LanguageCode(info.param.language).toStdString() + "at" +
                                    std::to_string(info.param.percent);
                         });

}  // namespace
}  // namespace kalv
