#pragma once
// The interactive settings: one instance owned by the main window, read by
// the frame and the scenes, written by the handlers and the frame.

#include <cstdint>

namespace kalv {

struct ViewState {
    std::int8_t ExampleId = 0;  // 1, 2, 3 (6.1-6.3), 11, 12 (6.4, 6.5); else none
    bool Moving = false;
    float RotAxis[3] = {0.0f, 0.0f, 0.0f};
    float RotAngle = 0.0f;  // degrees, accumulated, never reduced
    bool MotionEnabled = true;
    std::int32_t Speed = 1;  // degrees per timer tick
    bool Perspective = true;
    bool AxesVisible = false;
    std::int32_t Value1 = 0;
    std::int32_t Value2 = 0;
    std::int32_t Value3 = 0;
    // The user's own turn of the objects (dragging), a unit quaternion
    // (w, x, y, z) in eye coordinates. The identity is "never dragged".
    float Turn[4] = {1.0f, 0.0f, 0.0f, 0.0f};
};

constexpr bool IsIdentityTurn(const float turn[4])
{
    return turn[0] == 1.0f && turn[1] == 0.0f && turn[2] == 0.0f && turn[3] == 0.0f;
}

// Negative values take the parity of their magnitude (-1 is odd).
constexpr bool IsOdd(std::int32_t value) { return value % 2 != 0; }

}  // namespace kalv
