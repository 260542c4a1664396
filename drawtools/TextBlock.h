#pragma once
// The scene texts of one block (the title, or an example's lines from top
// to bottom), drawn as DrawText2D draws each line. At the designed text size
// every line goes exactly to its raster position, call for call as before;
// with larger glyphs (FontBases::TextScale above 1) the lines are laid out
// in pixels by the rules of TextLayout.h, from the raster positions GL gives
// their anchors, so that they never collide nor leave the drawing area. The
// depth of every glyph stays its anchor's: the lines are moved in the window
// plane only.
//
// A line may hold one tab: what follows it starts at the column of the run
// of tabbed lines it belongs to (consecutive lines, each with a tab), the
// furthest any of them reaches before its tab. So the calls of a value's
// even and odd line stand one under the other whatever the labels' width in
// the language shown; a line alone in its run is two pieces of one row that
// the layout may move closer (TextLayout.h).

#include "DrawTools.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace kalv {

class TextBlock {
public:
    explicit TextBlock(const FontBases& fonts);

    // A line at (x, y) of the plane z = 0, as DrawText2D takes it. The text
    // must live until Draw.
    void Line(GLuint listBase, std::string_view text, double x, double y);

    // Draws the lines given so far. A line whose anchor falls outside the
    // view draws nothing, at every size.
    void Draw() const;

private:
    struct Entry {
        GLuint listBase;
        std::string_view text;
        double x, y;
    };
    const GlyphMetrics* MetricsOf(const Entry& line) const;
    // Each line's tab column in window pixels (0 for a line without a tab),
    // from the raster positions of the anchors.
    std::vector<float> TabColumns(const std::vector<std::optional<std::pair<float, float>>>& rasters) const;
    void DrawAtAnchors(bool metrics) const;
    void DrawLaidOut() const;

    const FontBases& fonts_;
    std::vector<Entry> lines_;
};

}  // namespace kalv
