#pragma once
// The frame's geometry, recorded once and replayed by every tool that takes
// the frame apart. The frame is drawn once from the state it starts with
// into a one-pixel sink while its GL calls are caught in display lists: one
// per drawn object (the outermost marked ones, as the frame's steps count
// them) and one for the calls between two objects. A replay calls the
// lists in order and tells a marker of each object around its list, so a
// tool sees the same calls the frame code would issue - without running
// the frame code again (tessellating the solids, laying out the texts).
//
// A recording tells of the frame DrawFrame draws next from the state it
// was made in: it is good for the one frame it was made for, and for none
// after it (the frame leaves state to the next one). A list keeps the clear
// value the frame sets as a float; the frame clears before it sets one, so
// a replay clears exactly as the frame does, and the replays' guards put
// back the value they leave.

#include "DisplayList.h"
#include "FrameSteps.h"
#include "ObjectMarker.h"
#include "Render.h"
#include "ViewState.h"

#include <memory>
#include <string>
#include <vector>

namespace kalv {

class FrameRecording {
public:
    // Draws the frame once, into a private sink; every GL state is left as
    // it was. The context must be current. An empty client records nothing.
    FrameRecording(const ViewState& state, const FieldValues& fields, ClientSize client, const FontBases& fonts);
    FrameRecording(const FrameRecording&) = delete;
    FrameRecording& operator=(const FrameRecording&) = delete;

    // The frame's steps: the clear, then each drawn object with the state in
    // force while it was drawn (as ListFrameSteps lists them).
    const std::vector<FrameStep>& Steps() const { return steps_; }
    // The frame's calls into the current framebuffer, the marker told of
    // each object as the frame code tells it (without the parts inside a
    // named whole). The GL state changes as the frame itself changes it.
    void Replay(ObjectMarker& marker) const;

private:
    class Catcher;
    struct Piece {
        std::unique_ptr<DisplayList> list;
        bool object = false;  // else the calls between two objects
        std::string name;
        ObjectKind kind = ObjectKind::Solid;
    };
    std::vector<Piece> pieces_;
    std::vector<FrameStep> steps_;
};

// The next frame drawn with a marker: replayed from `recording` when one is
// given (it must be of this very frame), else drawn by the frame code.
void DrawMarkedFrame(ObjectMarker& marker, const ViewState& state, const FieldValues& fields, ClientSize client,
                     const FontBases& fonts, const FrameRecording* recording);

}  // namespace kalv
