// The glyph blocks and DrawText2D, drawn into headless frames: a frame with
// no example leaves the camera on the matrices, so further text lands at
// world points that test::Project can find.

#include "Cp1252.h"
#include "FramePixels.h"
#include "GlyphInk.h"
#include "GlyphRaster.h"
#include "Probe.h"
#include "Render.h"

#include <GL/gl.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <gtest/gtest.h>

#include <iconv.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace kalv {
namespace {

using test::FramePixels;
using test::IsBlack;
using test::Project;

// The code page as the C library knows it: an oracle independent of ours.
std::optional<char32_t> SystemCp1252(unsigned char byte)
{
    iconv_t cd = iconv_open("UTF-32LE", "CP1252");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[4] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1, outLeft = 4;
    const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1))
        return std::nullopt;
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

struct RasterPos {
    float x, y, z;
    bool valid;
};

RasterPos CurrentRasterPos()
{
    GLfloat p[4] = {};
    GLboolean valid = GL_FALSE;
    glGetFloatv(GL_CURRENT_RASTER_POSITION, p);
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    return RasterPos{p[0], p[1], p[2], valid == GL_TRUE};
}

class TextTest : public ::testing::Test {
protected:
    // A frame with no example: only the title, then the camera stays loaded
    // (perspective, 800 x 600) for the text the test draws next.
    void Frame()
    {
        ASSERT_TRUE(target.Draw(state, FieldValues{}));
        glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    }

    // The world point of the plane z = 0 that the perspective view shows at
    // the centre of pixel (px, py).
    std::pair<double, double> WorldAt(double px, double py)
    {
        const double halfHeight = 30.0 * std::tan(25.0 * M_PI / 180.0);
        const ClientSize size = target.Size();
        const double halfWidth = halfHeight * size.width / size.height;
        return {((px + 0.5) / size.width * 2.0 - 1.0) * halfWidth,
                ((py + 0.5) / size.height * 2.0 - 1.0) * halfHeight};
    }

    HeadlessTarget target{ClientSize{800, 600}};
    ViewState state;
};

