#pragma once
// What the longer table of examples (LongerExampleTable.cpp) adds to the five.

#include "Examples.h"

namespace kalv::test {

inline constexpr std::int8_t kBallWithKey = 13;     // "6.6", Ctrl+6, second submenu
inline constexpr std::int8_t kBallWithoutKey = 14;  // "6.7", no key, first submenu
inline constexpr double kBallRadius = 3.0;

}  // namespace kalv::test
