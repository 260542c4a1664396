#include "DepthPrecision.h"

#include <algorithm>
#include <cmath>

namespace kalv {
namespace {

double Levels(int bits)
{
    return std::ldexp(1.0, bits) - 1.0;
}

}  // namespace

double WindowDepthOfEyeDepth(double z, bool perspective, double n, double f)
{
    return perspective ? f * (z - n) / (z * (f - n)) : (z - n) / (f - n);
}

std::int64_t StoredDepthInteger(double windowDepth, int bits)
{
    return std::llround(std::clamp(windowDepth, 0.0, 1.0) * Levels(bits));
}

double EyeDepthOfWindowDepth(double windowDepth, bool perspective, double zNear, double zFar)
{
    return perspective ? zNear * zFar / (zFar - windowDepth * (zFar - zNear)) : zNear + windowDepth * (zFar - zNear);
}

std::vector<double> PrecisionTicks(int bits, bool perspective, double from, double to, double pixelsPerUnit,
                                   double zNear, double zFar, double minPixels)
{
    std::vector<double> ticks;
    from = std::max(from, zNear);
    to = std::min(to, zFar);
    if (!(to > from) || !(pixelsPerUnit > 0.0))
        return ticks;
    const double levels = Levels(bits);
    const double gap = minPixels / pixelsPerUnit;  // in units along the axis
    // The stored values lie farther apart the farther they are (perspective)
    // or evenly (parallel): none is seen before the depth where one step
    // first spans the gap, so the walk starts there.
    double start = from;
    if (perspective) {
        // One step at z spans about z^2 (f - n) / (f n levels).
        const double threshold = std::sqrt(gap * zFar * zNear * levels / (zFar - zNear));
        start = std::max(from, threshold * 0.999);
    } else if ((zFar - zNear) / levels <= gap) {
        return ticks;
    }
    if (start >= to)
        return ticks;
    auto eye = [&](double k) { return EyeDepthOfWindowDepth(k / levels, perspective, zNear, zFar); };
    for (double k = std::ceil(WindowDepthOfEyeDepth(start, perspective, zNear, zFar) * levels); k < levels; ++k) {
        const double z = eye(k);
        if (z > to)
            break;
        if (eye(k + 1.0) - z > gap)
            ticks.push_back(z);
    }
    return ticks;
}

}  // namespace kalv
