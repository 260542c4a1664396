/*
 * Draws the three coordinate half-axes as coloured lines, putting line width and lighting back
 * afterwards but leaving line stipple off.
 */
#include "DrawTools.h"

namespace kalv {

void DrawAxes(float xLength, float yLength, float zLength, float lineWidth, FrameGL gl)
{
    gl.Disable(GL_LINE_STIPPLE);

    // Width and lighting are read before gl.Begin, since GL allows no state queries between
    // glBegin and glEnd; the width cannot be changed there either.
    GLfloat savedWidth = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &savedWidth);
    gl.LineWidth(lineWidth);

    // Pure colours even when an example left lighting on.
    const bool lighting = glIsEnabled(GL_LIGHTING) == GL_TRUE;
    if (lighting)
        gl.Disable(GL_LIGHTING);

    gl.Begin(GL_LINES);
    gl.Color3f(1.0f, 0.0f, 0.0f);
    gl.Vertex3f(0.0f, 0.0f, 0.0f);
    gl.Vertex3f(xLength, 0.0f, 0.0f);
    gl.Color3f(0.0f, 1.0f, 0.0f);
    gl.Vertex3f(0.0f, 0.0f, 0.0f);
    gl.Vertex3f(0.0f, yLength, 0.0f);
    gl.Color3f(0.0f, 0.0f, 1.0f);
    gl.Vertex3f(0.0f, 0.0f, 0.0f);
    gl.Vertex3f(0.0f, 0.0f, zLength);
    gl.End();

    if (lighting)
        gl.Enable(GL_LIGHTING);
    gl.LineWidth(savedWidth);
}

}  // namespace kalv
