/*
 * Turns a recorded pixel history into numbered German text, one string per line. DescribeHistory
 * walks the steps in drawing order between the clear and the final result, and takes the wording
 * of each facing and outcome from the two functions above it. Depths follow the locale passed in;
 * nothing is kept between calls.
 */
#include "HistoryText.h"

#include "Decimal.h"
#include "StateReading.h"

namespace kalv {
namespace {

// Six decimals: four would show a failed test as "0,9760 gegen 0,9760".
QString Depth(double d, const QLocale& locale)
{
    return FormatDecimal(d, 6, locale);
}

QString Colour(const ColourRgba& c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b);
}

}  // namespace

QString FacingName(Facing facing)
{
    switch (facing) {
    case Facing::Front: return QStringLiteral("Vorderseite");
    case Facing::Back: return QStringLiteral("Rückseite");
    case Facing::None: return QStringLiteral("ohne Seite");
    }
    // Reached only by a value outside the enumerators, which gives an empty string.
    return {};
}

QString OutcomeText(const FragmentStep& step, const QLocale& locale)
{
    switch (step.outcome) {
    case Outcome::Culled: return QStringLiteral("weggeschnitten (Culling)");
    case Outcome::Written:
        return step.depthTest ? QStringLiteral("geschrieben")
                              : QStringLiteral("geschrieben (Tiefentest aus: keine Tiefe gespeichert)");
    // comparedWith can differ from the "vorher" depth: it is the depth of the object's other
    // facing when that was written first and lies nearer.
    case Outcome::DepthFailed:
        return QStringLiteral("Tiefentest nicht bestanden (%1 gegen %2, %3)")
            .arg(Depth(step.depth, locale), Depth(step.comparedWith, locale), EnumName(step.depthFunc));
    }
    return {};
}

QStringList DescribeHistory(const PixelHistory& history, const QLocale& locale)
{
    QStringList lines;
    if (!history.valid) {
        lines << QStringLiteral("Kein Bild an dieser Stelle.");
        return lines;
    }
    lines << QStringLiteral("Pixel (%1, %2)").arg(history.x).arg(history.y);
    lines << QStringLiteral("1. Löschen: Farbe %1, Tiefe %2")
                 .arg(Colour(history.clearColour), Depth(history.clearDepth, locale));
    // The clear took number 1, so two steps are numbered 2 and 3.
    int n = 2;
    for (const FragmentStep& step : history.steps) {
        // The name goes in last, so a "%1" inside it is not taken for a placeholder.
        QString line = QStringLiteral("%1. %2").arg(n++).arg(QString::fromStdString(step.object));
        if (step.facing != Facing::None)
            line += QStringLiteral(", ") + FacingName(step.facing);
        // Culled fragments never reach the depth test, so no depths are given.
        if (step.outcome != Outcome::Culled)
            line += QStringLiteral(": Tiefe %1, vorher %2")
                        .arg(Depth(step.depth, locale), Depth(step.storedBefore, locale));
        line += QStringLiteral(" – ") + OutcomeText(step, locale);
        lines << line;
    }
    if (history.steps.empty())
        lines << QStringLiteral("Kein Objekt bedeckt dieses Pixel.");
    lines << QStringLiteral("Ergebnis: Farbe %1, Tiefe %2")
                 .arg(Colour(history.finalColour), Depth(history.finalDepth, locale));
    return lines;
}

}  // namespace kalv
