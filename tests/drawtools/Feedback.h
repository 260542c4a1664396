#pragma once
// Records what the GL actually emits for a drawing routine, via feedback
// mode, mapped back to the routine's own coordinates. The recording uses a
// uniform scale and an identity projection so that nothing is clipped and
// the winding seen in window space is the winding in object space.

#include "Headless.h"

#include <array>
#include <functional>
#include <ostream>
#include <vector>

namespace kalv::test {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline std::ostream& operator<<(std::ostream& out, Vec3 v)
{
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

struct FedVertex {
    Vec3 position;                    // in the coordinates the routine draws in
    std::array<double, 4> colour{};   // the lit (or current) colour GL computed
};

// One emitted triangle; the driver hands polygons back as triangles (larger
// polygons are fanned here), keeping their vertex order.
struct FedTriangle {
    std::array<FedVertex, 3> v;
    Vec3 Normal() const { return Cross(v[1].position - v[0].position, v[2].position - v[0].position); }
    Vec3 Centroid() const { return (1.0 / 3.0) * (v[0].position + v[1].position + v[2].position); }
};

// Runs `draw` in feedback mode with whatever lighting the caller has set up
// and returns the triangles it produced. Lights must be positioned before.
std::vector<FedTriangle> RecordTriangles(HeadlessTarget& target, const std::function<void()>& draw);

}  // namespace kalv::test
