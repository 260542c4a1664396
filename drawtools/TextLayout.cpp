#include "TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kalv {
namespace {

// A blank-free stretch of a line, at its place in window pixels.
struct Word {
    std::size_t line = 0, begin = 0, end = 0;
    float x = 0.0f;                  // pen position where the word starts
    float inkLeft = 0.0f, inkRight = 0.0f;
    bool inked = false;
    float penEnd = 0.0f;             // pen position after its last glyph

    void Move(float dx)
    {
        x += dx;
        inkLeft += dx;
        inkRight += dx;
        penEnd += dx;
    }
};

struct Row {
    std::vector<Word> words;
    float anchorY = 0.0f;
};

struct VisualLine {
    std::vector<Word> words;
    // False for a continuation made by wrapping, which follows the line above instead of its
    // anchor.
    bool startsRow = false;
    float anchorY = 0.0f;
    float ascent = 0.0f, descent = 0.0f, gap = 0.0f;
    float y = 0.0f;
};

// Room kept free between lines and at the edges: a tenth of the em, at least a pixel.
float Spacing(const GlyphMetrics& metrics)
{
    return std::round(static_cast<float>(metrics.pixelHeight) / 10.0f) + 1.0f;
}

// Splits line `index` into words from pen position penStart; returns the pen after it.
float AppendWords(const TextLayoutLine& line, std::size_t index, float penStart, std::vector<Word>& words)
{
    float pen = penStart;
    bool inWord = false;
    for (std::size_t i = 0; i < line.text.size(); ++i) {
        const auto code = static_cast<unsigned char>(line.text[i]);
        const GlyphMetrics::Glyph& g = line.metrics->glyphs[code];
        if (code == ' ') {
            inWord = false;
        } else {
            if (!inWord) {
                words.push_back(Word{index, i, i, pen, pen, pen});
                inWord = true;
            }
            Word& word = words.back();
            word.end = i + 1;
            if (g.inkRight > g.inkLeft) {
                word.inkLeft = word.inked ? std::min(word.inkLeft, pen + g.inkLeft) : pen + g.inkLeft;
                word.inkRight = word.inked ? std::max(word.inkRight, pen + g.inkRight) : pen + g.inkRight;
                word.inked = true;
            }
            word.penEnd = pen + g.advance;
        }
        pen += g.advance;
    }
    return pen;
}

// Only neighbours are compared, so lines of one row must be adjacent; the row takes the first
// one's y.
std::vector<Row> Rows(const std::vector<TextLayoutLine>& lines)
{
    std::vector<Row> rows;
    float pen = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool sameRow = i > 0 && lines[i].row == lines[i - 1].row;
        if (!sameRow)
            rows.push_back(Row{{}, lines[i].y});
        // A joining line keeps its own x unless the text before it has grown past it: with the pen
        // at 140, an anchor at 120 starts at 140, one at 160 stays.
        const float start = sameRow ? std::max(lines[i].x, pen) : lines[i].x;
        pen = AppendWords(lines[i], i, start, rows.back().words);
    }
    return rows;
}

// Moves the whole block left by the largest overshoot at the right, as far
// as the left margin allows.
void ShiftIntoWidth(std::vector<Row>& rows, float right, float margin)
{
    float overshoot = 0.0f;
    float room = std::numeric_limits<float>::max();
    for (const Row& row : rows)
        for (const Word& word : row.words) {
            overshoot = std::max(overshoot, word.inkRight - right);
            room = std::min(room, word.inkLeft - margin);
        }
    // With an overshoot of 30 and 12 pixels of room the block moves 12, and wrapping deals with
    // the rest. Negative room counts as none.
    const float shift = std::min(overshoot, std::max(room, 0.0f));
    if (shift <= 0.0f)
        return;
    for (Row& row : rows)
        for (Word& word : row.words)
            word.Move(-shift);
}

float InkRight(const Row& row)
{
    float right = std::numeric_limits<float>::lowest();
    for (const Word& word : row.words)
        right = std::max(right, word.inkRight);
    return right;
}

