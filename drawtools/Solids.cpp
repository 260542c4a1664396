#include "DrawTools.h"

namespace kalv {
namespace {

struct Point {
    float x, y, z;
};

void Face(FrameGL gl, GLenum mode, float nx, float ny, float nz, std::initializer_list<Point> corners)
{
    gl.Begin(mode);
    gl.Normal3f(nx, ny, nz);
    for (const Point& p : corners)
        gl.Vertex3f(p.x, p.y, p.z);
    gl.End();
}

}  // namespace

void DrawBox(GLenum mode, float x, float y, float z, float w, float d, float h, FrameGL gl)
{
    const float x0 = x - 0.5f * w, x1 = x0 + w;
    const float y0 = y - 0.5f * d, y1 = y0 + d;
    const float z0 = z, z1 = z + h;

    const Point A{x1, y0, z1}, B{x1, y1, z1}, C{x0, y1, z1}, D{x0, y0, z1};
    const Point E{x1, y0, z0}, F{x1, y1, z0}, G{x0, y1, z0}, H{x0, y0, z0};

    Face(gl, mode, 0, 0, 1, {A, B, C, D});   // top
    Face(gl, mode, 0, 0, -1, {F, E, H, G});  // bottom
    Face(gl, mode, -1, 0, 0, {G, H, D, C});  // x0 side
    Face(gl, mode, 1, 0, 0, {A, E, F, B});   // x1 side
    Face(gl, mode, 0, 1, 0, {B, F, G, C});   // y1 side
    Face(gl, mode, 0, -1, 0, {A, D, H, E});  // y0 side
}

void DrawRoof(GLenum mode, float x, float y, float z, float w, float d, float h,
              float a, float b, float r, FrameGL gl)
{
    const float x0 = x - 0.5f * w, x1 = x0 + w;
    const float y0 = y - 0.5f * d, y1 = y0 + d;
    const float z0 = z, z1 = z + h;

    const Point P{x1, y0, z0}, Q{x0, y0, z0}, R{x0, y1, z0}, S{x1, y1, z0};
    const Point M{x0 + a, y + r, z1}, N{x1 - b, y + r, z1};

    // Axis normals on the slopes and ends, not the true slope normals: the
    // lighting of the roofs is meant to look this way.
    Face(gl, mode, 0, 0, -1, {P, Q, R, S});  // base
    Face(gl, mode, -1, 0, 0, {Q, M, R});     // x0 end
    Face(gl, mode, 1, 0, 0, {P, S, N});      // x1 end
    Face(gl, mode, 0, -1, 0, {P, N, M, Q});  // y0 slope
    Face(gl, mode, 0, 1, 0, {N, S, R, M});   // y1 slope
}

}  // namespace kalv
