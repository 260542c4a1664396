/*
 * Takes a snapshot of the depth, culling, lighting and projection state by querying GL directly,
 * and turns the enum values it holds into printable names. Enums are stored as plain unsigned
 * numbers, so the header needs no GL include.
 */
#include "GLStateReadout.h"

#include <GL/gl.h>

#include <cstdio>

namespace kalv {

GLStateReadout ReadGLState()
{
    GLStateReadout s;
    GLint value = 0;
    s.depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    glGetIntegerv(GL_DEPTH_FUNC, &value);
    s.depthFunc = static_cast<unsigned>(value);
    glGetDoublev(GL_DEPTH_CLEAR_VALUE, &s.clearDepth);
    s.cullFace = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    glGetIntegerv(GL_CULL_FACE_MODE, &value);
    s.cullFaceMode = static_cast<unsigned>(value);
    glGetIntegerv(GL_FRONT_FACE, &value);
    s.frontFace = static_cast<unsigned>(value);
    s.lighting = glIsEnabled(GL_LIGHTING) == GL_TRUE;
    GLboolean twoSide = GL_FALSE;
    glGetBooleanv(GL_LIGHT_MODEL_TWO_SIDE, &twoSide);
    s.twoSide = twoSide == GL_TRUE;
    GLdouble projection[16] = {};
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    // GL stores matrices by column, so element 11 is the z factor in the row that yields w: -1
    // after gluPerspective, 0 after glOrtho.
    s.perspective = projection[11] != 0.0;
    return s;
}

std::string GLEnumName(unsigned value)
{
    switch (value) {
    case GL_NEVER: return "GL_NEVER";
    case GL_LESS: return "GL_LESS";
    case GL_EQUAL: return "GL_EQUAL";
    case GL_LEQUAL: return "GL_LEQUAL";
    case GL_GREATER: return "GL_GREATER";
    case GL_NOTEQUAL: return "GL_NOTEQUAL";
    case GL_GEQUAL: return "GL_GEQUAL";
    case GL_ALWAYS: return "GL_ALWAYS";
    case GL_FRONT: return "GL_FRONT";
    case GL_BACK: return "GL_BACK";
    case GL_FRONT_AND_BACK: return "GL_FRONT_AND_BACK";
    case GL_CW: return "GL_CW";
    case GL_CCW: return "GL_CCW";
    default: break;
    }
    // Large enough for a 32-bit value: "0x", eight digits and the terminator take 11 characters. 5
    // becomes "0x0005".
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", value);
    return hex;
}

}  // namespace kalv
