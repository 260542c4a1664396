#pragma once
// The two frames put together as the drawing area shows them, for the
// window (the parts over A's live frame) and for --compare's figure alike:
// the labels, the divider, the tint of the pixels that differ.

#include "CompareLayout.h"
#include "FrameDifference.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

namespace kalv {

// The tint mixed half into a differing pixel, and the wipe's divider.
inline const QColor kDifferenceTint{255, 0, 255};
inline const QColor kDividerColour{255, 200, 0};
inline constexpr int kDividerWidth = 2;  // device pixels at scale 1, just left of B

// A label's picture: its text on a light box, at the text size's scale.
QImage LabelPicture(const QString& text, double scale);
// Where a label's top-left corner lies inside a part that starts at column `left`.
QPoint LabelPlace(int left, double scale);

// "Unterschied": A with the pixels that differ from B tinted, its count in a label.
QString DifferenceCount(long long count);

struct FigureParts {
    QImage a;            // side: A's half; else the whole picture
    QImage b;            // the same size as a
    QString labelA;
    QString labelB;
    int divider = 0;     // wipe: the first column of B
    double scale = 1.0;  // the labels' size
};

// The figure, RGB888; side by side it is a's width plus b's.
QImage CompareFigure(CompareLayout layout, const FigureParts& parts);

// Paints a label into a picture at its place.
void PaintLabel(QImage& picture, const QString& text, int left, double scale);

}  // namespace kalv
