#include "StateReading.h"

#include "Decimal.h"

#include <QCoreApplication>
#include <cmath>

namespace kalv {
namespace {

QString OnOff(bool on)
{
    return on ? QCoreApplication::translate("GLState", "an") : QCoreApplication::translate("GLState", "aus");
}

QString AxisComponent(float v)
{
    return QString::number(static_cast<double>(v), 'g', 3);
}

}  // namespace

QString EnumName(GLenum value)
{
    const std::string name = GLEnumName(value);
    // The panel has always written other values in lower-case hexadecimal.
    if (name.rfind("GL_", 0) != 0)
        return QStringLiteral("0x%1").arg(value, 4, 16, QLatin1Char('0'));
    return QString::fromStdString(name);
}

std::vector<StateLine> DescribeState(const GLStateReadout& gl, const ViewState& view, const QLocale& locale)
{
    const float* axis = view.RotAxis;
    const bool turning = axis[0] != 0.0f || axis[1] != 0.0f || axis[2] != 0.0f;
    const double angle = std::fmod(static_cast<double>(view.RotAngle), 360.0);
    return {
        {QStringLiteral("GL_DEPTH_TEST"), OnOff(gl.depthTest)},
        {QStringLiteral("GL_DEPTH_FUNC"), EnumName(gl.depthFunc)},
        {QStringLiteral("glClearDepth"), FormatDecimal(gl.clearDepth, 4, locale)},
        {QStringLiteral("GL_CULL_FACE"), OnOff(gl.cullFace)},
        {QStringLiteral("glCullFace"), EnumName(gl.cullFaceMode)},
        {QStringLiteral("glFrontFace"), EnumName(gl.frontFace)},
        {QStringLiteral("GL_LIGHTING"), OnOff(gl.lighting)},
        {QStringLiteral("GL_LIGHT_MODEL_TWO_SIDE"), OnOff(gl.twoSide)},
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
