/*
 * Finds the window pixel a scene point lands on by loading the matrices into GL and reading them
 * back, and sorts colours into rough hues.
 */
#include "Probe.h"

#include <GL/glu.h>

#include <cmath>
#include <cstdlib>

namespace kalv::test {

Pixel Project(HeadlessTarget& target, bool perspective, double x, double y, double z,
              const std::function<void()>& extra)
{
    // The overload below works on whichever context is current.
    target.Context().MakeCurrent();
    return Project(target.Size(), perspective, x, y, z, extra);
}

Pixel Project(ClientSize client, bool perspective, double x, double y, double z,
              const std::function<void()>& extra)
{
    LoadProjection(perspective, client);
    LoadCamera();
    // Runs after the camera is loaded and before the matrices are read, or its transform would be
    // lost.
    if (extra)
        extra();
    GLdouble model[16], projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    const GLint viewport[4] = {0, 0, client.width, client.height};
    GLdouble wx = 0, wy = 0, wz = 0;
    gluProject(x, y, z, model, projection, viewport, &wx, &wy, &wz);
    // floor, not a cast alone: -0.5 becomes -1, outside the frame, instead of column 0.
    return Pixel{static_cast<int>(std::floor(wx)), static_cast<int>(std::floor(wy)), wz};
}

bool IsReddish(const Rgb& c) { return c.r > 100 && c.r > c.g + 40 && c.r > c.b + 40; }
bool IsGreenish(const Rgb& c) { return c.g > 100 && c.g > c.r + 40 && c.g > c.b + 40; }
bool IsBluish(const Rgb& c) { return c.b > 100 && c.b > c.r + 40 && c.b > c.g + 40; }
bool IsGreyish(const Rgb& c)
{
    // Red and blue may lie 24 apart: (100, 112, 124) passes.
    return c.r > 60 && std::abs(c.r - c.g) <= 12 && std::abs(c.g - c.b) <= 12;
}

}  // namespace kalv::test
