#pragma once
// What the pixel history shares with the tools that show its pixel (the
// side view draws the pixel's ray): the history of the picture a frame
// shows, if one was taken of it. The tools see each other only through
// such a face.

#include "FrameContext.h"
#include "PixelHistory.h"

namespace kalv {

struct ProbedPixel {
    const PixelHistory* history = nullptr;  // of this frame's picture, or nullptr
    bool fresh = false;                     // taken in this very frame
};

class ProbeSource {
public:
    // Asked after the history's BeforeFrame of the same frame.
    virtual ProbedPixel ProbedOf(const FrameContext& frame) const = 0;

protected:
    ~ProbeSource() = default;
};

}  // namespace kalv