TEST_F(TextTest, BothGlyphBlocksHold256ListsEach)
{
    target.Context().MakeCurrent();
    const FontBases& fonts = target.Fonts();
    for (GLuint base : {fonts.FontBase15, fonts.FontBase20}) {
        ASSERT_NE(base, 0u);
        for (GLuint c = 0; c < 256; ++c)
            EXPECT_TRUE(glIsList(base + c)) << "base " << base << " code " << c;
    }
    const auto distance = static_cast<long>(fonts.FontBase20) - static_cast<long>(fonts.FontBase15);
    EXPECT_GE(std::labs(distance), 256) << "the blocks must not overlap";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(Cp1252Table, AgreesWithTheSystemCodePageForEveryByte)
{
    ASSERT_TRUE(SystemCp1252('A').has_value()) << "the C library has no CP1252 converter";
    for (int byte = 0; byte < 256; ++byte) {
        const std::optional<char32_t> expected = SystemCp1252(static_cast<unsigned char>(byte));
        // Bytes the code page leaves undefined have no glyph; ours says 0.
        EXPECT_EQ(Cp1252ToUnicode(static_cast<std::uint8_t>(byte)), expected.value_or(0))
            << "byte 0x" << std::hex << byte;
    }
}

TEST(Cp1252Table, SourceTextConvertsToTheCodePageBytes)
{
    EXPECT_EQ(ToCp1252("Änderung"), "\xC4nderung");
    EXPECT_EQ(ToCp1252("ß ü € „x“"), "\xDF \xFC \x80 \x84x\x93");
    EXPECT_EQ(ToCp1252("plain ASCII (..) = "), "plain ASCII (..) = ");
    // Outside the code page: one '?' per character, never a stray byte.
    EXPECT_EQ(ToCp1252("a\u0416b\U0001F600c"), "a?b?c");
}

// Every byte the code page gives a visible character has ink; blanks
// advance without ink. Checked on the rasterised blocks of both sizes.
TEST(GlyphRaster, EveryVisibleCodePageCharacterHasInk)
{
    for (int size : {15, 20}) {
        const std::vector<GlyphBitmap> glyphs = RasteriseCp1252Glyphs(kTextFace, size);
        ASSERT_EQ(glyphs.size(), 256u);
        for (int byte = 0x20; byte < 256; ++byte) {
            const std::optional<char32_t> cp = SystemCp1252(static_cast<unsigned char>(byte));
            if (!cp || *cp == 0x7F)
                continue;
            const GlyphBitmap& g = glyphs[static_cast<std::size_t>(byte)];
            const bool blank = *cp == 0x20 || *cp == 0xA0;
            EXPECT_GT(g.advance, 0.0f) << size << " px, byte 0x" << std::hex << byte;
            EXPECT_EQ(g.bits.empty(), blank) << size << " px, byte 0x" << std::hex << byte;
        }
    }
}

// Character height means em height: Arial's W is 1933/2048 em wide and its
// capitals 1466/2048 em tall. Taking the size as cell height (ascent plus
// descent) would make both about an eighth smaller.
TEST_F(TextTest, SizesAreEmHeights)
{
    struct Case {
        bool big;
        double em;
    };
    for (Case c : {Case{false, 15.0}, Case{true, 20.0}}) {
        Frame();
        const GLuint base = c.big ? target.Fonts().FontBase20 : target.Fonts().FontBase15;
        DrawText2D(base, "", 0, 0);
        const float x0 = CurrentRasterPos().x;
        DrawText2D(base, "WWWWWWWWWW", 0, 0);
        const float x1 = CurrentRasterPos().x;
        // Hinting rounds each advance to whole pixels.
        EXPECT_NEAR(x1 - x0, 10 * c.em * 1933.0 / 2048.0, 10 * 1.0) << c.em << " px: ten W";

        EXPECT_NEAR(test::CapitalHHeight(base), c.em * 1466.0 / 2048.0, 1.0) << c.em << " px: cap height";
    }
}

// A glyph list draws the very glyph the font has for the code page's
// character, upright and unmirrored, and advances by its advance width.
struct GlyphCase {
    unsigned char byte;
    const char* name;
};

class GlyphListTest : public TextTest, public ::testing::WithParamInterface<GlyphCase> {};

// Ink offsets of a glyph, relative to the left-most and lowest ink pixel,
// and the position of that corner relative to the pen.
struct Ink {
    std::set<std::pair<int, int>> pixels;
    int left = 0;
    int bottom = 0;
};

// The font as the glyph blocks must render it: em size in pixels, 1-bit.
QFont OracleFont(int pixelSize)
{
    return GlyphFont(kTextFace, pixelSize);
}

// Ink pixels relative to their own lower-left corner, and that corner
// relative to the pen.
Ink InkAround(const std::set<std::pair<int, int>>& raw, int penX, int penY)
{
    Ink ink;
    if (raw.empty())
        return ink;
    ink.left = raw.begin()->first;
    ink.bottom = raw.begin()->second;
    for (auto [x, y] : raw) {
        ink.left = std::min(ink.left, x);
        ink.bottom = std::min(ink.bottom, y);
    }
    for (auto [x, y] : raw)
        ink.pixels.insert({x - ink.left, y - ink.bottom});
    ink.left -= penX;
    ink.bottom -= penY;
    return ink;
}

Ink OracleInk(int pixelSize, char32_t codePoint)
{
    const QFont font = OracleFont(pixelSize);
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QPoint pen(40, 60);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(pen, QString::fromUcs4(&codePoint, 1));
    }
    std::set<std::pair<int, int>> raw;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                raw.insert({x, 59 - y});  // y up from the baseline row
    return InkAround(raw, pen.x(), 0);
}

Ink DrawnInk(const FramePixels& frame, int penX, int penY)
{
    std::set<std::pair<int, int>> raw;
    for (int y = penY - 30; y < penY + 40; ++y)
        for (int x = penX - 20; x < penX + 50; ++x)
            if (IsBlack(frame.At(x, y)))
                raw.insert({x, y});
    return InkAround(raw, penX, penY);
}

