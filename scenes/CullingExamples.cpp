// Examples 6.4 and 6.5: face culling on a two-coloured cube and the church.

#include "Scenes.h"
#include "SceneTools.h"
#include "TextBlock.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

namespace kalv {
namespace {

// The oblique view both examples multiply onto the camera.
void ObliqueLookAt()
{
    gluLookAt(10.0, 10.0, 30.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
}

}  // namespace

void DrawExample64(const ViewState& state, const FontBases& fonts)
{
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

    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);

    // The whole material set, every frame: the sphere's blue front material
    // must not reach the next frame's cubes.
    Material(GL_FRONT, GL_AMBIENT, MatDarkRed);
    Material(GL_FRONT, GL_DIFFUSE, MatRed);
    Material(GL_BACK, GL_AMBIENT, MatDarkGreen);
    Material(GL_BACK, GL_DIFFUSE, MatGreen);
    Material(GL_FRONT_AND_BACK, GL_SPECULAR, MatGrey);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 100.0f);
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);

    glPushMatrix();
    glDisable(GL_CULL_FACE);
    ObliqueLookAt();
    glTranslatef(-8.0f, 0.0f, 0.0f);
    RotateByState(state);
    {
        MarkedObject cube(fonts.Marker, "Würfel links");
        glutSolidCube(6.0);
    }
    glPopMatrix();

    glPushMatrix();
    glCullFace(IsOdd(state.Value1) ? GL_FRONT_AND_BACK : GL_FRONT);
    ObliqueLookAt();
    glTranslatef(8.0f, 0.0f, 0.0f);
    RotateByState(state);
    glEnable(GL_CULL_FACE);
    {
        MarkedObject cube(fonts.Marker, "Würfel rechts");
        glutSolidCube(6.0);
    }
    glDisable(GL_CULL_FACE);
    Material(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, MatBlue);
    {
        MarkedObject sphere(fonts.Marker, "Kugel");
        glutSolidSphere(1.0, 30, 30);
    }
    glPopMatrix();
}

void DrawExample65(const ViewState& state, const FontBases& fonts)
{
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

    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);  // left on: carries into 6.1-6.3
    glCullFace(IsOdd(state.Value1) ? GL_FRONT : GL_BACK);

    glPushMatrix();
    ObliqueLookAt();
    glTranslatef(0.0f, -5.0f, 10.0f);
    RotateByState(state);
    DrawChurch(GL_POLYGON, fonts.Marker);
    glPopMatrix();
}

}  // namespace kalv
