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
    if (item < 0 || item >= static_cast<int>(kMotions.size()))
        return;
    const Motion& motion = kMotions[static_cast<std::size_t>(item)];
    state.Moving = item != 0;
    for (int i = 0; i < 3; ++i)
        state.RotAxis[i] = motion.axis[i];
    if (!state.Moving)
        state.RotAngle = 0.0f;  // snaps back to the unrotated pose
}

}  // namespace kalv
