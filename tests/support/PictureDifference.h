#pragma once
// Whether two pictures show the same colours, said so that a failure shows
// where they part.

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace kalv::test {

// Empty when both show the same colours (each channel within tolerance),
// else how many pixels differ and the first.
inline std::string DifferingPixels(const QImage& a, const QImage& b, int tolerance = 0)
{
    if (a.size() != b.size())
        return "sizes differ";
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            if (most > tolerance && count++ == 0)
                first = QPoint(x, y);
        }
    if (count == 0)
        return {};
    return std::to_string(count) + " pixels, first at " + std::to_string(first.x()) + "," + std::to_string(first.y()) +
           ": " + QString::number(a.pixel(first), 16).toStdString() + " vs " + QString::number(b.pixel(first), 16).toStdString();
}

// n timer ticks, each drawing where the picture can still change (a still
// picture is drawn twice after a change and then left on screen).

}  // namespace kalv::test
