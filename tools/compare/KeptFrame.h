#pragma once
// A frame kept for comparing ("Als Vergleich festhalten"): its inputs and
// the frames its carried GL state comes from.
//
// Why the last frame of each other example is all of that history. What a
// frame leaves depends on the frames before it only through the state it
// carries on, each part of it through the last frame before that writes
// it, with a value from that frame's own inputs (StillPicture.h). Which
// parts a frame writes depends on its example alone - Value1 chooses
// values, never parts - so of a run of frames the last frame of each
// example writes everything the run's others would: drawn in the order
// they were last drawn, those few leave the state all of them leave. The
// kept frame's own example writes its own parts again, so its earlier
// frames are not needed. Then the kept frame drawn twice is at its fixed
// point, as on screen.

#include "Headless.h"
#include "StillPicture.h"

#include <vector>

namespace kalv {

struct KeptFrame {
    FrameInputs inputs;
    // Drawn before it, oldest first, each once; at most one per example.
    std::vector<FrameInputs> before;
    // The bits of the depth buffer it was drawn into: B is drawn into one
    // like A's, or a frame that differs only in its precision would differ.
    int depthBits = kWindowDepthBits;
};

// The frames the window drew, as the history a frame kept now would need.
class CarriedFrames {
public:
    // After every drawn frame (the step shown is no part of what it carries).
    void Drawn(const FrameInputs& inputs);
    // A fresh context: nothing is carried any more.
    void Forget() { last_.clear(); }
    // The frame with these inputs with the history it was drawn after.
    KeptFrame Keep(const FrameInputs& inputs) const;
    const std::vector<FrameInputs>& LastOfEach() const { return last_; }

private:
    std::vector<FrameInputs> last_;  // the last frame of each example, oldest first
};

// The fields as the frame reads them back from its view state.
FieldValues FieldsOf(const FrameInputs& inputs);

}  // namespace kalv
