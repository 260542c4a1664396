/*
 * Draws one painting callback into an SVG or PDF document held in memory and hands the finished
 * bytes to WriteWholeFile. Both writers check the name first, so a bad path costs no painting, and
 * they return before the target is touched when the painter cannot begin. FigureFormatOf picks a
 * format from the name's ending alone.
 */
#include "VectorFile.h"

#include "OutputFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace kalv {
namespace {

constexpr int kPixelsPerInch = 96;

QString NotBegun(const char* kind)
{
    return QCoreApplication::translate("VectorFile", "%1 ließ sich nicht anlegen").arg(QLatin1String(kind));
}

}  // namespace

FigureFormat FigureFormatOf(const QString& path)
{
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return FigureFormat::Svg;
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return FigureFormat::Pdf;
    return FigureFormat::Png;
}

QString WriteSvg(QSize size, const QString& title, const FigurePainting& paint, const QString& path)
{
    if (const QString problem = OutputNameProblem(path); !problem.isEmpty())
        return problem;
    QByteArray svg;
    {
        // The inner block destroys painter, generator and buffer before svg is written out;
        // painter.end() is what completes the document.
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setResolution(kPixelsPerInch);
        generator.setTitle(title);
        QPainter painter;
        if (!painter.begin(&generator))
            return NotBegun("SVG");
        paint(painter);
        painter.end();
    }
    return WriteWholeFile(svg, path);
}

QString WritePdf(QSize size, const QString& title, const FigurePainting& paint, const QString& path)
{
    if (const QString problem = OutputNameProblem(path); !problem.isEmpty())
        return problem;
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("KALVEROTINEN"));
        // One painter unit is then one figure pixel, so the same callback fits both formats.
        writer.setResolution(kPixelsPerInch);
        // The page is the figure: 72 points to the inch.
        const QSizeF points(size.width() * 72.0 / kPixelsPerInch, size.height() * 72.0 / kPixelsPerInch);
        // A figure of 960 x 480 pixels becomes 720 x 360 points. ExactMatch keeps a size near a
        // standard sheet from being swapped for it, and the empty margins put the painter's origin
        // at the page corner.
        writer.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            return NotBegun("PDF");
        paint(painter);
        painter.end();
    }
    return WriteWholeFile(pdf, path);
}

}  // namespace kalv
