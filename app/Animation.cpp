#include "Animation.h"

#include <cmath>
#include <limits>

namespace kalv {

float AdvancedAngle(float angle, std::int32_t speed)
{
    static_assert(std::numeric_limits<long double>::digits >= 64,
                  "the exact sum needs a 64-bit significand");
    if (!std::isfinite(angle))
        return angle;
    // Beyond 2^64 a float's spacing (2^41) dwarfs any 32-bit speed: the
    // exact sum rounds back to the angle itself.
    if (std::fabs(angle) >= 0x1p64f)
        return angle;
    // The angle only ever holds whole numbers below 2^64, so the sum is exact
    // in a 64-bit significand and the conversion rounds it once.
    return static_cast<float>(static_cast<long double>(angle) + static_cast<long double>(speed));
}

void AdvanceRotation(ViewState& state)
{
    if (state.MotionEnabled && state.Moving)
        state.RotAngle = AdvancedAngle(state.RotAngle, state.Speed);
}

void ChooseMotion(ViewState& state, int item)
{
    auto axis = [&](float x, float y, float z) {
        state.Moving = true;
        state.RotAxis[0] = x;
        state.RotAxis[1] = y;
        state.RotAxis[2] = z;
    };
    switch (item) {
    case 0:
        state.Moving = false;
        state.RotAxis[0] = state.RotAxis[1] = state.RotAxis[2] = 0.0f;
        state.RotAngle = 0.0f;  // snaps back to the unrotated pose
        break;
    case 1: axis(1, 0, 0); break;
    case 2: axis(0, 1, 0); break;
    case 3: axis(0, 0, 1); break;
    case 4: axis(1, 1, 1); break;  // GL normalises the axis
    default: break;
    }
}

}  // namespace kalv
