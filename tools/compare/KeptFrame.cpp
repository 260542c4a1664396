#include "KeptFrame.h"

#include <algorithm>

namespace kalv {

void CarriedFrames::Drawn(const FrameInputs& inputs)
{
    const auto same = [&](const FrameInputs& kept) { return kept.view.ExampleId == inputs.view.ExampleId; };
    last_.erase(std::remove_if(last_.begin(), last_.end(), same), last_.end());
    last_.push_back(inputs);
    last_.back().tools[ToolInput::FrameStep] = 0;
}

KeptFrame CarriedFrames::Keep(const FrameInputs& inputs) const
{
    KeptFrame kept{inputs, {}};
    for (const FrameInputs& before : last_)
        if (before.view.ExampleId != inputs.view.ExampleId)
            kept.before.push_back(before);
    return kept;
}

FieldValues FieldsOf(const FrameInputs& inputs)
{
    return FieldValues{inputs.view.Speed, inputs.view.Value1, inputs.view.Value2, inputs.view.Value3};
}

}  // namespace kalv
