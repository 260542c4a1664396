#include "CarriedState.h"

#include "Examples.h"
#include "Scenes.h"
#include "StartState.h"

#include <algorithm>
#include <initializer_list>

namespace kalv {
namespace {

CarriedSet Set(std::initializer_list<Carried> parts)
{
    CarriedSet set;
    for (Carried part : parts)
        set.set(static_cast<std::size_t>(part));
    return set;
}

}  // namespace

std::optional<CarriedSet> WrittenBy(std::int8_t exampleId, std::int32_t value1)
{
    // Value1 chooses values here (the depth test of 6.1, the cull-face modes,
    // 6.3's clear depth), never which parts are written; the table's test
    // checks both parities against what GL holds after a frame.
    static_cast<void>(value1);
    using C = Carried;
    switch (exampleId) {
    case kExample61:
        return Set({C::DepthTest, C::Lighting, C::Light1, C::Light1Position, C::FrontAmbient, C::FrontDiffuse, C::FrontSpecular,
                    C::FrontShininess, C::BackAmbient, C::BackDiffuse, C::BackSpecular, C::BackShininess});
    case kExample62:
    case kExample63:
        return Set({C::ClearDepth, C::DepthTest, C::Lighting, C::Light1, C::FrontAmbient, C::FrontDiffuse, C::FrontSpecular,
                    C::FrontShininess, C::BackAmbient, C::BackDiffuse});
    case kExample64:
        return Set({C::ClearDepth, C::DepthTest, C::Culling, C::CullFaceMode, C::Lighting, C::Light1, C::TwoSided,
                    C::FrontAmbient, C::FrontDiffuse, C::FrontSpecular, C::FrontShininess, C::BackAmbient,
                    C::BackDiffuse, C::BackSpecular, C::BackShininess});
    case kExample65:
        return Set({C::DepthTest, C::Culling, C::CullFaceMode, C::Lighting, C::Light1, C::FrontAmbient, C::FrontDiffuse,
                    C::BackAmbient, C::BackDiffuse});
    case kLabZFight:
        // Flat colours: lighting off, light 1 and the materials untouched.
        return Set({C::ClearDepth, C::DepthTest, C::Culling, C::Lighting});
    default:
        break;
    }
    if (FindExample(exampleId))
        return std::nullopt;
    return CarriedSet{};
}

CarriedSet WrittenBy(const FrameEdits& edits)
{
    CarriedSet set;
    auto add = [&set](bool edited, Carried part) {
        if (edited)
            set.set(static_cast<std::size_t>(part));
    };
    add(edits.clearDepth.has_value(), Carried::ClearDepth);
    add(edits.depthFunc.has_value(), Carried::DepthFunc);
    add(edits.depthMask.has_value(), Carried::DepthMask);
    add(edits.depthRange.has_value(), Carried::DepthRange);
    add(edits.polygonOffset.has_value(), Carried::PolygonOffset);
    add(edits.frontFace.has_value(), Carried::FrontFace);
    add(edits.cull.has_value(), Carried::Culling);
    add(edits.cullFace.has_value(), Carried::CullFaceMode);
    return set;
}

std::optional<CarriedSet> WrittenBy(const LessonState& state)
{
    const StartState start = StartStateFor(state.options);
    const std::optional<CarriedSet> example = WrittenBy(start.view.ExampleId, start.fields.value1);
    if (!example)
        return std::nullopt;
    return *example | WrittenBy(start.edits);
}

std::vector<std::size_t> PagesThatCount(const std::vector<std::optional<CarriedSet>>& written)
{
    // From the last back: a frame counts when it writes a part no later
    // frame that counts writes again.
    std::vector<std::size_t> counting;
    CarriedSet later;
    for (std::size_t i = written.size(); i-- > 0;) {
        if (!written[i]) {
            counting.push_back(i);
        } else if ((*written[i] & ~later).any()) {
            counting.push_back(i);
            later |= *written[i];
        }
    }
    std::reverse(counting.begin(), counting.end());
    return counting;
}

std::vector<const LessonState*> StatesThatCount(const std::vector<const LessonState*>& before)
{
    // With the depth mask off at a frame's clear the depth buffer is not
    // cleared: what the frames before left in it is carried too, which no
    // part here stands for. Where a page edits the mask, every page before
    // is drawn (one frame each still leaves what two do: the buffer is
    // cleared, or left, by the first).
    for (const LessonState* state : before)
        if (state->options.edits.depthMask)
            return before;

    std::vector<std::optional<CarriedSet>> written;
    written.reserve(before.size());
    for (const LessonState* state : before)
        written.push_back(WrittenBy(*state));
    std::vector<const LessonState*> counting;
    for (std::size_t i : PagesThatCount(written))
        counting.push_back(before[i]);
    return counting;
}

}  // namespace kalv
