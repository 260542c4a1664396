#pragma once
// What a value of the depth lab may be, where the command line reads it and
// where the "GL-Aufrufe" pane takes it typed: one set of rules and the
// reason each one gives, in the language installed.

#include <QString>

#include <optional>

namespace kalv {

// The planes the frame's projections use when no edit gives them.
inline constexpr double kLabNear = 1.0, kLabFar = 100.0;

// A number as typed: C's notation, surrounding blanks allowed, finite.
std::optional<double> LabNumber(const QString& text);

// Each value's rule, and why `text` breaks it.
bool ClearDepthAllowed(double depth);  // 0 to 1
QString ClearDepthFault(const QString& text);
bool DepthRangeAllowed(double bound);  // 0 to 1, each of near and far
QString DepthRangeFault(const QString& text);
bool PolygonOffsetAllowed(double term);  // factor or units, within ±10^6
QString PolygonOffsetFault(const QString& text);
bool PlaneAllowed(double distance);  // greater than 0
QString NearFault(const QString& text);
QString FarFault(const QString& text);
// The far plane lies beyond the near one.
bool PlanesInOrder(double zNear, double zFar);
QString PlanesFault(double zNear, double zFar);

}  // namespace kalv
