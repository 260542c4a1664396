#pragma once
// A kept frame drawn live in a context of its own: an offscreen surface,
// a context that shares nothing with the window's, a framebuffer object
// and glyph lists of its own (render's HeadlessTarget). The window's
// context and the state its frames carry are never touched; whatever
// context was current before a call is current again after it.
//
// The frame is drawn only when its inputs, its history or its size
// change: the frames its carried state comes from, once each, then the
// frame itself twice (its fixed point, StillPicture.h), and while it was
// kept at a step, the frame up to that step. Each frame goes through a
// layer with its own edits by the window's rule (LayerForEdits), and so
// do the steps and the histories of the frame drawn.

#include "DepthReadout.h"
#include "FrameSteps.h"
#include "GLStateReadout.h"
#include "KeptFrame.h"
#include "PixelHistory.h"

#include <QImage>

#include <memory>
#include <optional>
#include <vector>

namespace kalv {

class HeadlessTarget;

class KeptFrameTarget {
public:
    KeptFrameTarget();
    ~KeptFrameTarget();
    KeptFrameTarget(const KeptFrameTarget&) = delete;
    KeptFrameTarget& operator=(const KeptFrameTarget&) = delete;

    // The frame's picture at this size (its full size kept, as the
    // window's is), upright, RGB888; drawn anew only when something it
    // depends on changed. Throws GLBindingError without a context.
    const QImage& Picture(const KeptFrame& frame, ClientSize size);
    // Of the frame last drawn: the GL state it leaves, the state each of
    // its objects was drawn with, the history of a pixel (GL window
    // coordinates). Draw a Picture first.
    const GLStateReadout& State() const { return state_; }
    const std::vector<FrameStep>& Steps();
    PixelHistory History(int x, int y);
    // The depth the frame stored at its pixel (x, y) from the top left, as
    // the pointer's readout tells it; none outside the frame.
    std::optional<DepthReading> DepthAt(int x, int y);
    ClientSize Size() const { return size_; }
    // How many times the frame was drawn anew (each a run of frames).
    int Draws() const { return draws_; }

private:
    void Draw(const KeptFrame& frame, ClientSize size);
    // With whatever context current: what lives on the target's goes with it.
    void Release();
    int Step() const;

    std::unique_ptr<HeadlessTarget> target_;
    FrameDepth depth_;  // of the frame drawn last, kept in its context
    std::optional<CallLayer> edited_;  // the layer of the frames drawn last, while they have edits
    std::optional<KeptFrame> drawn_;
    ClientSize size_;
    QImage picture_;
    GLStateReadout state_;
    std::optional<std::vector<FrameStep>> steps_;
    double textScale_ = 1.0;
    int draws_ = 0;
};

// Whether two kept frames draw the same picture and carry the same state.
bool SameKeptFrame(const KeptFrame& a, const KeptFrame& b);

}  // namespace kalv
