#pragma once
// What the frame loop knows of a tool: its part of the frame's inputs, its
// work before and after the frame with the frame's context, its words, and
// what it keeps on the GL context. The loop walks the tools in the
// registry's order; a tool that only lies beside the frame leaves the
// hooks it does not need empty.

#include "FrameContext.h"
#include "ObjectMarker.h"
#include "StillPicture.h"

namespace kalv {

class Tool {
public:
    // The tool's part of what the frame draws; every value starts at 0, "off".
    virtual void AddInputs(ToolView& /*inputs*/) const {}
    // Before the frame, from the state the frame starts with.
    virtual void BeforeFrame(const FrameContext& /*frame*/) {}
    // Told of each object the frame's own drawing draws (between BeforeFrame
    // and AfterFrame, outside stepping), or nullptr. Asked after BeforeFrame;
    // a marker only reads, so the frame stays the frame it would have been.
    virtual ObjectMarker* FrameMarker() { return nullptr; }
    // After the frame was drawn (not after one that drew nothing).
    virtual void AfterFrame(const FrameContext& /*frame*/) {}
    // The words of its panes in the language installed.
    virtual void Retranslate() {}
    // The context is about to go (current now): what the tool keeps on it goes first.
    virtual void ReleaseContextObjects() {}

protected:
    ~Tool() = default;
};

}  // namespace kalv
