#pragma once
// The depth view's legend: what the grey scale runs over and what each
// colour of a pixel that holds no depth of the frame means, in a white box
// in the bottom right corner of the picture.

#include "DepthView.h"

#include <QImage>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace kalv {

// The first row of a picture of that size that the legend may touch.
// scale: device pixels per logical pixel.
int DepthLegendTop(QSize picture, double scale, const DepthRange& range);

// The legend's box in a picture of that size, in the picture's pixels
// divided by scale; none when the picture is too small to hold the legend.
std::optional<QRect> DepthLegendBox(QSize picture, double scale, const DepthRange& range);

// Paints the legend of a picture of that size into target, a part of it
// whose top left corner lies at origin.
void PaintDepthLegend(QImage& target, QPoint origin, QSize picture, const DepthRange& range, double scale,
                      const QLocale& locale);

// The scale's name as the legend and the menu give it.
QString DepthScaleName(DepthScale scale);

}  // namespace kalv
