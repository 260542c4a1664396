#pragma once
// A frame as it unfolds: the clear, then each drawn object in turn (a text
// block, a solid, a part of the church), each with the GL state in force
// while it was drawn, and the frame cut after any of these steps.

#include "DrawTools.h"
#include "GLStateReadout.h"
#include "ObjectCounter.h"
#include "Render.h"
#include "ViewState.h"

#include <string>
#include <vector>

namespace kalv {

class FrameRecording;
class GLErrorLog;

// The whole frame, not cut after a step.
inline constexpr int kWholeFrame = -1;

struct FrameStep {
    int index = 0;            // 0: the clear; then 1, 2, ... per drawn object
    std::string object;       // the scene's German name; empty for the clear
    ObjectKind kind = ObjectKind::Solid;
    GLStateReadout state;     // in force while the object was drawn (step 0: at the clear)
};

// Which faces of a step reach the depth test: "front", "back", "both",
// "neither" (both culled), "none" for text and lines (they have no facing)
// and for the clear.
const char* StepFacing(const FrameStep& step);

// Appends each drawn object's step, with the GL state in force as it
// begins, to `steps`: as the marker of the frame's own drawing it lists
// what ListFrameSteps lists without drawing the frame's geometry again.
class StepRecorder final : public ObjectCounter {
public:
    explicit StepRecorder(std::vector<FrameStep>& steps) : steps_(steps) {}

private:
    void Began(int index, std::string_view name, ObjectKind kind) override;
    std::vector<FrameStep>& steps_;
};

// The steps of the frame DrawFrame draws next from the current context's
// state with these inputs. Draws into a private framebuffer; every GL state
// is left as it was.
std::vector<FrameStep> ListFrameSteps(const ViewState& state, const FieldValues& fields, ClientSize client,
                                      const FontBases& fonts);

// The next frame drawn into the current draw framebuffer as it stands after
// step `last` (0: only the clear): the objects after it draw nothing. The
// GL state is put back as it was before, so the frame after is the frame it
// would have been without this one. With a recording of this frame the
// objects are replayed from it. With a log the GL errors are checked
// before, around each object and after, as DrawFrame checks its stages.
void DrawFrameUpToStep(int last, const ViewState& state, const FieldValues& fields, ClientSize client,
                       const FontBases& fonts, const FrameRecording* recording = nullptr,
                       GLErrorLog* errors = nullptr);

}  // namespace kalv
