#pragma once
// What the frame loop and the window ask of the tool that shows the frame
// in its steps: whether it does (the picture is held, the animation
// waits), the step of a frame from the frame's recording, and drawing the
// frame cut after it. The loop finds it by its row; no other tool has it.

#include "FrameContext.h"
#include "FrameSteps.h"

namespace kalv {

class SteppedFrames {
public:
    virtual bool Active() const = 0;
    // After the live frame: the step shown of this frame.
    virtual FrameStep TakeSteps(const FrameContext& frame) = 0;
    // The frame cut after its step; false if nothing was drawn.
    virtual bool Draw(const FrameContext& frame) const = 0;

protected:
    ~SteppedFrames() = default;
};

}  // namespace kalv
