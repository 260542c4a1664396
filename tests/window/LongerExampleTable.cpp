// The table of examples with two rows more, linked in place of the program's
// own (scenes/ExampleTable.cpp) into the test program that walks a table
// longer than the five: 6.6 with a key of its own, 6.7 without one.

#include "LongerExampleTable.h"

#include "SceneTools.h"

#include <GL/freeglut.h>

namespace kalv {
namespace {

// A lit blue ball filling the middle of the picture, so that a test can see
// which draw function the frame ran.
void DrawBall(const ViewState& state, const FontBases&)
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    glLightfv(GL_LIGHT1, GL_POSITION, Light1Position.data());
    RotateByState(state);
    Material(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, MatBlue);
    glutSolidSphere(test::kBallRadius, 40, 40);
}

QString Spoken(std::int32_t, const QLocale&)
{
    return QStringLiteral("glEnable(GL_DEPTH_TEST)");
}

const std::array<Example, 7> kRows{{
    kBuiltInExamples[0], kBuiltInExamples[1], kBuiltInExamples[2], kBuiltInExamples[3], kBuiltInExamples[4],
    {test::kBallWithKey, "6.6", 1, "Fall13", "Beispiel 6.6 (Kugel)", nullptr, 6, "Beispiel 6.6: Kugel", DrawBall,
     Spoken},
    {test::kBallWithoutKey, "6.7", 0, "Fall4", "Beispiel 6.7 (Kugel ohne Taste)", nullptr, 0,
     "Beispiel 6.7: Kugel ohne Taste", DrawBall, Spoken},
}};

}  // namespace

const ExampleTable kExamples{kRows};

}  // namespace kalv
