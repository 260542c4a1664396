/*
 * Each transform multiplies onto whatever matrix is current, so the camera has to be loaded first,
 * as Project does before calling one. The point functions make no GL calls and give object
 * coordinates, ahead of any such transform.
 */
#include "ExampleGeometry.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace kalv::test {

std::function<void()> Moved(float x, float y, float z, float yTurn)
{
    return [=] {
        glTranslatef(x, y, z);
        // Multiplied last, so applied to a point first: the solid turns about its own axis, then
        // moves.
        if (yTurn != 0.0f)
            glRotatef(yTurn, 0, 1, 0);
    };
}

void Cone61()
{
    glTranslatef(0, -4, 0);
    glRotatef(-90, 1, 0, 0);
}

void BlueTorusLeftPair()
{
    glTranslatef(-4.5f, 0, 0);
    glTranslatef(-2.8f, 0, 0);
    glRotatef(90, 1, 0, 0);
}

void Oblique() { gluLookAt(10, 10, 30, 0, 0, 0, 0, 1, 0); }

std::function<void()> Cube64(float x)
{
    return [x] {
        Oblique();
        glTranslatef(x, 0, 0);
    };
}

void Church65()
{
    Oblique();
    glTranslatef(0, -5, 10);
    glRotatef(-90, 1, 0, 0);  // DrawChurch's own upright turn: modelled with z up
}

Vec3 TorusPoint(double u, double v, double tube, double ring)
{
    const double ur = u * M_PI / 180.0, vr = v * M_PI / 180.0;
    // With the defaults, u = 90 and v = 0 give (0, 2.6, 0).
    return {(ring + tube * std::cos(vr)) * std::cos(ur), (ring + tube * std::cos(vr)) * std::sin(ur),
            tube * std::sin(vr)};
}

Vec3 SpherePoint(double radius, Vec3 n)
{
    const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    return {radius * n[0] / l, radius * n[1] / l, radius * n[2] / l};
}

}  // namespace kalv::test
