#include "GLStateReadout.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kalv {
namespace {

// GL keeps these in single precision: glDepthRange(0.1, 0.9) reads back
// as 0.1 and 0.9, not as 0.10000000149 and 0.89999997615.
double ShortestDecimal(float value)
{
    for (int digits = 6; digits < 9; ++digits) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        const double decimal = std::strtod(text, nullptr);
        if (static_cast<float>(decimal) == value)
            return decimal;
    }
    return static_cast<double>(value);
}

}  // namespace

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
    s.perspective = projection[11] != 0.0;
    ProjectionPlanes(projection, s.perspective, s.zNear, s.zFar);
    GLboolean mask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    s.depthMask = mask == GL_TRUE;
    GLfloat range[2] = {0.0f, 1.0f}, factor = 0.0f, units = 0.0f;
    glGetFloatv(GL_DEPTH_RANGE, range);
    s.depthRange[0] = ShortestDecimal(range[0]);
    s.depthRange[1] = ShortestDecimal(range[1]);
    s.polygonOffsetFill = glIsEnabled(GL_POLYGON_OFFSET_FILL) == GL_TRUE;
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &factor);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &units);
    s.polygonOffsetFactor = ShortestDecimal(factor);
    s.polygonOffsetUnits = ShortestDecimal(units);
    glGetIntegerv(GL_DEPTH_BITS, &value);
    s.depthBits = value;
    return s;
}

namespace {

// p / q to the digits the matrix's single-precision elements hold. One of
// p and q is an element e plus or minus 1: where that sum is small (a far
// plane far beyond the near one) its error grows by |e / sum|, and fewer
// digits are known - so that the planes a frame loads as 1 and 100 read as
// 1 and 100, not as 0.99999994 and 99.99989.
double Quotient(double p, double q, double growth)
{
    const double value = p / q;
    if (value == 0.0 || !std::isfinite(value))
        return value;
    constexpr double kElement = 0x1p-24;  // a float's rounding, relative
    const double error = kElement * (2.0 + growth);
    const int digits = std::clamp(static_cast<int>(std::floor(-std::log10(error))), 1, 15);
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value)))) - digits + 1;
    // Scaled by an exact power of ten, so the result is the nearest double to the decimal.
    if (exponent < 0) {
        const double scale = std::pow(10.0, -exponent);
        return std::round(value * scale) / scale;
    }
    const double scale = std::pow(10.0, exponent);
    return std::round(value / scale) * scale;
}

}  // namespace

void ProjectionPlanes(const double m[16], bool perspective, double& zNear, double& zFar)
{
    // Perspective: m10 = -(f+n)/(f-n), m14 = -2fn/(f-n); parallel:
    // m10 = -2/(f-n), m14 = -(f+n)/(f-n).
    const double c = m[10], d = m[14];
    if (perspective) {
        zNear = Quotient(d, c - 1.0, std::fabs(c / (c - 1.0)));
        zFar = Quotient(d, c + 1.0, std::fabs(c / (c + 1.0)));
    } else {
        zNear = Quotient(d + 1.0, c, std::fabs(d / (d + 1.0)));
        zFar = Quotient(d - 1.0, c, std::fabs(d / (d - 1.0)));
    }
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
