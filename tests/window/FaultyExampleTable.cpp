// The table of examples with a row whose drawing raises a GL error, linked
// in place of the program's own (scenes/ExampleTable.cpp) into the test
// program that checks the frames' error log finds it wherever it is drawn.

#include "FaultyExampleTable.h"

#include "SceneTools.h"

#include <GL/freeglut.h>

namespace kalv {
namespace {

// A lit ball, one object of the frame's steps, drawn after an invalid
// enumerant that GL refuses (GL_INVALID_ENUM) and otherwise ignores.
void DrawFaultyBall(const ViewState& state, const FontBases& fonts)
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    glLightfv(GL_LIGHT1, GL_POSITION, Light1Position.data());
    RotateByState(state);
    MarkedObject ball(fonts.Marker, test::kFaultyBallName);
    glEnable(0x7fff);
    Material(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, MatBlue);
    glutSolidSphere(3.0, 40, 40);
}

QString Spoken(std::int32_t, const QLocale&)
{
    return QStringLiteral("glEnable(GL_DEPTH_TEST)");
}

const std::array<Example, 6> kRows{{
    kBuiltInExamples[0], kBuiltInExamples[1], kBuiltInExamples[2], kBuiltInExamples[3], kBuiltInExamples[4],
    {test::kFaultyBall, "6.6", 1, "Fall13", "Beispiel 6.6 (fehlerhafte Kugel)", nullptr, 6,
     "Beispiel 6.6: fehlerhafte Kugel", DrawFaultyBall, Spoken},
}};

}  // namespace

const ExampleTable kExamples{kRows};

}  // namespace kalv