// A row still too wide first closes the gaps before its later pieces (each
// to two blanks of its font), then moves left alone as far as the margin
// allows; only what still overshoots is left to wrap. Pieces side by side
// keep standing under what they name, where wrapping would stack them.
void CloseGaps(std::vector<Row>& rows, const std::vector<TextLayoutLine>& lines, float right, float margin)
{
    for (Row& row : rows) {
        if (row.words.empty())
            continue;
        float overshoot = InkRight(row) - right;
        for (std::size_t i = 1; i < row.words.size() && overshoot > 0.0f; ++i) {
            const Word& before = row.words[i - 1];
            const Word& word = row.words[i];
            if (word.line == before.line)
                continue;  // blanks inside one piece are the text's own
            const float closest = before.penEnd + 2.0f * lines[word.line].metrics->glyphs[' '].advance;
            const float take = std::min(overshoot, word.x - closest);
            if (take <= 0.0f)
                continue;
            for (std::size_t j = i; j < row.words.size(); ++j)
                row.words[j].Move(-take);
            overshoot -= take;
        }
        if (overshoot <= 0.0f)
            continue;
        float room = std::numeric_limits<float>::max();
        for (const Word& word : row.words)
            room = std::min(room, word.inkLeft - margin);
        const float shift = std::min(overshoot, std::max(room, 0.0f));
        for (Word& word : row.words)
            word.Move(-shift);
    }
}

std::vector<VisualLine> Wrap(const std::vector<Row>& rows, const std::vector<TextLayoutLine>& lines,
                             float right, float margin)
{
    std::vector<VisualLine> visual;
    for (const Row& row : rows) {
        if (row.words.empty())
            continue;
        visual.push_back(VisualLine{{}, true, row.anchorY});
        const float indent = row.words.front().x;
        float dx = 0.0f;
        for (Word word : row.words) {
            word.Move(dx);
            if (word.inkRight > right && !visual.back().words.empty()) {
                visual.push_back(VisualLine{{}, false, row.anchorY});
                // With indent 10, a word at 80 goes back by 70; dx passes that on, so a following
                // word at 130 lands at 60 and their distance survives.
                const float back = indent - word.x;
                dx += back;
                word.Move(back);
            }
            if (word.inkRight > right) {  // too wide even on a line of its own
                // The larger value favours the left margin, so the end of a very wide word may
                // still pass the right edge.
                const float back = std::max(right - word.inkRight, margin - word.inkLeft);
                dx += back;
                word.Move(back);
            }
            visual.back().words.push_back(word);
        }
    }
    for (VisualLine& line : visual)
        for (const Word& word : line.words) {
            const GlyphMetrics& m = *lines[word.line].metrics;
            line.ascent = std::max(line.ascent, m.ascent);
            line.descent = std::max(line.descent, m.descent);
            line.gap = std::max(line.gap, Spacing(m));
        }
    return visual;
}

void PlaceVertically(std::vector<VisualLine>& visual, float margin)
{
    for (std::size_t i = 0; i < visual.size(); ++i) {
        VisualLine& line = visual[i];
        if (i == 0) {
            line.y = line.anchorY;
            continue;
        }
        const VisualLine& above = visual[i - 1];
        const float below = above.y - above.descent - line.gap - line.ascent;
        // A baseline above at 100 with descent 4, gap 3 and ascent 12 allows at most 81: an anchor
        // at 90 drops to 81, one at 60 stays.
        line.y = line.startsRow ? std::min(line.anchorY, below) : below;
    }
    if (visual.empty())
        return;
    // The last line is the lowest, as each is placed below the one before; raising all of them
    // equally keeps their gaps.
    const float lowestInk = visual.back().y - visual.back().descent;
    if (lowestInk < margin)
        for (VisualLine& line : visual)
            line.y += margin - lowestInk;
}

}  // namespace

std::vector<TextRun> LayOutText(const std::vector<TextLayoutLine>& lines, int width)
{
    float margin = 1.0f;
    for (const TextLayoutLine& line : lines)
        margin = std::max(margin, Spacing(*line.metrics));
    const float right = static_cast<float>(width) - margin;

    std::vector<Row> rows = Rows(lines);
    ShiftIntoWidth(rows, right, margin);
    CloseGaps(rows, lines, right, margin);
    std::vector<VisualLine> visual = Wrap(rows, lines, right, margin);
    PlaceVertically(visual, margin);

    std::vector<TextRun> runs;
    for (const VisualLine& line : visual)
        for (const Word& word : line.words) {
            // Words of one line on one visual line keep their pen distances:
            // one run draws them with the blanks between.
            if (!runs.empty() && runs.back().line == word.line && runs.back().y == line.y)
                runs.back().end = word.end;
            else
                runs.push_back(TextRun{word.line, word.begin, word.end, word.x, line.y});
        }
    return runs;
}

}  // namespace kalv