TEST_P(GlyphListTest, DrawsTheCodePageGlyphAndAdvancesByItsWidth)
{
    const GlyphCase c = GetParam();
    std::optional<char32_t> cp = SystemCp1252(c.byte);
    ASSERT_TRUE(cp.has_value());
    if (*cp == 0x00AD) {
        // Text layout hides a soft hyphen; the font's own glyph for it is
        // the hyphen's outline, and that is what the list must draw.
        const QRawFont raw = QRawFont::fromFont(OracleFont(20));
        const QVector<quint32> soft = raw.glyphIndexesForString(QString(QChar(0x00AD)));
        const QVector<quint32> hyphen = raw.glyphIndexesForString(QStringLiteral("-"));
        ASSERT_EQ(soft.size(), 1);
        ASSERT_NE(soft[0], 0u) << "the font has no glyph for the soft hyphen";
        EXPECT_EQ(raw.pathForGlyph(soft[0]).boundingRect(), raw.pathForGlyph(hyphen[0]).boundingRect());
        cp = U'-';
    }
    for (int size : {15, 20}) {
        SCOPED_TRACE(std::to_string(size) + " px");
        Frame();
        const GLuint base = size == 15 ? target.Fonts().FontBase15 : target.Fonts().FontBase20;
        DrawText2D(base, "", 0, 0);
        const RasterPos before = CurrentRasterPos();
        glCallList(base + c.byte);
        const RasterPos after = CurrentRasterPos();

        const int advance = QFontMetrics(OracleFont(size)).horizontalAdvance(QString::fromUcs4(&*cp, 1));
        EXPECT_GT(advance, 0);
        EXPECT_FLOAT_EQ(after.x - before.x, static_cast<float>(advance));
        EXPECT_FLOAT_EQ(after.y, before.y) << "text runs horizontally";

        const Ink expected = OracleInk(size, *cp);
        const Ink drawn = DrawnInk(FramePixels(target), static_cast<int>(before.x), static_cast<int>(before.y));
        ASSERT_FALSE(drawn.pixels.empty()) << "no ink";
        EXPECT_EQ(drawn.pixels, expected.pixels) << "not the font's glyph";
        EXPECT_NEAR(drawn.left, expected.left, 1) << "horizontal place against the pen";
        EXPECT_NEAR(drawn.bottom, expected.bottom, 1) << "height against the baseline";
    }
}

INSTANTIATE_TEST_SUITE_P(
    CodePage, GlyphListTest,
    ::testing::Values(GlyphCase{'A', "A"}, GlyphCase{'g', "g_descender"}, GlyphCase{'(', "paren"},
                      GlyphCase{0x80, "euro"}, GlyphCase{0x84, "low_double_quote"}, GlyphCase{0x8A, "S_caron"},
                      GlyphCase{0x96, "en_dash"}, GlyphCase{0x99, "trade_mark"}, GlyphCase{0x9F, "Y_diaeresis"},
                      GlyphCase{0xC4, "A_umlaut"}, GlyphCase{0xDF, "sharp_s"}, GlyphCase{0xFC, "u_umlaut"},
                      GlyphCase{0xE9, "e_acute"}, GlyphCase{0xB5, "micro"}, GlyphCase{0xAD, "soft_hyphen"}),
    [](const auto& info) { return std::string(info.param.name); });

// DrawText2D takes its colour from the current colour, never from the
// lighting, and leaves blending and lighting as it found them.
TEST_F(TextTest, TextIsTheCurrentColourWhateverLightingAndBlendingAreSet)
{
    const GLfloat red[4] = {1.0f, 0.3f, 0.3f, 1.0f};
    for (bool blend : {false, true})
        for (bool lighting : {false, true}) {
            SCOPED_TRACE(std::string("blend ") + (blend ? "on" : "off") + ", lighting " + (lighting ? "on" : "off"));
            Frame();
            // Blending that keeps the destination would hide the text.
            glBlendFunc(GL_ZERO, GL_ONE);
            glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, red);
            glEnable(GL_LIGHT1);
            blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            lighting ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING);
            glColor4f(0.0f, 0.0f, 1.0f, 1.0f);

            DrawText2D(target.Fonts().FontBase20, "MMMM", 0, 0);

            EXPECT_EQ(glIsEnabled(GL_BLEND), blend ? GL_TRUE : GL_FALSE);
            EXPECT_EQ(glIsEnabled(GL_LIGHTING), lighting ? GL_TRUE : GL_FALSE);
            GLfloat rasterColour[4] = {};
            glGetFloatv(GL_CURRENT_RASTER_COLOR, rasterColour);
            EXPECT_EQ(rasterColour[0], 0.0f);
            EXPECT_EQ(rasterColour[2], 1.0f);
            GLint listBase = 0;
            glGetIntegerv(GL_LIST_BASE, &listBase);
            EXPECT_EQ(static_cast<GLuint>(listBase), target.Fonts().FontBase20) << "the list base stays set";

            const test::Pixel at = Project(target, true, 0, 0, 0);
            const FramePixels frame(target);
            const auto isPureBlue = [](const Rgb& p) { return p == Rgb{0, 0, 255}; };
            const auto isOther = [](const Rgb& p) { return p != Rgb{0, 0, 255} && p != test::kCream; };
            EXPECT_GT(frame.Count(isPureBlue, at.x, at.y - 5, at.x + 80, at.y + 20), 100);
            EXPECT_EQ(frame.Count(isOther, at.x, at.y - 5, at.x + 80, at.y + 20), 0) << "tinted text";
        }
}

