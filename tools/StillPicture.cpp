/*
 * Compares the inputs gathered for a frame with those last presented, to tell whether a timer tick
 * has to draw. GatherFrameInputs makes the inputs, MustDraw asks about them, and Presented must
 * follow a drawn frame, or the count never rises and every tick draws.
 */
#include "StillPicture.h"

#include <cstring>

namespace kalv {
namespace {

bool SameBits(float a, float b)
{
    // Unlike ==, this finds 0.0 and -0.0 different, which costs at most a needless redraw.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What the frame reads of the view state. Moving and MotionEnabled only
// steer the tick's angle, which is compared itself.
bool SameView(const ViewState& a, const ViewState& b)
{
    static_assert(sizeof(ViewState) == 60, "a new ViewState member: compare it here if the frame reads it");
    for (int i = 0; i < 4; ++i)
        if (!SameBits(a.Turn[i], b.Turn[i]))
            return false;
    return a.ExampleId == b.ExampleId && SameBits(a.RotAxis[0], b.RotAxis[0]) &&
           SameBits(a.RotAxis[1], b.RotAxis[1]) && SameBits(a.RotAxis[2], b.RotAxis[2]) &&
           SameBits(a.RotAngle, b.RotAngle) && a.Speed == b.Speed && a.Perspective == b.Perspective &&
           a.AxesVisible == b.AxesVisible && a.Value1 == b.Value1 && a.Value2 == b.Value2 && a.Value3 == b.Value3;
}

}  // namespace

FrameInputs GatherFrameInputs(const ViewState& state, const FieldValues& fields, ClientSize client,
                              double devicePixelRatio, const ToolView& tools)
{
    // Both sets of edits start empty here; the caller has to add them before comparing.
    FrameInputs inputs{state, client, devicePixelRatio, tools, {}, {}};
    // As the frame will see them: it copies the fields before anything reads them.
    CopyFields(fields, inputs.view);
    return inputs;
}

bool SameFrameInputs(const FrameInputs& a, const FrameInputs& b)
{
    return SameView(a.view, b.view) && a.client.width == b.client.width && a.client.height == b.client.height &&
           a.devicePixelRatio == b.devicePixelRatio && a.tools == b.tools && a.edits == b.edits &&
           a.pageEdits == b.pageEdits;
}

bool StillPicture::MustDraw(const FrameInputs& inputs, FrameCause cause) const
{
    if (cause == FrameCause::Repaint)
        return true;
    // Inputs that stay the same are drawn at count 0 and at count 1; the third tick finds 2 and
    // skips.
    return !(framesWithLast_ >= 2 && SameFrameInputs(inputs, last_));
}

int StillPicture::FramesWith(const FrameInputs& inputs) const
{
    // At count 0 last_ holds only defaults, so it must not count as a match.
    return framesWithLast_ > 0 && SameFrameInputs(inputs, last_) ? framesWithLast_ : 0;
}

void StillPicture::Presented(const FrameInputs& inputs)
{
    if (framesWithLast_ > 0 && SameFrameInputs(inputs, last_)) {
        if (framesWithLast_ < 2)
            ++framesWithLast_;
        return;
    }
    last_ = inputs;
    // Any change starts again at 1, so the new picture is drawn once more on the next tick.
    framesWithLast_ = 1;
}

}  // namespace kalv
