#pragma once
// One frame as every tool sees it. The frame loop gathers the frame's
// inputs once, decides once whether the picture can differ and whether it
// has settled, and hands each tool this context before and after the
// frame. A tool reads the frame from here and keeps no memory of the
// inputs: what it shows is of the picture named by `picture`, and is
// final when it was taken at a settled frame.
//
// The path of a frame: inputs -> must it be drawn? -> (stepping: the live
// frame, once per new inputs) -> tools before -> the frame -> tools after
// -> present.

#include "FrameRecording.h"
#include "FrameSteps.h"
#include "GLErrorLog.h"
#include "Render.h"
#include "StillPicture.h"
#include "ViewState.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kalv {

struct FrameContext {
    // The view state as the frame sees it (the fields copied in), the
    // drawing area in device pixels (empty: nothing is drawn), the device
    // pixel ratio, the text size, the language, the step and every tool's
    // part of the picture.
    FrameInputs inputs;
    FieldValues fields;
    // The glyph lists, at the text size chosen; while edits are in force
    // with the call layer that applies them, which every replay draws through.
    const FontBases* fonts = nullptr;
    GLErrorLog* errors = nullptr;      // where GL errors go while checks are on
    // Names what the scene shows: it grows whenever the view, the fields,
    // the size, the text size, the language, the step or the edits change - not when
    // a tool changes only how the scene is looked at (the depth view, a
    // probe waiting for its frame).
    std::uint64_t picture = 0;
    // The frame before this one had the same scene: this frame starts from
    // the GL state every frame with these inputs starts from, so the facts
    // taken of it are those of every later frame with them. While stepping
    // every step is settled: it starts from the live frame drawn before it.
    bool settled = false;
    // The inputs differ from those of the frame presented last.
    bool changed = true;
    // While stepping: the step shown (its state the one its object was drawn with).
    std::optional<FrameStep> step;

    const ViewState& View() const { return inputs.view; }
    ClientSize Client() const { return inputs.client; }
    const FontBases& Fonts() const { return *fonts; }
    int StepIndex() const { return step ? step->index : kWholeFrame; }

    // The frame's geometry, recorded at the first call from the state the
    // frame starts with and shared by every tool of this frame. Asked before
    // the frame is drawn (or while stepping: a step's frame puts every state
    // back); the context must be current.
    const FrameRecording& Recording() const
    {
        if (!recording_) {
            recording_ = std::make_unique<FrameRecording>(inputs.view, fields, inputs.client, *fonts);
            ++recordings_;
            // The recording runs the frame's calls: its errors are the frame's, told here.
            if (errors)
                errors->Check("while recording the frame (example id " + std::to_string(inputs.view.ExampleId) +
                              ")");
        }
        return *recording_;
    }
    // How many recordings this frame made (0 or 1).
    int Recordings() const { return recordings_; }

private:
    mutable std::unique_ptr<FrameRecording> recording_;
    mutable int recordings_ = 0;
};

// What a pane shows is the facts of one picture. They are current for the
// frame on screen while they were taken of its picture at a settled frame;
// taken of it while it moved they tell of that frame only.
class PictureFacts {
public:
    void Took(const FrameContext& frame)
    {
        taken_ = true;
        picture_ = frame.picture;
        final_ = frame.settled;
    }
    void Forget() { taken_ = false; }
    // Of this frame's picture (perhaps taken while it moved).
    bool Of(const FrameContext& frame) const { return taken_ && picture_ == frame.picture; }
    // Of this frame's picture and final.
    bool Current(const FrameContext& frame) const { return Of(frame) && final_; }

private:
    bool taken_ = false;
    bool final_ = false;
    std::uint64_t picture_ = 0;
};

}  // namespace kalv
