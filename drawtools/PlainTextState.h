#pragma once
// Text is drawn in the current colour, unblended: while this lives, blending
// and lighting are off (lighting on at glRasterPos would take the raster
// colour from the material); it restores whichever of the two were on.

#include <GL/gl.h>

namespace kalv {

class PlainTextState {
public:
    PlainTextState()
        : blend_(glIsEnabled(GL_BLEND) == GL_TRUE), lighting_(glIsEnabled(GL_LIGHTING) == GL_TRUE)
    {
        if (blend_)
            glDisable(GL_BLEND);
        if (lighting_)
            glDisable(GL_LIGHTING);
    }
    ~PlainTextState()
    {
        if (blend_)
            glEnable(GL_BLEND);
        if (lighting_)
            glEnable(GL_LIGHTING);
    }
    PlainTextState(const PlainTextState&) = delete;
    PlainTextState& operator=(const PlainTextState&) = delete;

private:
    bool blend_;
    bool lighting_;
};

}  // namespace kalv
