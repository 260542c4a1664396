#include "DragTurn.h"

#include <cmath>

namespace kalv {
namespace {

// At the camera's distance the drawing area's height spans about 28 units;
// the examples' objects are about 4 units from their centre to their front.
// A point that far out moves with the pointer when one pixel turns by
// (28 / 4) / height radians; a little less keeps fine adjustments easy.
constexpr double kRadiansPerHeight = 6.0;

}  // namespace

void TurnByDrag(float turn[4], double dx, double dy, double height)
{
    const double distance = std::hypot(dx, dy);
    if (distance == 0.0 || !(height > 0.0))
        return;
    const double half = 0.5 * kRadiansPerHeight * distance / height;
    // Screen y points down, eye y up: moving right turns about +y, moving
    // down about +x, each carrying the front towards the pointer.
    const double s = std::sin(half) / distance;
    const double d[4] = {std::cos(half), dy * s, dx * s, 0.0};
    const double t[4] = {turn[0], turn[1], turn[2], turn[3]};
    // d * t: the new movement after the turn already made, both in eye space.
    double q[4] = {
        d[0] * t[0] - d[1] * t[1] - d[2] * t[2] - d[3] * t[3],
        d[0] * t[1] + d[1] * t[0] + d[2] * t[3] - d[3] * t[2],
        d[0] * t[2] - d[1] * t[3] + d[2] * t[0] + d[3] * t[1],
        d[0] * t[3] + d[1] * t[2] - d[2] * t[1] + d[3] * t[0],
    };
    // Renormalised, so that thousands of small drags do not drift into a scale.
    const double norm = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    for (int i = 0; i < 4; ++i)
        turn[i] = static_cast<float>(q[i] / norm);
}

void ResetTurn(float turn[4])
{
    turn[0] = 1.0f;
    turn[1] = turn[2] = turn[3] = 0.0f;
}

}  // namespace kalv
