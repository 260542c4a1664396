#pragma once
// The timer's arithmetic and the handlers' effects on ViewState, free of
// widgets so they can be checked directly.

#include "ViewState.h"

#include <QtGlobal>

#include <array>
#include <cstdint>

namespace kalv {

// RotAngle + speed formed exactly and rounded once into the 32-bit float;
// never reduced modulo 360, so at 2^24 a speed of 1 no longer moves it.
float AdvancedAngle(float angle, std::int32_t speed);

// One timer tick's change: the angle moves only while a motion is chosen
// and not paused.
void AdvanceRotation(ViewState& state);

// The items of "Bewegungen", one row each: the radio buttons, the command
// line's --motion and ChooseMotion read this table.
struct Motion {
    const char* caption;     // source text in the "Motions" context
    const char* optionName;  // --motion NAME
    float axis[3];           // RotAxis; the zero axis is "keine Bewegung"
};
inline constexpr std::array<Motion, 5> kMotions{{
    {QT_TRANSLATE_NOOP("Motions", "keine Bewegung"), "none", {0, 0, 0}},
    {QT_TRANSLATE_NOOP("Motions", "Bewegung, x-Achse"), "x", {1, 0, 0}},
    {QT_TRANSLATE_NOOP("Motions", "Bewegung, y-Achse"), "y", {0, 1, 0}},
    {QT_TRANSLATE_NOOP("Motions", "Bewegung, z-Achse"), "z", {0, 0, 1}},
    {QT_TRANSLATE_NOOP("Motions", "Bewegung, alle Achsen"), "all", {1, 1, 1}},  // GL normalises the axis
}};

// "Bewegungen" item (a row of kMotions): item 0 stops and snaps back to the
// unrotated pose; the others keep the angle and turn about their axis.
void ChooseMotion(ViewState& state, int item);

}  // namespace kalv
