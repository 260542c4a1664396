/*
 * Turns a readout of GL state and the view state into name and value texts for display.
 * DescribeState builds the whole list in one expression and sends each value through a helper that
 * fits its kind: on/off words, GL names or decimal numbers. Numbers follow the locale handed in,
 * except the rotation axis, which keeps the point. Nothing here calls GL, so the lines are as
 * fresh as the readout they are made from.
 */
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

// A plane's distance or an offset as short as it is exact: 1, 0,5, 100000.
QString Number(double v, const QLocale& locale)
{
    // QString::number writes a point whatever the locale, so the point is swapped afterwards. Six
    // significant digits without trailing zeros: 0.5 gives "0,5" in German, while 1000000 turns
    // into "1e+06".
    return QString::number(v, 'g', 6).replace(QLatin1Char('.'), locale.decimalPoint());
}

QString AxisComponent(float v)
{
    // Three significant digits, so 0.57735 reads "0.577". The point stays in every locale.
    return QString::number(static_cast<double>(v), 'g', 3);
}

}  // namespace

QString EnumName(GLenum value)
{
    // The prefix test decides whether the name is usable. Anything else is shown as its number,
    // padded to four digits: 0x203 would read "0x0203".
    const std::string name = GLEnumName(value);
    // The panel has always written other values in lower-case hexadecimal.
    if (name.rfind("GL_", 0) != 0)
        return QStringLiteral("0x%1").arg(value, 4, 16, QLatin1Char('0'));
    return QString::fromStdString(name);
}

std::vector<StateLine> DescribeState(const GLStateReadout& gl, const ViewState& view, const QLocale& locale)
{
    const float* axis = view.RotAxis;
    // An axis of three zeros has no direction and is shown as "keine"; the angle keeps its own
    // line either way.
    const bool turning = axis[0] != 0.0f || axis[1] != 0.0f || axis[2] != 0.0f;
    // Whole turns are dropped and the sign stays: 725 becomes 5, and -30 remains -30.
    const double angle = std::fmod(static_cast<double>(view.RotAngle), 360.0);
    // The order here is the order of the returned lines. Clear depth and depth range ask for 4
    // decimals, while planes and offsets go through Number, as their size varies far more.
    return {
        {QStringLiteral("GL_DEPTH_TEST"), OnOff(gl.depthTest)},
        {QStringLiteral("GL_DEPTH_FUNC"), EnumName(gl.depthFunc)},
        {QStringLiteral("glClearDepth"), FormatDecimal(gl.clearDepth, 4, locale)},
        {QStringLiteral("GL_CULL_FACE"), OnOff(gl.cullFace)},
        {QStringLiteral("glCullFace"), EnumName(gl.cullFaceMode)},
        {QStringLiteral("glFrontFace"), EnumName(gl.frontFace)},
        {QStringLiteral("glDepthMask"), gl.depthMask ? QStringLiteral("GL_TRUE") : QStringLiteral("GL_FALSE")},
        {QStringLiteral("glDepthRange"), QStringLiteral("(%1; %2)")
                                             .arg(FormatDecimal(gl.depthRange[0], 4, locale),
                                                  FormatDecimal(gl.depthRange[1], 4, locale))},
        {QStringLiteral("GL_POLYGON_OFFSET_FILL"), OnOff(gl.polygonOffsetFill)},
        {QStringLiteral("glPolygonOffset"), QStringLiteral("(%1; %2)")
                                                .arg(Number(gl.polygonOffsetFactor, locale),
                                                     Number(gl.polygonOffsetUnits, locale))},
        {QStringLiteral("GL_LIGHTING"), OnOff(gl.lighting)},
        {QStringLiteral("GL_LIGHT_MODEL_TWO_SIDE"), OnOff(gl.twoSide)},
        {QCoreApplication::translate("GLState", "Projektion"),
         gl.perspective ? QCoreApplication::translate("GLState", "perspektivisch")
                        : QCoreApplication::translate("GLState", "parallel")},
        {QCoreApplication::translate("GLState", "Nahe Ebene"), Number(gl.zNear, locale)},
        {QCoreApplication::translate("GLState", "Ferne Ebene"), Number(gl.zFar, locale)},
        {QCoreApplication::translate("GLState", "Tiefenpuffer"),
         gl.depthBits > 0 ? QCoreApplication::translate("GLState", "%1 Bit").arg(gl.depthBits)
                          : QCoreApplication::translate("GLState", "keiner")},
        {QCoreApplication::translate("GLState", "Drehwinkel"), FormatDecimal(angle, 0, locale) + QStringLiteral("°")},
        {QCoreApplication::translate("GLState", "Drehachse"),
         turning ? QStringLiteral("(%1; %2; %3)")
                       .arg(AxisComponent(axis[0]), AxisComponent(axis[1]), AxisComponent(axis[2]))
                 : QCoreApplication::translate("GLState", "keine")},
    };
}

}  // namespace kalv
