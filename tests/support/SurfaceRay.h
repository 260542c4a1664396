#pragma once
// What a pixel of a headless frame looks at: the ray through the pixel's
// centre in an object's own coordinates, and where it meets the analytic
// surfaces the scenes draw as meshes. The normal found there, turned into eye
// coordinates, is what the lighting equation needs; using the pixel's own
// ray keeps the half-pixel rounding of a projected point out of the
// expected colour.

#include "Lighting.h"
#include "Probe.h"

#include <functional>
#include <optional>
#include <vector>

namespace kalv::test {

struct ObjectRay {
    Vec3 origin{};
    Vec3 direction{};   // unit length, from the eye into the scene
    double eyeFromObject[9]{};  // the model-view's rotation, column-major 3 x 3
    // The transforms the ray was made with, to go between window depth and
    // distance along the ray.
    double model[16]{};
    double projection[16]{};
    int viewport[4]{};
    double windowX = 0.0, windowY = 0.0;  // the pixel's centre
};

// The ray through the centre of window pixel (x, y) for objects drawn under
// camera and `extra` (the example's own transforms), as the frame projects.
ObjectRay RayThroughPixel(HeadlessTarget& target, bool perspective, int x, int y,
                          const std::function<void()>& extra = {});

// The window depth of the point `distance` along the ray, as GL's
// projection makes it, and the other way round.
double WindowDepthAt(const ObjectRay& ray, double distance);
double DistanceAtWindowDepth(const ObjectRay& ray, double windowDepth);

// A normal in object coordinates turned into eye coordinates, unit length.
Vec3 EyeNormal(const ObjectRay& ray, const Vec3& objectNormal);

struct SurfaceHit {
    double distance = 0.0;  // along the ray
    Vec3 normal{};          // outward, object coordinates, unit length
};

// gluSphere / glutSolidSphere: centred at the origin.
std::optional<SurfaceHit> HitSphere(const ObjectRay& ray, double radius);
// gluCylinder with top radius 0: an open cone along +z from z = 0.
std::optional<SurfaceHit> HitCone(const ObjectRay& ray, double baseRadius, double height);
// glutSolidTorus: the ring lies in the xy plane around the z axis.
std::optional<SurfaceHit> HitTorus(const ObjectRay& ray, double tubeRadius, double ringRadius);

// Every place the ray passes through the surface of a closed solid, nearest
// first: entering (the outward normal faces the eye, so GL's counter-
// clockwise winding makes it a front face) or leaving (a back face).
struct Crossing {
    double distance = 0.0;
    bool entering = true;
};
std::vector<Crossing> SphereCrossings(const ObjectRay& ray, double radius);
std::vector<Crossing> TorusCrossings(const ObjectRay& ray, double tubeRadius, double ringRadius);
// An axis-aligned box from `low` to `high`.
std::vector<Crossing> BoxCrossings(const ObjectRay& ray, const Vec3& low, const Vec3& high);

}  // namespace kalv::test
