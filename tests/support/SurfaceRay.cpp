/*
 * Turns a window pixel into a ray in object coordinates and intersects that ray with spheres,
 * cones, tori and boxes by calculation. RayThroughPixel comes first: it reads the matrices back
 * from GL and stores them in the ray, so that the later functions need no GL context. The Hit
 * functions return the surface point they find with its normal, while the Crossings functions list
 * entries and exits along the ray. Distances count from the near plane, where the ray starts, not
 * from the eye.
 */
#include "SurfaceRay.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace kalv::test {
namespace {

Vec3 Add(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec3 Scale(const Vec3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
// The vector must not be zero, since its length is the divisor.
Vec3 Unit(const Vec3& a) { return Scale(a, 1.0 / std::sqrt(Dot(a, a))); }
Vec3 At(const ObjectRay& ray, double t) { return Add(ray.origin, Scale(ray.direction, t)); }

// Smallest positive root of a t^2 + b t + c whose point passes `accept`.
template <typename Accept>
std::optional<double> NearestRoot(double a, double b, double c, Accept accept)
{
    const double disc = b * b - 4.0 * a * c;
    // A negative discriminant means the ray misses; a zero factor of t^2 would make the divisions
    // below fail, so it too counts as no hit.
    if (disc < 0.0 || a == 0.0)
        return std::nullopt;
    const double s = std::sqrt(disc);
    for (double t : {(-b - s) / (2.0 * a), (-b + s) / (2.0 * a)})
        if (t > 0.0 && accept(t))
            return t;
    return std::nullopt;
}

}  // namespace

ObjectRay RayThroughPixel(HeadlessTarget& target, bool perspective, int x, int y,
                          const std::function<void()>& extra)
{
    // The matrix calls below act on whichever context is current, so this has to come first.
    target.Context().MakeCurrent();
    const ClientSize client = target.Size();
    LoadProjection(perspective, client);
    LoadCamera();
    if (extra)
        extra();
    // Read only after `extra` has run, so that the model-view matrix includes the example's own
    // transforms and the ray comes out in the object's coordinates.
    GLdouble model[16], projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    const GLint viewport[4] = {0, 0, client.width, client.height};
    Vec3 nearPoint{}, farPoint{};
    // Window depth 0 lies on the near plane and 1 on the far plane; the two points fix the ray.
    // The added 0.5 moves from the pixel's corner to its centre.
    gluUnProject(x + 0.5, y + 0.5, 0.0, model, projection, viewport, &nearPoint[0], &nearPoint[1], &nearPoint[2]);
    gluUnProject(x + 0.5, y + 0.5, 1.0, model, projection, viewport, &farPoint[0], &farPoint[1], &farPoint[2]);

    ObjectRay ray;
    std::copy(std::begin(model), std::end(model), ray.model);
    std::copy(std::begin(projection), std::end(projection), ray.projection);
    std::copy(std::begin(viewport), std::end(viewport), ray.viewport);
    ray.windowX = x + 0.5;
    ray.windowY = y + 0.5;
    ray.origin = nearPoint;
    ray.direction = Unit(Add(farPoint, Scale(nearPoint, -1.0)));
    // Takes the upper left 3 x 3 of the 4 x 4 matrix and leaves the translation out: column 1, row
    // 2 moves from model[6] to eyeFromObject[5].
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            ray.eyeFromObject[column * 3 + row] = model[column * 4 + row];
    return ray;
}

double WindowDepthAt(const ObjectRay& ray, double distance)
{
    const Vec3 p = At(ray, distance);
    GLdouble wx = 0, wy = 0, wz = 0;
    gluProject(p[0], p[1], p[2], ray.model, ray.projection, ray.viewport, &wx, &wy, &wz);
    return wz;
}

double DistanceAtWindowDepth(const ObjectRay& ray, double windowDepth)
{
    Vec3 p{};
    gluUnProject(ray.windowX, ray.windowY, windowDepth, ray.model, ray.projection, ray.viewport, &p[0], &p[1], &p[2]);
    // The direction has unit length, so the dot product with the offset from the origin is the
    // distance itself; depth 0 gives 0.
    return Dot(Add(p, Scale(ray.origin, -1.0)), ray.direction);
}

Vec3 EyeNormal(const ObjectRay& ray, const Vec3& n)
{
    // The examples only rotate and translate, so the rotation itself turns normals.
    const double* m = ray.eyeFromObject;
    // Stored by columns, so the matrix's first row is m[0], m[3], m[6].
    return Unit({m[0] * n[0] + m[3] * n[1] + m[6] * n[2], m[1] * n[0] + m[4] * n[1] + m[7] * n[2],
                 m[2] * n[0] + m[5] * n[1] + m[8] * n[2]});
}

std::optional<SurfaceHit> HitSphere(const ObjectRay& ray, double radius)
{
    // The factor of t^2 is 1 because the direction has unit length. From (0, 0, 5) along (0, 0,
    // -1) with radius 1, b is -10 and c is 24, giving roots 4 and 6; the hit is at 4 with normal
    // (0, 0, 1).
    const auto t = NearestRoot(1.0, 2.0 * Dot(ray.origin, ray.direction), Dot(ray.origin, ray.origin) - radius * radius,
                               [](double) { return true; });
    if (!t)
        return std::nullopt;
    return SurfaceHit{*t, Unit(At(ray, *t))};
}

std::optional<SurfaceHit> HitCone(const ObjectRay& ray, double baseRadius, double height)
{
    // x^2 + y^2 = (baseRadius - k z)^2 with k the radius lost per unit of height.
    const double k = baseRadius / height;
    const Vec3& o = ray.origin;
    const Vec3& d = ray.direction;
    // The cone's radius at the height of the ray's origin. With base 2, height 4 and origin (5, 0,
    // 2) it is 1; along (-1, 0, 0) the roots are then 4 and 6.
    const double r0 = baseRadius - k * o[2];
    const double a = d[0] * d[0] + d[1] * d[1] - k * k * d[2] * d[2];
    const double b = 2.0 * (o[0] * d[0] + o[1] * d[1] + r0 * k * d[2]);
    const double c = o[0] * o[0] + o[1] * o[1] - r0 * r0;
    const auto t = NearestRoot(a, b, c, [&](double t) {
        // The equation describes an endless double cone, so roots below the base or beyond the tip
        // are turned down here.
        const double z = o[2] + t * d[2];
        return z >= 0.0 && z <= height;
    });
    if (!t)
        return std::nullopt;
    const Vec3 p = At(ray, *t);
    const double rho = std::hypot(p[0], p[1]);
    // The z part is k because the surface draws in by k per unit of height, which tilts the
    // outward normal upwards.
    return SurfaceHit{*t, Unit({p[0] / rho, p[1] / rho, k})};
}

std::optional<SurfaceHit> HitTorus(const ObjectRay& ray, double tubeRadius, double ringRadius)
{
    // Sphere tracing: the distance to a torus is exact, so no step overshoots.
    auto distance = [&](const Vec3& p) {
        return std::hypot(std::hypot(p[0], p[1]) - ringRadius, p[2]) - tubeRadius;
    };
    double t = 0.0;
    // Both limits end the search for a ray that misses: steps shrink as it skims past the ring and
    // grow once it is away.
    for (int step = 0; step < 2000 && t < 1000.0; ++step) {
        const Vec3 p = At(ray, t);
        const double d = distance(p);
        if (d < 1e-9) {
            const double rho = std::hypot(p[0], p[1]);
            // The nearest point on the circle in the middle of the tube; the normal points from
            // there to the hit. With ring radius 3 and tube radius 1, a hit at (4, 0, 0) has
            // centre (3, 0, 0).
            const Vec3 centre{p[0] / rho * ringRadius, p[1] / rho * ringRadius, 0.0};
            return SurfaceHit{t, Unit(Add(p, Scale(centre, -1.0)))};
        }
        t += d;
    }
    return std::nullopt;
}

std::vector<Crossing> SphereCrossings(const ObjectRay& ray, double radius)
{
    // Half the usual linear factor, so the roots are simply -b - s and -b + s.
    const double b = Dot(ray.origin, ray.direction);
    const double disc = b * b - (Dot(ray.origin, ray.origin) - radius * radius);
    // A ray that only touches the sphere does not pass through it and gives no crossings.
    if (disc <= 0.0)
        return {};
    const double s = std::sqrt(disc);
    std::vector<Crossing> out;
    if (-b - s > 0.0)
        out.push_back({-b - s, true});
    if (-b + s > 0.0)
        out.push_back({-b + s, false});
    return out;
}

std::vector<Crossing> TorusCrossings(const ObjectRay& ray, double tubeRadius, double ringRadius)
{
    // Signed distance, exact: steps of its size never jump over the
    // surface; a step that changes the sign is bisected down to the crossing.
    auto distance = [&](double t) {
        const Vec3 p = At(ray, t);
        return std::hypot(std::hypot(p[0], p[1]) - ringRadius, p[2]) - tubeRadius;
    };
    std::vector<Crossing> out;
    double t = 0.0, d = distance(t);
    // A line meets a torus in at most four points, so the search can stop there.
    while (t < 1000.0 && out.size() < 4) {
        // The minimum step carries the ray across the surface; steps of the bare distance would
        // shrink towards zero without the sign ever changing.
        const double next = t + std::max(std::abs(d), 1e-4);
        const double dn = distance(next);
        if ((d > 0.0) != (dn > 0.0)) {
            // The lower end keeps the sign of d and the upper end the opposite one, so the
            // crossing stays between them while the interval is halved.
            double lo = t, hi = next;
            for (int i = 0; i < 60; ++i) {
                const double mid = 0.5 * (lo + hi);
                ((distance(mid) > 0.0) == (d > 0.0) ? lo : hi) = mid;
            }
            out.push_back({0.5 * (lo + hi), d > 0.0});
        }
        t = next;
        d = dn;
    }
    return out;
}

std::vector<Crossing> BoxCrossings(const ObjectRay& ray, const Vec3& low, const Vec3& high)
{
    // Each axis narrows the stretch of the ray that lies between its two planes; what remains
    // after all three is inside the box.
    double enter = 0.0, leave = 1e300;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these planes never meets them, and dividing by zero would spoil the
        // limits; it only has to start between them.
        if (ray.direction[axis] == 0.0) {
            if (ray.origin[axis] < low[axis] || ray.origin[axis] > high[axis])
                return {};
            continue;
        }
        double a = (low[axis] - ray.origin[axis]) / ray.direction[axis];
        double b = (high[axis] - ray.origin[axis]) / ray.direction[axis];
        // A ray running against the axis meets the high plane first: from 5 along -1, the planes
        // -1 and 1 give 6 and 4, swapped to 4 and 6.
        if (a > b)
            std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
    if (enter >= leave)
        return {};
    return {{enter, true}, {leave, false}};
}

}  // namespace kalv::test
