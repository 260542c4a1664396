#include "TextBlock.h"

#include "PlainTextState.h"
#include "TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kalv {
namespace {

float Advance(const GlyphMetrics& metrics, std::string_view text)
{
    float pen = 0.0f;
    for (char c : text)
        pen += metrics.glyphs[static_cast<unsigned char>(c)].advance;
    return pen;
}

// A move of the raster position without drawing. Never with a null bitmap:
// a display list (a tool's replay of the frame) leaves such a move out.
void MoveRaster(FrameGL gl, float dx, float dy)
{
    static const GLubyte kNoBits[1] = {0};
    gl.Bitmap(0, 0, 0.0f, 0.0f, dx, dy, kNoBits);
}

// Where GL puts an anchor's raster position, in window pixels; none where
// GL marks it invalid (the line then draws nothing).
std::optional<std::pair<float, float>> RasterOf(FrameGL gl, double x, double y, const GLint viewport[4])
{
    GLint compiling = 0;
    glGetIntegerv(GL_LIST_INDEX, &compiling);
    if (!compiling) {
        gl.RasterPos2f(static_cast<GLfloat>(x), static_cast<GLfloat>(y));
        GLint valid = GL_FALSE;
        glGetIntegerv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
        if (!valid)
            return std::nullopt;
        GLfloat raster[4] = {};
        glGetFloatv(GL_CURRENT_RASTER_POSITION, raster);
        return std::make_pair(raster[0] - static_cast<float>(viewport[0]), raster[1] - static_cast<float>(viewport[1]));
    }
    // A tool compiles the block into a display list: GL keeps the raster
    // position of before, so it is worked out from the matrices as GL does.
    GLdouble m[16], p[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    glGetDoublev(GL_PROJECTION_MATRIX, p);
    double eye[4], clip[4];
    for (int r = 0; r < 4; ++r)
        eye[r] = m[r] * x + m[4 + r] * y + m[12 + r];
    for (int r = 0; r < 4; ++r)
        clip[r] = p[r] * eye[0] + p[4 + r] * eye[1] + p[8 + r] * eye[2] + p[12 + r] * eye[3];
    const double w = clip[3];
    if (!(w > 0.0) || std::abs(clip[0]) > w || std::abs(clip[1]) > w || std::abs(clip[2]) > w)
        return std::nullopt;
    return std::make_pair(static_cast<float>((clip[0] / w + 1.0) * 0.5 * viewport[2]),
                          static_cast<float>((clip[1] / w + 1.0) * 0.5 * viewport[3]));
}

}  // namespace

TextBlock::TextBlock(const FontBases& fonts) : fonts_(fonts)
{
    lines_.reserve(6);
}

void TextBlock::Line(GLuint listBase, std::string_view text, double x, double y)
{
    lines_.push_back(Entry{listBase, text, x, y});
}

const GlyphMetrics* TextBlock::MetricsOf(const Entry& line) const
{
    return line.listBase == fonts_.FontBase20 ? fonts_.Metrics20 : fonts_.Metrics15;
}

std::vector<float> TextBlock::TabColumns(const std::vector<std::optional<std::pair<float, float>>>& rasters) const
{
    std::vector<float> columns(lines_.size(), 0.0f);
    std::size_t first = 0;
    while (first < lines_.size()) {
        if (lines_[first].text.find('\t') == std::string_view::npos) {
            ++first;
            continue;
        }
        std::size_t end = first;
        float column = 0.0f;
        bool any = false;
        for (; end < lines_.size() && lines_[end].text.find('\t') != std::string_view::npos; ++end) {
            const Entry& line = lines_[end];
            if (!rasters[end])
                continue;
            const float reach = rasters[end]->first + Advance(*MetricsOf(line), line.text.substr(0, line.text.find('\t')));
            column = any ? std::max(column, reach) : reach;
            any = true;
        }
        std::fill(columns.begin() + static_cast<std::ptrdiff_t>(first), columns.begin() + static_cast<std::ptrdiff_t>(end), column);
        first = end;
    }
    return columns;
}

void TextBlock::Draw() const
{
    const bool metrics = fonts_.Metrics15 && fonts_.Metrics20;
    if (metrics && (fonts_.TextScale > 1.0 || fonts_.LayOutAlways)) {
        DrawLaidOut();
        return;
    }
    const bool tabbed = std::any_of(lines_.begin(), lines_.end(),
                                    [](const Entry& line) { return line.text.find('\t') != std::string_view::npos; });
    if (!tabbed) {
        for (const Entry& line : lines_)
            DrawText2D(line.listBase, line.text, line.x, line.y, FrameGL(fonts_.Calls));
        return;
    }
    DrawAtAnchors(metrics);
}

void TextBlock::DrawAtAnchors(bool metrics) const
{
    const FrameGL gl(fonts_.Calls);
    const PlainTextState plain(gl);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::vector<std::optional<std::pair<float, float>>> rasters;
    if (metrics)
        for (const Entry& line : lines_)
            rasters.push_back(RasterOf(gl, line.x, line.y, viewport));
    const std::vector<float> columns = metrics ? TabColumns(rasters) : std::vector<float>();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Entry& line = lines_[i];
        gl.ListBase(line.listBase);
        gl.RasterPos2f(static_cast<GLfloat>(line.x), static_cast<GLfloat>(line.y));
        const std::size_t tab = line.text.find('\t');
        if (tab == std::string_view::npos) {
            gl.CallLists(static_cast<GLsizei>(line.text.size()), reinterpret_cast<const GLubyte*>(line.text.data()));
            continue;
        }
        const std::string_view before = line.text.substr(0, tab), after = line.text.substr(tab + 1);
        gl.CallLists(static_cast<GLsizei>(before.size()), reinterpret_cast<const GLubyte*>(before.data()));
        // Where the text before the tab ends already at the column, nothing
        // moves; without metrics (or a place) the rest follows on.
        if (metrics && rasters[i]) {
            const float dx = columns[i] - (rasters[i]->first + Advance(*MetricsOf(line), before));
            if (dx != 0.0f)
                MoveRaster(gl, dx, 0.0f);
        }
        gl.CallLists(static_cast<GLsizei>(after.size()), reinterpret_cast<const GLubyte*>(after.data()));
    }
}

