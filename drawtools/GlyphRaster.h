#pragma once
// Rasterises a font's Windows-1252 glyphs into 1-bit bitmaps laid out for
// glBitmap. Pure data: no GL call, so it can be checked without a context.

#include <QFont>

#include <cstdint>
#include <string>
#include <vector>

namespace kalv {

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    float xOrigin = 0.0f;  // pen position to the bitmap's left edge, glBitmap sense
    float yOrigin = 0.0f;  // rows of the bitmap below the baseline
    float advance = 0.0f;  // pen advance in pixels
    // Rows bottom-up, most significant bit first, ceil(width / 8) bytes a row.
    std::vector<std::uint8_t> bits;

    bool Ink(int column, int rowFromBottom) const;
};

// 256 glyphs for the codes 0..255; codes the code page leaves undefined and
// control codes are empty and do not advance. pixelHeight is the em height.
std::vector<GlyphBitmap> RasteriseCp1252Glyphs(const std::string& faceName, int pixelHeight);

// The font the glyphs are rasterised from: em height in pixels, 1-bit, the
// closest sans face where faceName is missing.
QFont GlyphFont(const std::string& faceName, int pixelHeight);

// The family the font system actually uses for faceName (a fallback where
// the face is missing).
std::string ResolvedFontFamily(const std::string& faceName, int pixelHeight);

}  // namespace kalv
