#pragma once
// Text is drawn in the current colour, unblended: while this lives, blending
// and lighting are off (lighting on at glRasterPos would take the raster
// colour from the material); it restores whichever of the two were on.

#include "FrameCalls.h"

#include <GL/gl.h>

namespace kalv {

class PlainTextState {
public:
    explicit PlainTextState(FrameGL gl)
        : gl_(gl), blend_(glIsEnabled(GL_BLEND) == GL_TRUE), lighting_(glIsEnabled(GL_LIGHTING) == GL_TRUE)
    {
        if (blend_)
            gl_.Disable(GL_BLEND);
        if (lighting_)
            gl_.Disable(GL_LIGHTING);
    }
    ~PlainTextState()
    {
        if (blend_)
            gl_.Enable(GL_BLEND);
        if (lighting_)
            gl_.Enable(GL_LIGHTING);
    }
    PlainTextState(const PlainTextState&) = delete;
    PlainTextState& operator=(const PlainTextState&) = delete;

private:
    FrameGL gl_;
    bool blend_;
    bool lighting_;
};

}  // namespace kalv
