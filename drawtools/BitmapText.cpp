/*
 * Compiles a face's glyphs into display lists, one per character code, and draws text by calling
 * those lists. The same rasterised glyphs also yield the metrics, so layout and drawing agree. A
 * font's lists must be built before text is drawn from their base.
 */
#include "Cp1252.h"
#include "DrawTools.h"
#include "GlyphRaster.h"
#include "PlainTextState.h"

#include <algorithm>

namespace kalv {
namespace {

GlyphMetrics MetricsOf(const std::vector<GlyphBitmap>& glyphs, int pixelHeight)
{
    GlyphMetrics metrics;
    metrics.pixelHeight = pixelHeight;
    for (std::size_t code = 0; code < glyphs.size() && code < metrics.glyphs.size(); ++code) {
        const GlyphBitmap& g = glyphs[code];
        GlyphMetrics::Glyph& m = metrics.glyphs[code];
        // Set before the blank check, because a space has no ink but still moves the pen.
        m.advance = g.advance;
        if (g.bits.empty())
            continue;
        // glBitmap puts the bitmap's lower left corner at pen - origin.
        m.inkLeft = -g.xOrigin;
        m.inkRight = m.inkLeft + static_cast<float>(g.width);
        // For example, yOrigin 3 and height 12 give ink from -3 to 9, so the glyph counts 9
        // towards the ascent and 3 towards the descent.
        m.inkBottom = -g.yOrigin;
        m.inkTop = m.inkBottom + static_cast<float>(g.height);
        metrics.ascent = std::max(metrics.ascent, m.inkTop);
        metrics.descent = std::max(metrics.descent, -m.inkBottom);
    }
    return metrics;
}

}  // namespace

GlyphMetrics BuildBitmapFont(GLuint listBase, const std::string& faceName, int pixelHeight)
{
    const std::vector<GlyphBitmap> glyphs = RasteriseCp1252Glyphs(faceName, pixelHeight);

    GLint savedAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &savedAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // rows are packed byte-tight
    // A blank glyph gets one unset bit: Mesa cannot compile an empty bitmap
    // into a list (it reports GL_OUT_OF_MEMORY), and an unset bit draws nothing.
    const GLubyte blank = 0;
    for (std::size_t code = 0; code < glyphs.size(); ++code) {
        const GlyphBitmap& g = glyphs[code];
        // glBitmap reads its pixels while the list is compiled, so the glyph data may go
        // afterwards and the alignment matters only during this loop.
        glNewList(listBase + static_cast<GLuint>(code), GL_COMPILE);
        if (g.bits.empty())
            glBitmap(1, 1, 0.0f, 0.0f, g.advance, 0.0f, &blank);
        else
            glBitmap(g.width, g.height, g.xOrigin, g.yOrigin, g.advance, 0.0f, g.bits.data());
        glEndList();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, savedAlignment);
    return MetricsOf(glyphs, pixelHeight);
}

GLuint CreateBitmapFont(const std::string& faceName, int pixelHeight, GlyphMetrics* metrics)
{
    const GLuint base = glGenLists(256);
    // glGenLists returns 0 on failure; then nothing is built and metrics stays untouched.
    if (base != 0) {
        GlyphMetrics built = BuildBitmapFont(base, faceName, pixelHeight);
        if (metrics)
            *metrics = built;
    }
    return base;
}

void DrawText2D(GLuint listBase, std::string_view text, double x, double y, FrameGL gl)
{
    // Must stand before RasterPos2f, which fixes the colour of the glyphs, with lighting applied
    // if it is on.
    const PlainTextState plain(gl);
    gl.ListBase(listBase);
    gl.RasterPos2f(static_cast<GLfloat>(x), static_cast<GLfloat>(y));
    // Read as unsigned bytes, so that 0xE4 selects list listBase + 228 and not a negative offset.
    gl.CallLists(static_cast<GLsizei>(text.size()), reinterpret_cast<const GLubyte*>(text.data()));
}

}  // namespace kalv
