/*
 * Reads depth, culling, lighting and projection state from the current GL context and turns it
 * into name and value lines of text. ReadStateForPanel makes the GL queries and fills a plain
 * struct. DescribeState makes none: it works from that struct, the view's rotation and a locale.
 * The words are translated on each call, so lines already made keep the language they were made
 * in.
 */
#include "StateReading.h"

#include "Decimal.h"

#include <QCoreApplication>
#include <cmath>

namespace kalv {
namespace {

GLenum Enum(GLenum which)
{
    // glGetIntegerv writes nothing when it fails, so a refused query yields 0, which EnumName
    // shows as "0x0000".
    GLint value = 0;
    glGetIntegerv(which, &value);
    return static_cast<GLenum>(value);
}

QString OnOff(bool on)
{
    return on ? QCoreApplication::translate("GLState", "an") : QCoreApplication::translate("GLState", "aus");
}

QString AxisComponent(float v)
{
    // Three significant digits, 0.70710678 giving "0.707"; QString::number writes a decimal point
    // whatever the default locale is.
    return QString::number(static_cast<double>(v), 'g', 3);
}

}  // namespace

GLStateReading ReadStateForPanel()
{
    GLStateReading r;
    r.depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    r.depthFunc = Enum(GL_DEPTH_FUNC);
    glGetDoublev(GL_DEPTH_CLEAR_VALUE, &r.clearDepth);
    r.cullFace = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    r.cullFaceMode = Enum(GL_CULL_FACE_MODE);
    r.frontFace = Enum(GL_FRONT_FACE);
    r.lighting = glIsEnabled(GL_LIGHTING) == GL_TRUE;
    // A light model parameter, not a capability, so it is queried as an integer and not with
    // glIsEnabled.
    GLint twoSide = 0;
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSide);
    r.twoSidedLighting = twoSide != 0;
    GLdouble projection[16] = {};
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    // The matrix is column-major, so element 11 is the factor of z in clip-space w: glFrustum puts
    // -1 there, glOrtho exactly 0, which is why the comparison needs no tolerance.
    r.perspective = projection[11] != 0.0;
    return r;
}

QString EnumName(GLenum value)
{
    switch (value) {
    case GL_NEVER: return QStringLiteral("GL_NEVER");
    case GL_LESS: return QStringLiteral("GL_LESS");
    case GL_EQUAL: return QStringLiteral("GL_EQUAL");
    case GL_LEQUAL: return QStringLiteral("GL_LEQUAL");
    case GL_GREATER: return QStringLiteral("GL_GREATER");
    case GL_NOTEQUAL: return QStringLiteral("GL_NOTEQUAL");
    case GL_GEQUAL: return QStringLiteral("GL_GEQUAL");
    case GL_ALWAYS: return QStringLiteral("GL_ALWAYS");
    case GL_FRONT: return QStringLiteral("GL_FRONT");
    case GL_BACK: return QStringLiteral("GL_BACK");
    case GL_FRONT_AND_BACK: return QStringLiteral("GL_FRONT_AND_BACK");
    case GL_CCW: return QStringLiteral("GL_CCW");
    case GL_CW: return QStringLiteral("GL_CW");
    // Other values stay readable as at least four hex digits: GL_FRONT_LEFT gives "0x0400".
    default: return QStringLiteral("0x%1").arg(value, 4, 16, QLatin1Char('0'));
    }
}

std::vector<StateLine> DescribeState(const GLStateReading& gl, const ViewState& view, const QLocale& locale)
{
    const float* axis = view.RotAxis;
    const bool turning = axis[0] != 0.0f || axis[1] != 0.0f || axis[2] != 0.0f;
    // fmod drops whole turns and keeps the sign: 725 becomes 5, -450 becomes -90.
    const double angle = std::fmod(static_cast<double>(view.RotAngle), 360.0);
    return {
        {QStringLiteral("GL_DEPTH_TEST"), OnOff(gl.depthTest)},
        {QStringLiteral("GL_DEPTH_FUNC"), EnumName(gl.depthFunc)},
        {QStringLiteral("glClearDepth"), FormatDecimal(gl.clearDepth, 4, locale)},
        {QStringLiteral("GL_CULL_FACE"), OnOff(gl.cullFace)},
        {QStringLiteral("glCullFace"), EnumName(gl.cullFaceMode)},
        {QStringLiteral("glFrontFace"), EnumName(gl.frontFace)},
        {QStringLiteral("GL_LIGHTING"), OnOff(gl.lighting)},
        {QStringLiteral("GL_LIGHT_MODEL_TWO_SIDE"), OnOff(gl.twoSidedLighting)},
        {QCoreApplication::translate("GLState", "Projektion"),
         gl.perspective ? QCoreApplication::translate("GLState", "perspektivisch")
                        : QCoreApplication::translate("GLState", "parallel")},
        {QCoreApplication::translate("GLState", "Drehwinkel"), FormatDecimal(angle, 0, locale) + QStringLiteral("°")},
        {QCoreApplication::translate("GLState", "Drehachse"),
         turning ? QStringLiteral("(%1; %2; %3)")
                       .arg(AxisComponent(axis[0]), AxisComponent(axis[1]), AxisComponent(axis[2]))
                 : QCoreApplication::translate("GLState", "keine")},
    };
}

}  // namespace kalv
