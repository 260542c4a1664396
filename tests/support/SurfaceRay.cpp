#include "SurfaceRay.h"

#include <GL/glu.h>

#include <cmath>

namespace kalv::test {
namespace {

Vec3 Add(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec3 Scale(const Vec3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec3 Unit(const Vec3& a) { return Scale(a, 1.0 / std::sqrt(Dot(a, a))); }
Vec3 At(const ObjectRay& ray, double t) { return Add(ray.origin, Scale(ray.direction, t)); }

// Smallest positive root of a t^2 + b t + c whose point passes `accept`.
template <typename Accept>
std::optional<double> NearestRoot(double a, double b, double c, Accept accept)
{
    const double disc = b * b - 4.0 * a * c;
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
    target.Context().MakeCurrent();
    const ClientSize client = target.Size();
    LoadProjection(perspective, client);
    LoadCamera();
    if (extra)
        extra();
    GLdouble model[16], projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    const GLint viewport[4] = {0, 0, client.width, client.height};
    Vec3 nearPoint{}, farPoint{};
    gluUnProject(x + 0.5, y + 0.5, 0.0, model, projection, viewport, &nearPoint[0], &nearPoint[1], &nearPoint[2]);
    gluUnProject(x + 0.5, y + 0.5, 1.0, model, projection, viewport, &farPoint[0], &farPoint[1], &farPoint[2]);

    ObjectRay ray;
    ray.origin = nearPoint;
    ray.direction = Unit(Add(farPoint, Scale(nearPoint, -1.0)));
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            ray.eyeFromObject[column * 3 + row] = model[column * 4 + row];
    return ray;
}

Vec3 EyeNormal(const ObjectRay& ray, const Vec3& n)
{
    // The examples only rotate and translate, so the rotation itself turns normals.
    const double* m = ray.eyeFromObject;
    return Unit({m[0] * n[0] + m[3] * n[1] + m[6] * n[2], m[1] * n[0] + m[4] * n[1] + m[7] * n[2],
                 m[2] * n[0] + m[5] * n[1] + m[8] * n[2]});
}

std::optional<SurfaceHit> HitSphere(const ObjectRay& ray, double radius)
{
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
    const double r0 = baseRadius - k * o[2];
    const double a = d[0] * d[0] + d[1] * d[1] - k * k * d[2] * d[2];
    const double b = 2.0 * (o[0] * d[0] + o[1] * d[1] + r0 * k * d[2]);
    const double c = o[0] * o[0] + o[1] * o[1] - r0 * r0;
    const auto t = NearestRoot(a, b, c, [&](double t) {
        const double z = o[2] + t * d[2];
        return z >= 0.0 && z <= height;
    });
    if (!t)
        return std::nullopt;
    const Vec3 p = At(ray, *t);
    const double rho = std::hypot(p[0], p[1]);
    return SurfaceHit{*t, Unit({p[0] / rho, p[1] / rho, k})};
}

std::optional<SurfaceHit> HitTorus(const ObjectRay& ray, double tubeRadius, double ringRadius)
{
    // Sphere tracing: the distance to a torus is exact, so no step overshoots.
    auto distance = [&](const Vec3& p) {
        return std::hypot(std::hypot(p[0], p[1]) - ringRadius, p[2]) - tubeRadius;
    };
    double t = 0.0;
    for (int step = 0; step < 2000 && t < 1000.0; ++step) {
        const Vec3 p = At(ray, t);
        const double d = distance(p);
        if (d < 1e-9) {
            const double rho = std::hypot(p[0], p[1]);
            const Vec3 centre{p[0] / rho * ringRadius, p[1] / rho * ringRadius, 0.0};
            return SurfaceHit{t, Unit(Add(p, Scale(centre, -1.0)))};
        }
        t += d;
    }
    return std::nullopt;
}

}  // namespace kalv::test
