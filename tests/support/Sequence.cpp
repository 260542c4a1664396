/*
 * Draws a list of steps one after another into the caller's target and reports the first that
 * yields no frame.
 */
#include "Sequence.h"

namespace kalv::test {

void PrintTo(const Step& s, std::ostream* out)
{
    *out << "example " << s.example << ", Value1 " << s.value1;
}

::testing::AssertionResult DrawSteps(HeadlessTarget& target, ViewState& state, const std::vector<Step>& steps)
{
    // Only ExampleId changes between steps; the caller's other view settings hold throughout. An
    // empty list succeeds.
    for (const Step& s : steps) {
        state.ExampleId = static_cast<std::int8_t>(s.example);
        if (!target.Draw(state, FieldValues{1, s.value1, 0, 0}))
            return ::testing::AssertionFailure() << "no frame drawn for example " << s.example << ", Value1 "
                                                 << s.value1;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kalv::test
