#pragma once
// Finds where world points land in a headless frame, using the very
// projection and camera the frame sets, so probes follow the geometry
// rather than hard-coded pixels.

#include "Headless.h"

#include <functional>
#include <ostream>

namespace kalv::test {

struct Pixel {
    int x = 0;
    int y = 0;  // GL window coordinates: origin bottom-left
    double depth = 0.0;  // window depth in [0, 1]
};

// Projects (x, y, z) through projection, camera and then `extra`, which may
// multiply further transforms (an example's look-at, translate, rotate).
Pixel Project(HeadlessTarget& target, bool perspective, double x, double y, double z,
              const std::function<void()>& extra = {});

// The same for a client of the given size, with the caller's context current
// (the real window's, for instance).
Pixel Project(ClientSize client, bool perspective, double x, double y, double z,
              const std::function<void()>& extra = {});

// Colour tolerance for lit surfaces: the probes only tell hues apart.
bool IsReddish(const Rgb& c);
bool IsGreenish(const Rgb& c);
bool IsBluish(const Rgb& c);
// Neutral grey to white, as WallGrey lit by light 1 runs; the cream
// background (255, 255, 230) is not neutral enough to pass.
bool IsGreyish(const Rgb& c);

inline constexpr Rgb kCream{255, 255, 230};
inline constexpr Rgb kBlack{0, 0, 0};

}  // namespace kalv::test

namespace kalv {
inline std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}
}  // namespace kalv
