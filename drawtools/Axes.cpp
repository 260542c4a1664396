/*
 * Draws the three half-axes in one GL_LINES batch, then puts line width and lighting back;
 * stippling stays off and the current colour stays blue for whatever is drawn next.
 */
#include "DrawTools.h"

namespace kalv {

void DrawAxes(float xLength, float yLength, float zLength, float lineWidth)
{
    glDisable(GL_LINE_STIPPLE);

    GLfloat savedWidth = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &savedWidth);
    glLineWidth(lineWidth);

    // Pure colours even when an example left lighting on.
    const bool lighting = glIsEnabled(GL_LIGHTING) == GL_TRUE;
    if (lighting)
        glDisable(GL_LIGHTING);

    // Width and lighting must be settled by now: GL refuses such changes until glEnd.
    glBegin(GL_LINES);
    glColor3f(1.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(xLength, 0.0f, 0.0f);
    glColor3f(0.0f, 1.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, yLength, 0.0f);
    glColor3f(0.0f, 0.0f, 1.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, zLength);
    glEnd();

    if (lighting)
        glEnable(GL_LIGHTING);
    glLineWidth(savedWidth);
}

}  // namespace kalv