// OpenGL drops the whole string when its raster position is outside the
// view, even where the glyphs would reach into it. The rows inside the
// edge are the control: there the same string shows.
TEST_F(TextTest, RasterPositionOutsideTheViewDrawsNothing)
{
    struct Case {
        const char* name;
        double dxPixels;  // raster position against the bottom-left corner
        double dyPixels;
        double z;         // world depth of the text's plane
        bool drawn;
    };
    const Case cases[] = {
        {"left of the view, string reaching in", -3, 300, 0, false},
        {"just inside the left edge", 3, 300, 0, true},
        {"below the view, glyph bodies reaching up", 400, -3, 0, false},
        {"just above the bottom edge", 400, 3, 0, true},
        {"beyond the far plane", 400, 300, -75, false},
        {"behind the eye", 400, 300, 35, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame();
        const auto [x, y] = WorldAt(c.dxPixels, c.dyPixels);
        const FramePixels before(target);
        glPushMatrix();
        glTranslated(0, 0, c.z);
        DrawText2D(target.Fonts().FontBase20, "WWWWWWWWWWWWWWWWWWWW", c.z == 0 ? x : 0, c.z == 0 ? y : 0);
        glPopMatrix();
        const bool valid = CurrentRasterPos().valid;
        const FramePixels after(target);
        EXPECT_EQ(valid, c.drawn);
        EXPECT_EQ(after.Count(IsBlack) > before.Count(IsBlack), c.drawn);
    }
}

TEST_F(TextTest, EmptyStringDrawsNothingButSetsRasterPositionAndListBase)
{
    Frame();
    const FramePixels before(target);
    glListBase(0);
    DrawText2D(target.Fonts().FontBase15, "", 2, 3);
    const RasterPos pos = CurrentRasterPos();
    GLint listBase = 0;
    glGetIntegerv(GL_LIST_BASE, &listBase);
    const FramePixels after(target);
    EXPECT_EQ(after.Count(IsBlack), before.Count(IsBlack));
    const test::Pixel expected = Project(target, true, 2, 3, 0);
    EXPECT_TRUE(pos.valid);
    EXPECT_NEAR(pos.x, expected.x, 1.0);
    EXPECT_NEAR(pos.y, expected.y, 1.0);
    EXPECT_EQ(static_cast<GLuint>(listBase), target.Fonts().FontBase15);
}

// Glyphs are tested at the depth of their raster position: a surface in
// front hides them, one behind does not; without the depth test the text
// drawn later always shows.
TEST_F(TextTest, TextIsDepthTestedAtItsRasterDepth)
{
    struct Case {
        const char* name;
        double quadZ;
        bool depthTest;
        bool visible;
    };
    const Case cases[] = {
        {"surface in front, depth test on", 1.0, true, false},
        {"surface behind, depth test on", -1.0, true, true},
        {"surface in front, depth test off", 1.0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame();
        c.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        glColor3f(0.5f, 0.5f, 0.5f);
        glBegin(GL_QUADS);
        glVertex3d(-6, -3, c.quadZ);
        glVertex3d(6, -3, c.quadZ);
        glVertex3d(6, 3, c.quadZ);
        glVertex3d(-6, 3, c.quadZ);
        glEnd();
        glColor3f(0.0f, 0.0f, 0.0f);
        DrawText2D(target.Fonts().FontBase20, "Tiefe", -2, 0);

        const test::Pixel from = Project(target, true, -2, -1, 0);
        const test::Pixel to = Project(target, true, 2, 2, 0);
        const int ink = FramePixels(target).Count(IsBlack, from.x, from.y, to.x, to.y);
        if (c.visible)
            EXPECT_GT(ink, 50);
        else
            EXPECT_EQ(ink, 0);
    }
}

}  // namespace
}  // namespace kalv