void TextBlock::DrawLaidOut() const
{
    // Off before any raster position is set, not only around the glyphs.
    const FrameGL gl(fonts_.Calls);
    const PlainTextState plain(gl);

    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::vector<std::optional<std::pair<float, float>>> rasters;
    for (const Entry& line : lines_)
        rasters.push_back(RasterOf(gl, line.x, line.y, viewport));
    const std::vector<float> columns = TabColumns(rasters);

    // Each line's anchor where GL puts it: a line it marks invalid is left
    // out. A tab makes two pieces of one row, the second at the column.
    struct Piece {
        const Entry* entry;
        float anchorX, anchorY;  // the line's anchor, where the glyphs are moved from
    };
    std::vector<TextLayoutLine> placed;
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Entry& line = lines_[i];
        if (!rasters[i])
            continue;
        const auto [x, y] = *rasters[i];
        const std::size_t tab = line.text.find('\t');
        placed.push_back(TextLayoutLine{MetricsOf(line), line.text.substr(0, tab), x, y, line.y});
        pieces.push_back(Piece{&line, x, y});
        if (tab != std::string_view::npos) {
            placed.push_back(TextLayoutLine{MetricsOf(line), line.text.substr(tab + 1), columns[i], y, line.y});
            pieces.push_back(Piece{&line, x, y});
        }
    }

    for (const TextRun& run : LayOutText(placed, viewport[2])) {
        const Piece& piece = pieces[run.line];
        gl.ListBase(piece.entry->listBase);
        // Back to the anchor (its depth, its colour), then moved in the window plane.
        gl.RasterPos2f(static_cast<GLfloat>(piece.entry->x), static_cast<GLfloat>(piece.entry->y));
        MoveRaster(gl, run.x - piece.anchorX, run.y - piece.anchorY);
        gl.CallLists(static_cast<GLsizei>(run.end - run.begin), reinterpret_cast<const GLubyte*>(placed[run.line].text.data() + run.begin));
    }
}

}  // namespace kalv
