#pragma once
// The timer's arithmetic and the handlers' effects on ViewState, free of
// widgets so they can be checked directly.

#include "ViewState.h"

#include <cstdint>

namespace kalv {

// RotAngle + speed formed exactly and rounded once into the 32-bit float;
// never reduced modulo 360, so at 2^24 a speed of 1 no longer moves it.
float AdvancedAngle(float angle, std::int32_t speed);

// One timer tick's change: the angle moves only while a motion is chosen
// and not paused.
void AdvanceRotation(ViewState& state);

// "Bewegungen" item 0..4: none, x, y, z, all axes.
void ChooseMotion(ViewState& state, int item);

}  // namespace kalv
