#include "GlyphRaster.h"

#include "Cp1252.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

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

// The codes' text as the glyph lists draw it: nothing for control and
// undefined codes, the visible hyphen for a soft hyphen (the text engine
// treats that as invisible, without advance).
QString GlyphText(char32_t codePoint)
{
    if (codePoint == 0 || codePoint < 0x20 || codePoint == 0x7F)
        return {};
    if (codePoint == 0x00AD)
        codePoint = U'-';
    return QString::fromUcs4(&codePoint, 1);
}

// Draws glyphs generously into one scratch picture and crops each to the
// ink that actually landed. One picture and one painter for all the codes:
// a picture and a painter made for each glyph were most of the cost.
class GlyphScratch {
public:
    GlyphScratch(const QFont& font, const QFontMetrics& metrics, int widestAdvance)
        : margin_(metrics.height()),
          baseline_(margin_ + metrics.ascent()),
          image_(margin_ * 3 + widestAdvance, baseline_ + metrics.descent() + margin_, QImage::Format_RGB32),
          painter_(&image_)
    {
        painter_.setFont(font);
        painter_.setPen(Qt::black);
    }

    // advance: the text's, in pixels (measured once: shaping is most of
    // what measuring costs).
    GlyphBitmap Rasterise(const QString& text, int advance)
    {
        GlyphBitmap glyph;
        if (text.isEmpty())
            return glyph;  // control or undefined: nothing drawn, no advance
        glyph.advance = static_cast<float>(advance);
        // The part of the picture a glyph of its own would have had.
        const int width = margin_ * 3 + advance, height = image_.height();
        const int penX = margin_;
        painter_.fillRect(QRect(0, 0, width, height), Qt::white);
        painter_.drawText(QPoint(penX, baseline_), text);

        int left = width, right = -1, top = height, bottom = -1;
        for (int y = 0; y < height; ++y) {
            const QRgb* row = Row(image_, y);
            for (int x = 0; x < width; ++x)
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
        glyph.yOrigin = static_cast<float>(bottom - baseline_ + 1);

        const int stride = (glyph.width + 7) / 8;
        glyph.bits.assign(static_cast<std::size_t>(stride * glyph.height), 0);
        for (int row = 0; row < glyph.height; ++row) {
            const QRgb* line = Row(image_, bottom - row) + left;  // bottom-up
            for (int col = 0; col < glyph.width; ++col)
                if (IsInk(line[col]))
                    glyph.bits[static_cast<std::size_t>(row * stride + col / 8)] |=
                        static_cast<std::uint8_t>(0x80u >> (col % 8));
        }
        return glyph;
    }

private:
    int margin_;
    int baseline_;
    QImage image_;
    QPainter painter_;  // on image_ for the scratch's life: the raster engine writes straight into it
};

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
    std::vector<QString> texts;
    std::vector<int> advances;
    texts.reserve(256);
    advances.reserve(256);
    for (int code = 0; code < 256; ++code) {
        texts.push_back(GlyphText(Cp1252ToUnicode(static_cast<std::uint8_t>(code))));
        advances.push_back(texts.back().isEmpty() ? 0 : metrics.horizontalAdvance(texts.back()));
    }
    GlyphScratch scratch(font, metrics, *std::max_element(advances.begin(), advances.end()));
    std::vector<GlyphBitmap> glyphs;
    glyphs.reserve(256);
    for (std::size_t i = 0; i < texts.size(); ++i)
        glyphs.push_back(scratch.Rasterise(texts[i], advances[i]));
    return glyphs;
}

std::string ResolvedFontFamily(const std::string& faceName, int pixelHeight)
{
    return QFontInfo(GlyphFont(faceName, pixelHeight)).family().toStdString();
}

}  // namespace kalv
