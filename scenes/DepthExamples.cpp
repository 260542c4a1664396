// Examples 6.1-6.3: the depth test and the depth buffer's clear value.

#include "Scenes.h"
#include "SceneTools.h"
#include "TextBlock.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <QLocale>

#include <memory>

namespace kalv {
namespace {

// Carries the FrameGL that created the quadric, so that creation and deletion go through the same
// one. unique_ptr skips the deleter for a null pointer.
struct QuadricDeleter {
    FrameGL gl;
    void operator()(GLUquadric* q) const { gl.DeleteQuadric(q); }
};
using Quadric = std::unique_ptr<GLUquadric, QuadricDeleter>;

// Only switches the light on; its parameters are set elsewhere. Examples need this in every frame
// because DrawZFight turns lighting off.
void EnableLight1(FrameGL gl)
{
    gl.Enable(GL_LIGHTING);
    gl.Enable(GL_LIGHT1);
}

// Replaces the black specular colour and zero shininess that example 6.1 leaves behind. 128 is the
// largest exponent GL accepts; back faces keep what they had.
void ShinyFront(FrameGL gl)
{
    Material(GL_FRONT, GL_SPECULAR, MatWhite, gl);
    gl.Materialf(GL_FRONT, GL_SHININESS, 128.0f);
}

}  // namespace

// One step of Value1 moves the depth by 0.0001: 0 gives 0.98, 50 gives 0.985, 200 gives 1.0.
// Larger or strongly negative inputs leave [0, 1], and the result is returned unclamped.
double ClearDepthFor(std::int32_t value1)
{
    return static_cast<double>(value1) * 0.0001 + 0.98;
}

// Four decimals show every single step of Value1. For 5 the text is "0.9805", or "0,9805" with a
// German locale.
std::string FormatClearDepth(double d, const QLocale& locale)
{
    // Only the separator is the user's: a locale's own digits or minus sign
    // (Arabic-Indic digits, U+2212) have no glyph in the code page.
    QString text = QString::number(d, 'f', 4);
    // Value1 = -9800 brings the sum to about zero, where rounding may leave a minus sign. A real
    // negative such as -0.0001 keeps its sign.
    if (text == QStringLiteral("-0.0000"))
        text.remove(0, 1);  // a tiny negative rounding error is not a sign
    // An empty separator, or one containing '?' after conversion, falls back to the point, so the
    // digits do not run together.
    std::string separator = Text(locale.decimalPoint().toStdString());
    if (separator.empty() || separator.find('?') != std::string::npos)
        separator = ".";
    std::string out = text.toStdString();
    // The separator may be longer than one byte, hence replace instead of an assignment. "inf" and
    // "nan" contain no point and pass unchanged.
    const std::size_t point = out.find('.');
    if (point != std::string::npos)
        out.replace(point, 1, separator);
    return out;
}

void DrawTori(ObjectMarker* marker, std::string_view side, FrameGL gl)
{
    Material(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, MatRed, gl);
    {
        MarkedObject torus(marker, marker ? "Torus rot" + std::string(side) : std::string());
        gl.SolidTorus(0.6, 2.0, 100, 100);
    }

    Material(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, MatBlue, gl);
    gl.Translatef(-2.8f, 0.0f, 0.0f);
    gl.Rotatef(90.0f, 1.0f, 0.0f, 0.0f);
    {
        MarkedObject torus(marker, marker ? "Torus blau" + std::string(side) : std::string());
        gl.SolidTorus(0.6, 2.0, 100, 100);
    }
}

// The sphere stands behind the cone but is drawn after it. With the depth test the cone hides it;
// without the test the sphere paints over the cone.
void DrawExample61(const ViewState& state, const FontBases& fonts)
{
    const FrameGL gl(fonts.Calls);
    const std::string kTitle = Translated(ExampleTitle(kExample61));
    const std::string kEven = Translated(QT_TRANSLATE_NOOP("Scenes", "Value1 gerade:        \tglEnable(GL_DEPTH_TEST)"));
    const std::string kOdd = Translated(QT_TRANSLATE_NOOP("Scenes", "            ungerade:    \tglDisable(GL_DEPTH_TEST)"));
    {
        MarkedObject text(fonts.Marker, "Text", ObjectKind::Flat);
        TextBlock block(fonts);
        block.Line(fonts.FontBase15, kTitle, -3, -8);
        block.Line(fonts.FontBase15, kEven, -5, -10);
        block.Line(fonts.FontBase15, kOdd, -5, -11);
        block.Draw();
    }

    if (IsOdd(state.Value1))
        gl.Disable(GL_DEPTH_TEST);
    else
        gl.Enable(GL_DEPTH_TEST);

    EnableLight1(gl);
    // Same direction as at start-up (w = 0), now under the camera transform.
    gl.Lightfv(GL_LIGHT1, GL_POSITION, Light1Position.data());

    RotateByState(state, gl);  // both objects, no push

    // Owns the quadric for both objects and frees it on return.
    Quadric quadric(gl.NewQuadric(), QuadricDeleter{gl});
    if (!quadric)
        return;  // out of memory in GLU: draw the frame without the objects
    gl.QuadricDrawStyle(quadric.get(), GLU_FILL);

    // Makes both objects matt, since other examples leave a shiny material in the GL state.
    Material(GL_FRONT_AND_BACK, GL_SPECULAR, MatBlack, gl);
    gl.Materialf(GL_FRONT_AND_BACK, GL_SHININESS, 0.0f);
    Material(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, MatRed, gl);

    gl.PushMatrix();
    // GLU builds the cone along +z from its base. The turn by -90 degrees points it along +y, and
    // the shift centres its height of 8 on the origin, from y = -4 to 4.
    gl.Translatef(0.0f, -4.0f, 0.0f);
    gl.Rotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    {
        MarkedObject cone(fonts.Marker, "Kegel");
        gl.Cylinder(quadric.get(), 3.0, 0.0, 8.0, 100, 50);  // open cone, apex up
    }
    gl.PopMatrix();

    Material(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, MatGreen, gl);
    gl.PushMatrix();
    gl.Translatef(-1.0f, 0.0f, -5.0f);
    {
        MarkedObject sphere(fonts.Marker, "Kugel");
        gl.Sphere(quadric.get(), 2.0, 50, 50);
    }
    gl.PopMatrix();
}

// Draws the same pair twice. On the right the blue torus, drawn second, covers the red one
// wherever they overlap, so the rings no longer look linked.
void DrawExample62(const ViewState& state, const FontBases& fonts)
{
    const FrameGL gl(fonts.Calls);
    static const std::string kHeads = Text("glEnable(GL_DEPTH_TEST)      \tglDisable(GL_DEPTH_TEST)");
    const std::string kTitle = Translated(ExampleTitle(kExample62));
    const std::string kFoot = Translated(QT_TRANSLATE_NOOP("Scenes", "z-Buffer aktiviert und deaktiviert"));
    {
        MarkedObject text(fonts.Marker, "Text", ObjectKind::Flat);
        TextBlock block(fonts);
        block.Line(fonts.FontBase15, kHeads, -8, -7);
        block.Line(fonts.FontBase15, kTitle, -7, -10);
        block.Line(fonts.FontBase20, kFoot, -7, -15);
        block.Draw();
    }

    EnableLight1(gl);
    ShinyFront(gl);
    gl.Enable(GL_DEPTH_TEST);
    gl.ClearDepth(1.0);

    gl.PushMatrix();
    gl.Translatef(-4.5f, 0.0f, 0.0f);
    RotateByState(state, gl);
    DrawTori(fonts.Marker, " links", gl);
    gl.PopMatrix();

    // Stays off after this frame; the scenes set the depth test themselves before drawing their
    // objects.
    gl.Disable(GL_DEPTH_TEST);

    gl.PushMatrix();
    gl.Translatef(4.5f, 0.0f, 0.0f);
    RotateByState(state, gl);
    DrawTori(fonts.Marker, " rechts", gl);
    gl.PopMatrix();
}

void DrawExample63(const ViewState& state, const FontBases& fonts)
{
    const FrameGL gl(fonts.Calls);
    const std::string kTitle = Translated(ExampleTitle(kExample63));
    const std::string kLine1 = Translated(QT_TRANSLATE_NOOP("Scenes", "z-Buffer mit glClearDepth(0.98) initialisiert"));
    const std::string kLine2 = Translated(QT_TRANSLATE_NOOP("Scenes", "Value1: Änderung des Parameters von glClearDepth(..)"));
    const std::string kParameter = Translated(QT_TRANSLATE_NOOP("Scenes", " Parameter = "));

    // Computed once, so the number in the text is the one handed to ClearDepth. A changed Value1
    // therefore shows in the text one frame before it affects the picture.
    const double d = ClearDepthFor(state.Value1);
    const std::string depthText = FormatClearDepth(d);
    {
        MarkedObject text(fonts.Marker, "Text", ObjectKind::Flat);
        TextBlock block(fonts);
        block.Line(fonts.FontBase15, kTitle, -7, -8);
        block.Line(fonts.FontBase15, kLine1, -7, -10);
        block.Line(fonts.FontBase15, kLine2, -7, -11);
        block.Line(fonts.FontBase15, kParameter, -5, -11.8);
        block.Line(fonts.FontBase15, depthText, -1, -11.8);
        block.Draw();
    }

    EnableLight1(gl);
    gl.Enable(GL_DEPTH_TEST);
    // With GL's usual "less" comparison, fragments at or beyond the cleared depth fail: at 0.98
    // the farthest parts of the tori can be missing.
    gl.ClearDepth(d);  // governs the next frame's clear; GL clamps to [0, 1]
    ShinyFront(gl);

    gl.PushMatrix();
    RotateByState(state, gl);  // before the translation: the pair swings round the origin
    gl.Translatef(-4.5f, 0.0f, 0.0f);
    DrawTori(fonts.Marker, {}, gl);
    gl.PopMatrix();
}

}  // namespace kalv
