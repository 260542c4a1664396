#pragma once
// The title and the five examples, drawn on the camera the frame has set up.

#include "DrawTools.h"
#include "ViewState.h"

#include <QLocale>

#include <string>

namespace kalv {

enum ExampleIds : std::int8_t {
    kExampleNone = 0,
    kExample61 = 1,
    kExample62 = 2,
    kExample63 = 3,
    kExample64 = 11,
    kExample65 = 12,
};

// The face every text in the drawing area asks for.
inline constexpr const char* kTextFace = "Arial";

// What the scenes keep in the context for its life: the two glyph blocks and
// the torus, compiled once. The tori of 6.2 and 6.3 are the heaviest
// geometry; replaying them from a list instead of resending 40,000 vertices
// a frame makes those frames several times cheaper with the same pixels.
struct SceneResources {
    FontBases Fonts;
    GLuint TorusList = 0;  // 0: the torus is sent afresh each time
};

// Needs a current context with freeglut initialised.
SceneResources BuildSceneResources();

// Black title, then the example chosen by state.ExampleId. Each example sets
// only the GL state it needs and leaves it so: later frames inherit the rest.
void DrawExample(const ViewState& state, const SceneResources& scene);

// The clear depth example 6.3 uses for a given Value1.
double ClearDepthFor(std::int32_t value1);

// d with four decimals and the locale's decimal separator (the user's by
// default), as Windows-1252 bytes for the glyph lists.
std::string FormatClearDepth(double d, const QLocale& locale = QLocale::system());

}  // namespace kalv
