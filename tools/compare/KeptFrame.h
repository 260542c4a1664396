#pragma once
// A frame kept for comparing ("Als Vergleich festhalten"): its inputs and
// the frames its carried GL state comes from.
//
// Why the last frame of each other example, with each set of edited
// states, is all of that history. What a frame leaves depends on the
// frames before it only through the state it carries on, each part of it
// through the last frame before that writes it, with a value from that
// frame's own inputs (StillPicture.h). Which parts a frame writes depends
// on its example alone - Value1 chooses values, never parts - except for
// the learner's edits (FrameCalls.h): while edits are in force every frame
// writes the states they set, and when they change the frames' layer puts
// those states back as they were before its first frame (LayerForEdits).
// The frame clears first, before any edited state is set, so a run of
// frames with the same edits, once undone, leaves the states its edits
// set as it found them and every other part as its frames without edits
// would. Which parts a frame writes for good is therefore chosen by its
// example and by which states its edits set, never by their values: of a
// run of frames the last frame of each such pair writes everything the
// run's others would, and drawn in the order they were last drawn, each
// through the same rule (an edit changed between two of them is undone),
// those few leave the state all of them leave. The kept frame's own
// example writes its own parts again, edited or not, so none of its
// earlier frames is needed. Then the kept frame drawn twice is at its
// fixed point, as on screen.

#include "Headless.h"
#include "StillPicture.h"

#include <vector>

namespace kalv {

struct KeptFrame {
    FrameInputs inputs;
    // Drawn before it, oldest first, each once, each with its own edits; at
    // most one per example and set of edited states.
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
    // The last frame of each example and set of edited states, oldest first.
    std::vector<FrameInputs> last_;
};

// The fields as the frame reads them back from its view state.
FieldValues FieldsOf(const FrameInputs& inputs);

}  // namespace kalv
