#pragma once
// The object a frame step drew, marked in the picture: a ring two pixels
// wide just outside the pixels it wrote, so a learner sees what the step
// changed without the ring covering any of it.

#include "Render.h"
#include "ViewState.h"

#include <vector>

namespace kalv {

class FrameRecording;

// Which pixels step `step` writes when the frame is drawn up to it (1: it
// wrote there), row by row from the bottom as GL counts them. Drawn into a
// private framebuffer from the current context's state; every GL state is
// left as it was. Step 0, the clear, writes every pixel.
std::vector<unsigned char> StepFootprint(int step, const ViewState& state, const FieldValues& fields,
                                         ClientSize client, const FontBases& fonts,
                                         const FrameRecording* recording = nullptr);

// The ring around a footprint: 1 for the inner pixel row just outside it,
// 2 for the outer one, 0 elsewhere (inside the footprint too).
std::vector<unsigned char> FootprintRing(const std::vector<unsigned char>& footprint, ClientSize client);

// Draws the ring around step `step`'s footprint over the current draw
// framebuffer's colour (nothing for the clear, which changes every pixel).
// Every GL state is left as it was.
void MarkStep(int step, const ViewState& state, const FieldValues& fields, ClientSize client,
              const FontBases& fonts, const FrameRecording* recording = nullptr);

}  // namespace kalv
