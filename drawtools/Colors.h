#pragma once
// The fixed colours and light values every scene shares. Each is an array of
// four floats so that it can go straight to glMaterialfv / glLightfv.

#include <array>

namespace kalv {

using Vec4 = std::array<float, 4>;

inline constexpr Vec4 MatWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vec4 Light1Position{0.0f, 0.0f, 30.0f, 0.0f};
inline constexpr Vec4 MatRed{1.0f, 0.3f, 0.3f, 1.0f};
inline constexpr Vec4 MatGreen{0.3f, 1.0f, 0.3f, 1.0f};
inline constexpr Vec4 MatBlue{0.3f, 0.3f, 1.0f, 1.0f};
inline constexpr Vec4 MatBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Vec4 MatGrey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Vec4 MatDarkRed{0.5f, 0.0f, 0.0f, 1.0f};
inline constexpr Vec4 MatDarkGreen{0.0f, 0.5f, 0.0f, 1.0f};
inline constexpr Vec4 WallGrey{0.6f, 0.6f, 0.6f, 1.0f};
inline constexpr Vec4 RoofRed{1.0f, 0.3f, 0.3f, 1.0f};

}  // namespace kalv
