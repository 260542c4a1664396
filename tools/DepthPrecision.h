#pragma once
// What a depth buffer of so many bits can store: the window depths it
// holds as the integers it holds them as, and where along the view axis
// one stored value lies far enough from the next to be seen in a figure.

#include <cstdint>
#include <vector>

namespace kalv {

// The integer a buffer of `bits` stores for window depth d in [0, 1]:
// round(d (2^bits - 1)).
std::int64_t StoredDepthInteger(double windowDepth, int bits);

// The window depth of a point at this depth before the eye for a
// projection with these planes (perspective or parallel), and back.
double WindowDepthOfEyeDepth(double eyeDepth, bool perspective, double zNear, double zFar);
double EyeDepthOfWindowDepth(double windowDepth, bool perspective, double zNear, double zFar);

// The eye depths in [from, to] of every value the buffer can store whose
// next value lies more than minPixels farther, at pixelsPerUnit along the
// view axis: the ticks of the depth curve. Bounded by the pixels of the
// range, whatever the bits.
std::vector<double> PrecisionTicks(int bits, bool perspective, double from, double to, double pixelsPerUnit,
                                   double zNear = 1.0, double zFar = 100.0, double minPixels = 2.0);

}  // namespace kalv
