#include "TextBlock.h"

#include "PlainTextState.h"
#include "TextLayout.h"

namespace kalv {

TextBlock::TextBlock(const FontBases& fonts) : fonts_(fonts)
{
    lines_.reserve(6);
}

void TextBlock::Line(GLuint listBase, std::string_view text, double x, double y)
{
    lines_.push_back(Entry{listBase, text, x, y});
}

void TextBlock::Draw() const
{
    const bool laidOut = (fonts_.TextScale > 1.0 || fonts_.LayOutAlways) && fonts_.Metrics15 && fonts_.Metrics20;
    if (!laidOut) {
        for (const Entry& line : lines_)
            DrawText2D(line.listBase, line.text, line.x, line.y);
        return;
    }
    DrawLaidOut();
}

void TextBlock::DrawLaidOut() const
{
    // Off before any raster position is set, not only around the glyphs.
    const PlainTextState plain;

    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Each line's anchor where GL puts it: a line it marks invalid is left out.
    std::vector<TextLayoutLine> placed;
    std::vector<const Entry*> entries;
    for (const Entry& line : lines_) {
        glRasterPos2f(static_cast<GLfloat>(line.x), static_cast<GLfloat>(line.y));
        GLint valid = GL_FALSE;
        glGetIntegerv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
        if (!valid)
            continue;
        GLfloat raster[4] = {};
        glGetFloatv(GL_CURRENT_RASTER_POSITION, raster);
        const GlyphMetrics* metrics = line.listBase == fonts_.FontBase20 ? fonts_.Metrics20 : fonts_.Metrics15;
        placed.push_back(TextLayoutLine{metrics, line.text, raster[0] - static_cast<float>(viewport[0]),
                                        raster[1] - static_cast<float>(viewport[1]), line.y});
        entries.push_back(&line);
    }

    for (const TextRun& run : LayOutText(placed, viewport[2])) {
        const Entry& line = *entries[run.line];
        const TextLayoutLine& anchor = placed[run.line];
        glListBase(line.listBase);
        // Back to the anchor (its depth, its colour), then moved in the window plane.
        glRasterPos2f(static_cast<GLfloat>(line.x), static_cast<GLfloat>(line.y));
        glBitmap(0, 0, 0.0f, 0.0f, run.x - anchor.x, run.y - anchor.y, nullptr);
        glCallLists(static_cast<GLsizei>(run.end - run.begin), GL_UNSIGNED_BYTE, line.text.data() + run.begin);
    }

}

}  // namespace kalv
