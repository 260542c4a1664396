#pragma once
// Figures for print and slides as vector graphics: the same painting that
// fills a picture drawn once more on an SVG document or a PDF page, its
// words kept as text. Made in memory, then written as OutputFile writes
// any output, so a failure leaves the target as it was.

#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>

namespace kalv {

enum class FigureFormat { Png, Svg, Pdf };

// By the name's ending (in any case): ".svg", ".pdf", else a PNG.
FigureFormat FigureFormatOf(const QString& path);

using FigurePainting = std::function<void(QPainter&)>;

// The painting of a figure `size` pixels large as an SVG document (one SVG
// unit a pixel, 96 to the inch) or a one-page PDF of the figure's size at
// 96 pixels to the inch. Empty on success, else the reason in one line.
QString WriteSvg(QSize size, const QString& title, const FigurePainting& paint, const QString& path);
QString WritePdf(QSize size, const QString& title, const FigurePainting& paint, const QString& path);

}  // namespace kalv
