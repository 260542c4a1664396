/*
 * Parses typed numbers and checks them against the depth lab's limits, with a translated message
 * for each kind of refusal. A caller parses with LabNumber, passes the value to a predicate, and
 * on failure asks for the matching fault text; the predicates build no message themselves. The
 * messages are looked up at each call, so they follow the translator installed at that moment.
 */
#include "LabRules.h"

#include <QCoreApplication>

#include <cmath>

namespace kalv {

std::optional<double> LabNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool ClearDepthAllowed(double depth)
{
    return depth >= 0.0 && depth <= 1.0;
}

QString ClearDepthFault(const QString& text)
{
    return QCoreApplication::translate("CommandLine", "\"%1\" ist kein Löschwert der Tiefe (eine Zahl von 0 bis 1)")
        .arg(text);
}

// Each bound is judged alone, so a reversed pair such as 0.8 and 0.2 passes.
bool DepthRangeAllowed(double bound)
{
    return bound >= 0.0 && bound <= 1.0;
}

QString DepthRangeFault(const QString& text)
{
    return QCoreApplication::translate("CommandLine",
                                       "\"%1\" ist kein Tiefenbereich N,F (zwei Zahlen von 0 bis 1)")
        .arg(text);
}

bool PolygonOffsetAllowed(double term)
{
    return std::fabs(term) <= 1e6;
}

QString PolygonOffsetFault(const QString& text)
{
    return QCoreApplication::translate("CommandLine",
                                       "\"%1\" ist kein Versatz F,E (zwei Zahlen: Faktor und Einheiten)")
        .arg(text);
}

bool PlaneAllowed(double distance)
{
    return distance > 0.0;
}

QString NearFault(const QString& text)
{
    return QCoreApplication::translate("CommandLine",
                                       "\"%1\" ist kein Abstand der nahen Ebene (eine Zahl größer als 0)")
        .arg(text);
}

QString FarFault(const QString& text)
{
    return QCoreApplication::translate("CommandLine",
                                       "\"%1\" ist kein Abstand der fernen Ebene (eine Zahl größer als 0)")
        .arg(text);
}

// Equal planes are refused too, since they would leave the projection no depth.
bool PlanesInOrder(double zNear, double zFar)
{
    return zNear < zFar;
}

QString PlanesFault(double zNear, double zFar)
{
    // The far plane fills %1, the reverse of the parameter order: near 5 and far 2 give "(2)"
    // first, then "(5)".
    return QCoreApplication::translate("CommandLine", "die ferne Ebene (%1) muss weiter als die nahe (%2) liegen")
        .arg(zFar)
        .arg(zNear);
}

}  // namespace kalv
