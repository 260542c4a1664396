// Examples 6.4 and 6.5: face culling on a two-coloured cube and the church.

#include "Scenes.h"
#include "SceneTools.h"
#include "TextBlock.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

namespace kalv {
namespace {

// The oblique view both examples multiply onto the camera.
void ObliqueLookAt(FrameGL gl)
{
    // Multiplies the current matrix, so call it between PushMatrix and PopMatrix. Without the pop
    // after the left cube, the right one would get the view twice.
    gl.LookAt(10.0, 10.0, 30.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
}

}  // namespace

// Draws the same cube left without culling and right with it. The colours tell the sides apart:
// front faces have the red material and back faces the green one, so green shows only where a wall
// is seen from inside.
void DrawExample64(const ViewState& state, const FontBases& fonts)
{
    const FrameGL gl(fonts.Calls);
    // Static because it holds only GL names and needs no translation; the translated lines are
    // fetched again in every call.
    static const std::string kHeads = Text("glDisable(GL_CULL_FACE)       \tglEnable(GL_CULL_FACE)");
    const std::string kTitle = Translated(ExampleTitle(kExample64));
    const std::string kSphere = Translated(QT_TRANSLATE_NOOP("Scenes", "  Im Würfelinneren befindet sich eine blaue Kugel."));
    const std::string kEven = Translated(QT_TRANSLATE_NOOP("Scenes", "Value1 gerade:        \tglCullFace(GL_FRONT)"));
    const std::string kOdd = Translated(QT_TRANSLATE_NOOP("Scenes", "            ungerade:    \tglCullFace(GL_FRONT_AND_BACK)"));
    {
        MarkedObject text(fonts.Marker, "Text", ObjectKind::Flat);
        TextBlock block(fonts);
        block.Line(fonts.FontBase15, kHeads, -7, -5);
        block.Line(fonts.FontBase15, kTitle, -10, -8);
        block.Line(fonts.FontBase15, kSphere, -7, -8.8);
        block.Line(fonts.FontBase15, kEven, -5, -11);
        block.Line(fonts.FontBase15, kOdd, -5, -11.8);
        block.Draw();
    }

    gl.Enable(GL_LIGHTING);
    gl.Enable(GL_LIGHT1);
    // Takes effect at the next frame's clear and replaces a value that example 6.3 may have left
    // in the GL state.
    gl.ClearDepth(1.0);
    gl.Enable(GL_DEPTH_TEST);

    // The whole material set, every frame: the sphere's blue front material
    // must not reach the next frame's cubes.
    Material(GL_FRONT, GL_AMBIENT, MatDarkRed, gl);
    Material(GL_FRONT, GL_DIFFUSE, MatRed, gl);
    Material(GL_BACK, GL_AMBIENT, MatDarkGreen, gl);
    Material(GL_BACK, GL_DIFFUSE, MatGreen, gl);
    Material(GL_FRONT_AND_BACK, GL_SPECULAR, MatGrey, gl);
    gl.Materialf(GL_FRONT_AND_BACK, GL_SHININESS, 100.0f);
    // Without two-sided lighting GL would light the back faces with the front material, and the
    // green inside would not appear.
    gl.LightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);

    gl.PushMatrix();
    // Example 6.5 leaves culling on, so it has to be switched off here for the left cube to be
    // complete.
    gl.Disable(GL_CULL_FACE);
    ObliqueLookAt(gl);
    gl.Translatef(-8.0f, 0.0f, 0.0f);
    RotateByState(state, gl);
    {
        MarkedObject cube(fonts.Marker, "Würfel links");
        gl.SolidCube(6.0);
    }
    gl.PopMatrix();

    gl.PushMatrix();
    // Only selects the faces; culling starts with the Enable below. Value1 = 2 drops the front
    // faces, so the green inner walls and the sphere show. Value1 = 3 drops both sides, and of the
    // right cube nothing remains but the sphere.
    gl.CullFace(IsOdd(state.Value1) ? GL_FRONT_AND_BACK : GL_FRONT);
    ObliqueLookAt(gl);
    gl.Translatef(8.0f, 0.0f, 0.0f);
    RotateByState(state, gl);
    gl.Enable(GL_CULL_FACE);
    {
        MarkedObject cube(fonts.Marker, "Würfel rechts");
        gl.SolidCube(6.0);
    }
    // With GL_FRONT_AND_BACK still active the sphere would vanish along with the cube. It uses the
    // cube's matrix unchanged and so sits at its centre.
    gl.Disable(GL_CULL_FACE);
    Material(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, MatBlue, gl);
    {
        MarkedObject sphere(fonts.Marker, "Kugel");
        gl.SolidSphere(1.0, 30, 30);
    }
    gl.PopMatrix();
}

void DrawExample65(const ViewState& state, const FontBases& fonts)
{
    const FrameGL gl(fonts.Calls);
    const std::string kTitle = Translated(ExampleTitle(kExample65));
    const std::string kEven = Translated(QT_TRANSLATE_NOOP("Scenes", "Value1  gerade:      \tglCullFace(GL_BACK)"));
    const std::string kOdd = Translated(QT_TRANSLATE_NOOP("Scenes", "             ungerade:  \tglCullFace(GL_FRONT)"));
    {
        MarkedObject text(fonts.Marker, "Text", ObjectKind::Flat);
        TextBlock block(fonts);
        block.Line(fonts.FontBase15, kTitle, -4.5, -8);
        block.Line(fonts.FontBase15, kEven, -5, -10);
        block.Line(fonts.FontBase15, kOdd, -5, -11);
        block.Draw();
    }

    gl.Enable(GL_LIGHTING);
    gl.Enable(GL_LIGHT1);
    gl.Enable(GL_DEPTH_TEST);
    gl.Enable(GL_CULL_FACE);  // left on: carries into 6.1-6.3
    // An even Value1 removes the back faces; an odd one removes the front faces and leaves those
    // turned away from the viewer.
    gl.CullFace(IsOdd(state.Value1) ? GL_FRONT : GL_BACK);

    gl.PushMatrix();
    ObliqueLookAt(gl);
    gl.Translatef(0.0f, -5.0f, 10.0f);
    // The rotation is multiplied last and so reaches the vertices first: the church turns about
    // its own origin and is then moved to (0, -5, 10).
    RotateByState(state, gl);
    DrawChurch(GL_POLYGON, fonts.Marker, gl);
    gl.PopMatrix();
}

}  // namespace kalv
