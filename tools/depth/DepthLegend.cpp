#include "DepthLegend.h"

#include "Decimal.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace kalv {
namespace {

constexpr int kLegendWidth = 290, kLegendMargin = 8, kLegendPad = 6, kLegendBar = 10;

QFont LegendFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    return font;
}

// The rows under the scale: a colour and what it means.
std::vector<std::pair<QRgb, QString>> ColourRows(const DepthRange& range, const QLocale& locale)
{
    const int decimals = range.linear ? 2 : 4;
    std::vector<std::pair<QRgb, QString>> rows{
        {kClearMarkerColour, QCoreApplication::translate("DepthView", "leer: Löschwert ") + FormatDecimal(range.clear, decimals, locale)}};
    if (range.rejections) {
        rows.emplace_back(kBehindClearColour, QCoreApplication::translate("DepthView", "verworfen: hinter dem Löschwert"));
        rows.emplace_back(kNoDepthTestColour, QCoreApplication::translate("DepthView", "ohne Tiefentest gezeichnet"));
        rows.emplace_back(kCulledColour, QCoreApplication::translate("DepthView", "weggeschnitten (Culling)"));
    }
    return rows;
}

// Title, ramp, its ends, the scale's name, the colour rows, and while the
// picture moves a line that says where the rejected pixels went.
int LegendHeight(const DepthRange& range, int line)
{
    const int colourRows = range.rejections ? 4 : 1;
    const int note = range.rejections ? 0 : line;
    return kLegendPad + line + 2 + kLegendBar + 2 + line + line + 4 + colourRows * line + note + kLegendPad;
}

// The legend's box, in logical pixels, in the bottom right corner of a
// picture of `picture` device pixels; line: the height of a line of text.
// None when the picture is too small to hold all of it: a small picture goes
// without its legend rather than show a cut one.
std::optional<QRect> LegendBox(QSize picture, double scale, int line, const DepthRange& range)
{
    const int height = LegendHeight(range, line);
    const QRect box(static_cast<int>(picture.width() / scale) - kLegendWidth - kLegendMargin,
                    static_cast<int>(picture.height() / scale) - height - kLegendMargin, kLegendWidth, height);
    if (box.left() < 0 || box.top() < 0)
        return std::nullopt;
    return box;
}

}  // namespace

QString DepthScaleName(DepthScale scale)
{
    switch (scale) {
    case DepthScale::Full: return QCoreApplication::translate("DepthView", "0 bis 1");
    case DepthScale::Objects: return QCoreApplication::translate("DepthView", "nur Objekte");
    case DepthScale::Frame: break;
    }
    return QCoreApplication::translate("DepthView", "an dieses Bild angepasst");
}

std::optional<QRect> DepthLegendBox(QSize picture, double scale, const DepthRange& range)
{
    const QImage like(1, 1, QImage::Format_RGB32);  // text measured as on the picture
    return LegendBox(picture, scale, QFontMetrics(LegendFont(), &like).height(), range);
}

int DepthLegendTop(QSize picture, double scale, const DepthRange& range)
{
    const std::optional<QRect> box = DepthLegendBox(picture, scale, range);
    if (!box)
        return picture.height();
    // A row above the box for any edge the scaling blurs.
    const int top = static_cast<int>(std::floor(box->top() * scale)) - 1;
    return std::clamp(top, 0, picture.height());
}

void PaintDepthLegend(QImage& target, QPoint origin, QSize picture, const DepthRange& range, double scale,
                      const QLocale& locale)
{
    const int decimals = range.linear ? 2 : 4;
    auto number = [&](double v) { return FormatDecimal(v, decimals, locale); };
    const QString title = range.linear ? QCoreApplication::translate("DepthView", "Tiefe vor dem Auge (Einheiten)") : QCoreApplication::translate("DepthView", "Fenstertiefe (geschrieben)");

    QPainter painter(&target);
    // A whole number of pixels shifts the picture's part without changing
    // how anything in it is rasterised.
    painter.translate(-origin);
    painter.scale(scale, scale);
    painter.setFont(LegendFont());
    const int line = painter.fontMetrics().height();
    const std::optional<QRect> fitting = LegendBox(picture, scale, line, range);
    if (!fitting)
        return;
    const QRect& box = *fitting;
    painter.fillRect(box, QColor(255, 255, 255));
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(box.adjusted(0, 0, -1, -1));

    int y = box.top() + kLegendPad;
    const int left = box.left() + kLegendPad, inner = kLegendWidth - 2 * kLegendPad, bar = kLegendBar;
    auto text = [&](const QString& s, Qt::Alignment align = Qt::AlignLeft, int indent = 0) {
        painter.drawText(QRect(left + indent, y, inner - indent, line), align | Qt::AlignVCenter, s);
    };
    text(title);
    y += line + 2;
    QLinearGradient ramp(left, 0, left + inner, 0);
    ramp.setColorAt(0.0, QColor(16, 16, 16));
    ramp.setColorAt(1.0, QColor(240, 240, 240));
    painter.fillRect(QRect(left, y, inner, bar), ramp);
    y += bar + 2;
    if (range.anyWritten) {
        text(number(range.nearest));
        text(number(range.farthest), Qt::AlignRight);
    } else {
        // No pixel stored a depth: say why, where the scale's ends would be.
        text(range.depthTestSeen ? QCoreApplication::translate("DepthView", "kein Tiefenwert geschrieben") : QCoreApplication::translate("DepthView", "Tiefentest aus – kein Tiefenwert geschrieben"));
    }
    y += line;
    text(QCoreApplication::translate("DepthView", "Skala: ") + DepthScaleName(range.scale));
    y += line + 4;
    for (const auto& [colour, meaning] : ColourRows(range, locale)) {
        painter.fillRect(QRect(left, y + (line - bar) / 2, bar, bar), QColor::fromRgb(colour));
        text(meaning, Qt::AlignLeft, bar + 6);
        y += line;
    }
    if (!range.rejections)
        text(QCoreApplication::translate("DepthView", "Verworfenes: erst wenn das Bild steht"));
}

}  // namespace kalv
