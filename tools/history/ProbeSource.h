#pragma once
// What the pixel history shares with the tools that show its pixel (the
// side view draws the pixel's ray): the history of the picture a frame
// shows, if one was taken of it; and with the window's pointer routing:
// whether a click probes, and probing. The tools and the window see the
// history only through such faces.

#include "FrameContext.h"
#include "PixelHistory.h"

#include <QPointF>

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

class PixelProbe {
public:
    // The next left click probes.
    virtual bool ProbeArmed() const = 0;
    // Probes the pixel under pos (the surface's logical pixels) with the next frame.
    virtual void Probe(const QPointF& pos) = 0;
    // The armed probe given up: its click was taken by another tool.
    virtual void Disarm() = 0;

protected:
    ~PixelProbe() = default;
};

}  // namespace kalv
