#include "KeptFrame.h"

#include <algorithm>
#include <iterator>

namespace kalv {
namespace {

// Which carried states the edits set; their values do not matter here.
// The planes are loaded anew by every frame and are carried by none.
unsigned EditedStates(const FrameEdits& e)
{
    const bool set[] = {e.clearDepth.has_value(), e.depthFunc.has_value(),    e.depthMask.has_value(),
                        e.depthRange.has_value(), e.polygonOffset.has_value(), e.frontFace.has_value(),
                        e.cull.has_value(),       e.cullFace.has_value()};
    unsigned bits = 0;
    for (std::size_t i = 0; i < std::size(set); ++i)
        bits |= set[i] ? 1u << i : 0u;
    return bits;
}

}  // namespace

void CarriedFrames::Drawn(const FrameInputs& inputs)
{
    const auto same = [&](const FrameInputs& kept) {
        return kept.view.ExampleId == inputs.view.ExampleId && EditedStates(kept.edits) == EditedStates(inputs.edits);
    };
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
