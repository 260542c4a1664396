/*
 * Builds labels and whole comparison pictures in memory with QPainter, without GL. CompareFigure
 * turns both frames into RGB888, arranges them by the layout and only then paints the labels,
 * through PaintLabel. CompareTool uses the label helpers on their own for its textures and takes
 * the complete figure for Diff, so both ways share one geometry.
 */
#include "CompareFigure.h"

#include "OverlayStyle.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kalv {

QImage LabelPicture(const QString& text, double scale)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // Sized in pixels, the text follows scale alone: at 1.5 the font is 21 pixels and the pad 6.
    // The floor of 1 matters because Qt rejects a size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(14 * scale))));
    const QFontMetrics metrics(font);
    const int pad = std::max(1, static_cast<int>(std::lround(4 * scale)));
    QImage label(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad, QImage::Format_RGB888);
    // White on a grey rim: it stands apart from every example's background.
    label.fill(Qt::white);
    QPainter painter(&label);
    painter.setPen(QColor(96, 96, 96));
    // A one-pixel outline reaches one past the rectangle's width and height, so without the -1 its
    // right and bottom edges would be cut off.
    painter.drawRect(label.rect().adjusted(0, 0, -1, -1));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(pad, pad + metrics.ascent()), text);
    return label;
}

QPoint LabelPlace(int left, double scale)
{
    const int margin = static_cast<int>(std::lround(8 * scale));
    return {left + margin, margin};
}

QString DifferenceCount(long long count)
{
    return QCoreApplication::translate("kalv::CompareTool", "%1 Pixel verschieden").arg(count);
}

void PaintLabel(QImage& picture, const QString& text, int left, double scale)
{
    QPainter painter(&picture);
    painter.drawImage(LabelPlace(left, scale), LabelPicture(text, scale));
}

QImage CompareFigure(CompareLayout layout, const FigureParts& parts)
{
    const QImage a = parts.a.convertToFormat(QImage::Format_RGB888);
    const QImage b = parts.b.convertToFormat(QImage::Format_RGB888);
    switch (layout) {
    case CompareLayout::Side: {
        QImage figure(a.width() + b.width(), std::max(a.height(), b.height()), QImage::Format_RGB888);
        figure.fill(Qt::white);
        {
            // This painter has to end before PaintLabel opens its own: an image takes one painter
            // at a time.
            QPainter painter(&figure);
            painter.drawImage(0, 0, a);
            painter.drawImage(a.width(), 0, b);
        }
        PaintLabel(figure, parts.labelA, 0, parts.scale);
        PaintLabel(figure, parts.labelB, a.width(), parts.scale);
        return figure;
    }
    case CompareLayout::Wipe: {
        QImage figure = a;
        const int divider = std::clamp(parts.divider, 0, a.width());
        {
            QPainter painter(&figure);
            painter.drawImage(QPoint(divider, 0), b, QRect(divider, 0, b.width() - divider, b.height()));
            const int line = std::max(1, static_cast<int>(std::lround(kDividerWidth * parts.scale)));
            // The line covers A's last columns, none of B's: with the divider at 300 and a width
            // of 2 it fills 298 and 299. At divider 0 it lies outside the picture.
            painter.fillRect(QRect(divider - line, 0, line, figure.height()), kDividerColour);
        }
        PaintLabel(figure, parts.labelA, 0, parts.scale);
        PaintLabel(figure, parts.labelB, divider, parts.scale);
        return figure;
    }
    case CompareLayout::Diff: {
        const PixelDifference difference = DifferingPixels(a, b);
        QImage figure = a;
        for (int y = 0; y < figure.height(); ++y) {
            uchar* row = figure.scanLine(y);
            for (int x = 0; x < figure.width(); ++x)
                if (difference.At(x, y)) {
                    // The average keeps the picture recognisable under the tint: grey 100, 100,
                    // 100 becomes 177, 50, 177.
                    row[3 * x] = static_cast<uchar>((row[3 * x] + kDifferenceTint.red()) / 2);
                    row[3 * x + 1] = static_cast<uchar>((row[3 * x + 1] + kDifferenceTint.green()) / 2);
                    row[3 * x + 2] = static_cast<uchar>((row[3 * x + 2] + kDifferenceTint.blue()) / 2);
                }
        }
        PaintLabel(figure, DifferenceCount(difference.count), 0, parts.scale);
        return figure;
    }
    }
    return a;
}

}  // namespace kalv
