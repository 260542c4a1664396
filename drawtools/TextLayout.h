#pragma once
// Where the lines of a scene text block go when the glyphs are larger than
// designed. Pure arithmetic in window pixels (origin bottom left, y up), so
// it can be reasoned about without a context; TextBlock feeds it the raster
// positions GL gives and draws what it returns.
//
// The rules, in this order:
// - Lines with the same anchor height form a row; a later piece of a row
//   starts where its anchor says, or after the piece before it if that one
//   reaches further.
// - Rows keep their anchors horizontally. If rows cross the right edge, the
//   whole block moves left by the largest overshoot, but no row further than
//   the left margin: columns that line up (the "gerade" and "ungerade" lines)
//   stay lined up.
// - A row still too wide closes the gap before each later piece to two
//   blanks, as far as it must, then moves left alone, no further than the
//   left margin: pieces that name what stands above them ("glDisable(..)"
//   under the left cube, "glEnable(..)" under the right) stay side by side.
// - A row that is still too wide wraps at blanks; the continuation starts
//   under the row's first word. A single word too wide for its line is
//   moved left until it ends at the right margin.
// - The first line of the block stays at its anchor's height; every later
//   line goes to its own anchor's height or, if that is closer than one line
//   height of the scaled glyphs to the line above, one line height below it.
// - If the last line's ink would leave the bottom, the block moves up.

#include "DrawTools.h"

#include <string_view>
#include <vector>

namespace kalv {

struct TextLayoutLine {
    const GlyphMetrics* metrics = nullptr;
    std::string_view text;   // Windows-1252 bytes
    float x = 0.0f, y = 0.0f;  // the anchor's raster position in window pixels
    double row = 0.0;        // lines with equal row share a row (the anchor's scene y)
};

// One stretch of a line drawn with one raster position: text.substr(begin, end - begin) from (x, y).
struct TextRun {
    std::size_t line = 0;
    std::size_t begin = 0, end = 0;
    float x = 0.0f, y = 0.0f;
};

// The runs for lines laid out in an area `width` pixels wide whose bottom
// is at y 0. Lines are given in their order; every metrics is set.
std::vector<TextRun> LayOutText(const std::vector<TextLayoutLine>& lines, int width);

}  // namespace kalv
