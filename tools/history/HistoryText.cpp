/*
 * Turns a finished pixel history into the lines of text the panel shows, without touching GL or
 * changing the history. DescribeHistory builds the list in drawing order: pixel, clear, one line
 * per fragment, result. The helpers for object, side and outcome supply the parts of a fragment's
 * line. German source strings serve as the translation keys, so a changed wording must be changed
 * in the catalogue too.
 */
#include "HistoryText.h"

#include "Decimal.h"
#include "DepthPrecision.h"
#include "StateReading.h"

#include <QCoreApplication>

namespace kalv {
namespace {

// Six decimals: four would show a failed test as "0,9760 gegen 0,9760".
QString Depth(double d, const QLocale& locale)
{
    return FormatDecimal(d, 6, locale);
}

QString Colour(const ColourRgba& c)
{
    // The alpha read back with the colour is left out.
    return QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b);
}

// The objects as the examples mark them. The history keeps these German
// names (scripts read them); only what the panel shows is translated.
// Listed here so that the catalogue has them.
[[maybe_unused]] constexpr const char* kObjectNames[] = {
    QT_TRANSLATE_NOOP("Objects", "Text"),
    QT_TRANSLATE_NOOP("Objects", "Koordinatenachsen"),
    QT_TRANSLATE_NOOP("Objects", "Kegel"),
    QT_TRANSLATE_NOOP("Objects", "Kugel"),
    QT_TRANSLATE_NOOP("Objects", "Torus rot"),
    QT_TRANSLATE_NOOP("Objects", "Torus blau"),
    QT_TRANSLATE_NOOP("Objects", "Torus rot links"),
    QT_TRANSLATE_NOOP("Objects", "Torus blau links"),
    QT_TRANSLATE_NOOP("Objects", "Torus rot rechts"),
    QT_TRANSLATE_NOOP("Objects", "Torus blau rechts"),
    QT_TRANSLATE_NOOP("Objects", "Würfel links"),
    QT_TRANSLATE_NOOP("Objects", "Würfel rechts"),
    QT_TRANSLATE_NOOP("Objects", "Kirche: Schiff"),
    QT_TRANSLATE_NOOP("Objects", "Kirche: Türme"),
    QT_TRANSLATE_NOOP("Objects", "Kirche: Dach"),
    QT_TRANSLATE_NOOP("Objects", "Kirche: Turmspitzen"),
};

}  // namespace

QString ObjectName(const std::string& name)
{
    // translate() hands back its source text when the catalogue has no entry, so a name missing
    // from the table above still appears, in German.
    return QCoreApplication::translate("Objects", name.c_str());
}

QString FacingName(Facing facing)
{
    switch (facing) {
    case Facing::Front: return QCoreApplication::translate("PixelHistory", "Vorderseite");
    case Facing::Back: return QCoreApplication::translate("PixelHistory", "Rückseite");
    case Facing::None: return QCoreApplication::translate("PixelHistory", "ohne Seite");
    }
    // Reached only by a value outside the enumerators; without a default label a compiler can warn
    // when a new one is not handled.
    return {};
}

QString OutcomeText(const FragmentStep& step, const QLocale& locale)
{
    switch (step.outcome) {
    case Outcome::Culled: return QCoreApplication::translate("PixelHistory", "weggeschnitten (Culling)");
    case Outcome::Written:
        return step.depthTest ? QCoreApplication::translate("PixelHistory", "geschrieben")
                              : QCoreApplication::translate("PixelHistory",
                                                            "geschrieben (Tiefentest aus: keine Tiefe gespeichert)");
    case Outcome::DepthFailed:
        // Both depths use the same six decimals, so the two sides of the failed comparison can be
        // compared digit by digit.
        return QCoreApplication::translate("PixelHistory", "Tiefentest nicht bestanden (%1 gegen %2, %3)")
            .arg(Depth(step.depth, locale), Depth(step.storedBefore, locale), EnumName(step.depthFunc));
    }
    return {};
}

QStringList DescribeHistory(const PixelHistory& history, const QLocale& locale)
{
    QStringList lines;
    // An empty client area, a pixel outside it and incomplete replay framebuffers all leave valid
    // false; the colours and depths were then never read, so nothing more is told.
    if (!history.valid) {
        lines << QCoreApplication::translate("PixelHistory", "Kein Bild an dieser Stelle.");
        return lines;
    }
    // As --history and picture files count: origin top left, y down, device pixels.
    lines << QCoreApplication::translate("PixelHistory", "Pixel (%1, %2)")
                 .arg(history.x)
                 .arg(history.frameHeight - 1 - history.y);
    lines << QCoreApplication::translate("PixelHistory", "1. Löschen: Farbe %1, Tiefe %2")
                 .arg(Colour(history.clearColour), Depth(history.clearDepth, locale));
    int n = 2;
    for (const FragmentStep& step : history.steps) {
        QString line = QStringLiteral("%1. %2").arg(n++).arg(ObjectName(step.object));
        if (step.facing != Facing::None)
            line += QStringLiteral(", ") + FacingName(step.facing);
        // A culled fragment never reaches the depth test, so its line goes straight to the
        // outcome.
        if (step.outcome != Outcome::Culled)
            line += QCoreApplication::translate("PixelHistory", ": Tiefe %1, vorher %2")
                        .arg(Depth(step.depth, locale), Depth(step.storedBefore, locale));
        line += QStringLiteral(" – ") + OutcomeText(step, locale);
        lines << line;
    }
    // Clear and result are still listed; without fragments the result is what the clear left.
    if (history.steps.empty())
        lines << QCoreApplication::translate("PixelHistory", "Kein Objekt bedeckt dieses Pixel.");
    lines << QCoreApplication::translate("PixelHistory", "Ergebnis: Farbe %1, Tiefe %2 = %3")
                 .arg(Colour(history.finalColour), Depth(history.finalDepth, locale))
                 .arg(StoredDepthInteger(history.finalDepth, history.depthBits));
    return lines;
}

}  // namespace kalv
