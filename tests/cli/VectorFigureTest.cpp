// The side view's figure as vector graphics, read back by outside readers:
// the SVG by an XML parser and rasterised by rsvg-convert, the PDF by
// poppler's pdftotext. Each must say what the PNG of the same frame shows,
// with its words as text.

#include "ChildProcess.h"
#include "OutsideTool.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace kalv {
namespace {

const QStringList kScene = {"--example", "6.3", "--value1", "-40", "--size", "900x700"};

// The figure of kScene written under `name` in `dir`; empty when it failed.
QString Figure(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    const test::ChildRun run =
        test::RunChild(QStringLiteral(KALVEROTINEN_BINARY), QStringList(kScene) << "--volume" << path, 120000);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return run.exitCode == 0 ? path : QString();
}

using test::Tool;

// The texts of the document's <text> elements, or nothing with a failure
// when it does not parse.
QStringList SvgTexts(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    return texts;
}

// Ink: what is drawn dark on the figure's light ground (lines, words, the
// curve, the shaded objects).
bool Ink(QRgb pixel)
{
    return qGray(pixel) < 160;
}

bool InkNear(const QImage& image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && Ink(image.pixel(x + dx, y + dy)))
                return true;
    return false;
}

// The pixels inked in either picture, and the share of them that the other
// picture inks too, within a pixel: two rasterisers smooth a line or a
// glyph's edge onto different neighbours, but a line, word or object that
// one has and the other lacks (or has elsewhere) counts whole.
double InkIoU(const QImage& a, const QImage& b)
{
    long both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inkA = Ink(a.pixel(x, y)), inkB = Ink(b.pixel(x, y));
            if (!inkA && !inkB)
                continue;
            ++either;
            both += (!inkA || InkNear(b, x, y)) && (!inkB || InkNear(a, x, y));
        }
    return either == 0 ? 0.0 : double(both) / double(either);
}

TEST(VectorFigure, TheSvgHoldsTheLabelsAsTextAndDrawsWhatThePngShows)
{
    QTemporaryDir dir;
    const QString svg = Figure(dir, QStringLiteral("seite.svg"));
    const QString png = Figure(dir, QStringLiteral("seite.png"));
    ASSERT_FALSE(svg.isEmpty());
    ASSERT_FALSE(png.isEmpty());

    // 6.3 at -40 clears with 0,9760; near 1 and far 100 put that window
    // depth at 1 / (1 - 0,976 * 99 / 100) = 29,6 before the eye.
    const QStringList texts = SvgTexts(svg);
    EXPECT_TRUE(texts.contains(QStringLiteral("Löschwert 0,9760 ↔ Tiefe 29,6 vor dem Auge")))
        << texts.join(u'|').toStdString();
    // The inset's depth axis from the eye to past the far plane, every ten units.
    for (int d = 0; d <= 100; d += 10)
        EXPECT_TRUE(texts.contains(QString::number(d))) << d;
    // The depth curve's window depths: numbers with four decimals.
    const QRegularExpression windowDepth(QStringLiteral("^0,9\\d\\d\\d$"));
    EXPECT_GE(texts.filter(windowDepth).size(), 5) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Tiefe vor dem Auge (z im Augenraum)")));

    const QImage picture = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QString rasterised = dir.filePath(QStringLiteral("gerastert.png"));
    Tool(QStringLiteral("rsvg-convert"), {"--width", QString::number(picture.width()), "--height",
                                          QString::number(picture.height()), "--output", rasterised, svg});
    const QImage drawn = QImage(rasterised).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), picture.size());
    // 0,998 here; the side view's outline drawn past its panel (as an SVG
    // without its clips) gives 0,981, the objects left out 0,865.
    EXPECT_GE(InkIoU(drawn, picture), 0.99);
}

TEST(VectorFigure, ThePdfHoldsTheLabelsAsText)
{
    QTemporaryDir dir;
    const QString pdf = Figure(dir, QStringLiteral("seite.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QString text = QString::fromUtf8(Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}))
                             .replace(space, QStringLiteral(" "));
    EXPECT_TRUE(text.contains(QStringLiteral("Löschwert 0,9760 ↔ Tiefe 29,6 vor dem Auge"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fenstertiefe über der Tiefe vor dem Auge"))) << text.toStdString();
    for (const char* number : {"0", "50", "100"})
        EXPECT_TRUE(text.contains(QLatin1Char(' ') + QLatin1String(number) + QLatin1Char(' '))) << number;
}

}  // namespace
}  // namespace kalv
