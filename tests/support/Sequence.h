#pragma once
// A run of headless frames, one per step, each with its example and Value1:
// how tests set up what earlier frames leave behind.

#include "Headless.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace kalv::test {

struct Step {
    int example;
    int value1;
};
void PrintTo(const Step& s, std::ostream* out);

// Draws one frame per step into `target` with `state` (speed 1, Value2 and
// Value3 0); fails at the first frame that draws nothing.
::testing::AssertionResult DrawSteps(HeadlessTarget& target, ViewState& state, const std::vector<Step>& steps);

}  // namespace kalv::test
