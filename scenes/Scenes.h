#pragma once
// The title and the five examples, drawn on the camera the frame has set up.

#include "DrawTools.h"
#include "ViewState.h"

#include <QLocale>
#include <QtGlobal>

#include <string>

namespace kalv {

enum ExampleIds : std::int8_t {
    kExampleNone = 0,
    kExample61 = 1,
    kExample62 = 2,
    kExample63 = 3,
    kExample64 = 11,
    kExample65 = 12,
    // The depth lab's scene: not in the table, so in no menu.
    kLabZFight = 101,
};

// Black title, then the example chosen by state.ExampleId. Each example sets
// only the GL state it needs and leaves it so: later frames inherit the rest.
// That carry-over is the lesson (6.3's clear depth cutting 6.5's church, 6.5's
// culling reaching 6.1): never reset or push/pop state around an example.
// docs/scene-state.md tables what each example sets, relies on and leaves.
void DrawExample(const ViewState& state, const FontBases& fonts);

// Source texts in the "Scenes" context of the catalogue; translate them
// where they are shown.
inline constexpr const char* kProgramTitle = QT_TRANSLATE_NOOP("Scenes", "Projekt KALVEROTINEN");
// Where the title line's first letter stands in the scene (x, y in the plane z = 0).
inline constexpr double kProgramTitleAnchor[2] = {-4.0, 10.0};

// The title line an example draws, as UTF-8 source text (untranslated);
// nullptr for an id that names no example. Read from the table of examples
// (Examples.h), as is the number below.
const char* ExampleTitle(std::int8_t exampleId);

// "6.1" ... "6.5", the number teachers and the command line call an example
// by; nullptr for an id that names no example.
const char* ExampleNumber(std::int8_t exampleId);

// Two overlapping quads, red behind blue, Value1 hundredths of a unit apart
// along their normal at eye distance 30, tilted 20 degrees about the
// vertical so that their depths vary across the picture: where the depth
// buffer cannot tell them apart, the overlap shows stripes of both.
void DrawZFight(const ViewState& state, const FontBases& fonts);

// Where DrawZFight puts the quads: half their side, their tilt.
inline constexpr double kZFightHalfSide = 6.0;
inline constexpr double kZFightTilt = 20.0;

// The clear depth example 6.3 uses for a given Value1.
double ClearDepthFor(std::int32_t value1);

// d with four decimals and the locale's decimal separator (the default
// locale's, which follows the interface's language), as Windows-1252 bytes
// for the glyph lists.
std::string FormatClearDepth(double d, const QLocale& locale = QLocale());

}  // namespace kalv
