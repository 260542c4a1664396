#pragma once
// What the table of examples with a faulty row (FaultyExampleTable.cpp)
// adds to the five.

#include "Examples.h"

namespace kalv::test {

inline constexpr std::int8_t kFaultyBall = 13;  // "6.6": a ball whose drawing makes one bad GL call
inline constexpr const char* kFaultyBallName = "Fehlerhafte Kugel";

}  // namespace kalv::test
