#pragma once
// Where the examples put their solids, as tests need it to aim at them:
// the transforms each example multiplies onto the camera before drawing a
// solid, and points on the analytic surfaces the solids are meshes of.

#include "Lighting.h"

#include <functional>

namespace kalv::test {

// A translation, then a turn about y (the user's turn of 6.2 at an angle).
std::function<void()> Moved(float x, float y, float z, float yTurn = 0.0f);
void Cone61();             // the cone of 6.1, apex up
void BlueTorusLeftPair();  // the blue torus of 6.2's left pair, its ring upright
void Oblique();            // the look-at 6.4 and 6.5 multiply onto the camera
std::function<void()> Cube64(float x);  // the cube of 6.4 at x (-8 left, 8 right)
void Church65();           // the church of 6.5, its own upright turn included

// A point on a torus (ring in the xy plane) at ring angle u and tube angle v, degrees.
Vec3 TorusPoint(double u, double v, double tube = 0.6, double ring = 2.0);
// The point of a sphere about the origin in direction n.
Vec3 SpherePoint(double radius, Vec3 n);

}  // namespace kalv::test
