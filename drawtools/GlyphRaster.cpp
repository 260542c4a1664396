#include "GlyphRaster.h"

#include "Cp1252.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace kalv {

QFont GlyphFont(const std::string& faceName, int pixelHeight)
{
    QFont font(QString::fromStdString(faceName));
    font.setPixelSize(pixelHeight);
    font.setStyleHint(QFont::SansSerif);
    // 1-bit glyphs: glBitmap has no coverage, only ink or none.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

namespace {

// Reads scan lines directly: QImage::pixel per pixel was most of the cost of
// building the lists, and it grows with the square of the text size.
bool IsInk(QRgb pixel)
{
    return pixel != 0xFFFFFFFFu && qGray(pixel) < 128;
}

const QRgb* Row(const QImage& image, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

GlyphBitmap Rasterise(const QFont& font, const QFontMetrics& metrics, char32_t codePoint)
{
    GlyphBitmap glyph;
    if (codePoint == 0 || codePoint < 0x20 || codePoint == 0x7F)
        return glyph;  // control or undefined: nothing drawn, no advance

    // The text engine treats a soft hyphen as invisible, without advance;
    // the glyph lists must draw it as the visible hyphen it is in the font.
    if (codePoint == 0x00AD)
        codePoint = U'-';
    const QString text = QString::fromUcs4(&codePoint, 1);
    glyph.advance = static_cast<float>(metrics.horizontalAdvance(text));

    // Draw generously, then crop to the ink that actually landed.
    const int margin = metrics.height();
    const int penX = margin;
    const int baseline = margin + metrics.ascent();
    QImage image(margin * 3 + metrics.horizontalAdvance(text), baseline + metrics.descent() + margin,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(penX, baseline), text);
    }

    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = Row(image, y);
        for (int x = 0; x < image.width(); ++x)
            if (IsInk(row[x])) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return glyph;  // a blank: advance only

    glyph.width = right - left + 1;
    glyph.height = bottom - top + 1;
    glyph.xOrigin = static_cast<float>(penX - left);
    // Image row baseline - 1 is the first row above the baseline.
    glyph.yOrigin = static_cast<float>(bottom - baseline + 1);

    const int stride = (glyph.width + 7) / 8;
    glyph.bits.assign(static_cast<std::size_t>(stride * glyph.height), 0);
    for (int row = 0; row < glyph.height; ++row) {
        const QRgb* line = Row(image, bottom - row) + left;  // bottom-up
        for (int col = 0; col < glyph.width; ++col)
            if (IsInk(line[col]))
                glyph.bits[static_cast<std::size_t>(row * stride + col / 8)] |=
                    static_cast<std::uint8_t>(0x80u >> (col % 8));
    }
    return glyph;
}

}  // namespace

bool GlyphBitmap::Ink(int column, int rowFromBottom) const
{
    if (column < 0 || column >= width || rowFromBottom < 0 || rowFromBottom >= height)
        return false;
    const int stride = (width + 7) / 8;
    return (bits[static_cast<std::size_t>(rowFromBottom * stride + column / 8)] & (0x80u >> (column % 8))) != 0;
}

std::vector<GlyphBitmap> RasteriseCp1252Glyphs(const std::string& faceName, int pixelHeight)
{
    const QFont font = GlyphFont(faceName, pixelHeight);
    const QFontMetrics metrics(font);
    std::vector<GlyphBitmap> glyphs;
    glyphs.reserve(256);
    for (int code = 0; code < 256; ++code)
        glyphs.push_back(Rasterise(font, metrics, Cp1252ToUnicode(static_cast<std::uint8_t>(code))));
    return glyphs;
}

std::string ResolvedFontFamily(const std::string& faceName, int pixelHeight)
{
    return QFontInfo(GlyphFont(faceName, pixelHeight)).family().toStdString();
}

}  // namespace kalv
