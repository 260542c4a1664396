#pragma once
// The history of one pixel of a frame, in the order GL processed it: the
// clear, then every fragment that reached the pixel - object after object,
// and within an object in primitive order - with its window depth, the depth
// stored right before it, the depth test in force and what happened to it,
// then the final colour and depth. Plain data, so code can print it as well
// as a panel can show it.

#include "FrameSteps.h"
#include "Render.h"
#include "ViewState.h"

#include <string>
#include <vector>

namespace kalv {

class FrameRecording;
class HeadlessTarget;

enum class Facing {
    Front,
    Back,
    None,  // bitmaps (text) and lines have no facing and are never culled
};

enum class Outcome {
    Written,       // passed culling and the depth test (or no depth test ran)
    DepthFailed,   // the depth test rejected it
    Culled,        // face culling removed it
};

struct ColourRgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ColourRgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// One fragment at the pixel.
struct FragmentStep {
    int order = 0;         // 1, 2, ... in GL's processing order over the whole frame
    int frameStep = 0;     // the drawn object it belongs to, counted as FrameSteps counts them
    std::string object;    // UTF-8 name, as the scene calls it ("Kegel", "Text")
    Facing facing = Facing::Front;
    double depth = 0.0;         // its window depth
    double storedBefore = 0.0;  // the depth stored at the pixel right before this fragment
    bool depthTest = false;     // the depth test was on (if off, nothing is stored)
    GLenum depthFunc = GL_LESS;
    Outcome outcome = Outcome::Written;
    ColourRgba colour;          // the colour it carries; what it wrote when written
};

struct PixelHistory {
    bool valid = false;  // false for an empty client area or a pixel outside it
    int x = 0, y = 0;    // GL window coordinates, origin bottom left
    int frameHeight = 0; // of the frame, to name the pixel from the top as pictures count
    ColourRgba clearColour;
    double clearDepth = 1.0;  // as the clear stored it
    std::vector<FragmentStep> steps;
    ColourRgba finalColour;
    double finalDepth = 1.0;
    int depthBits = 24;  // of the frame's depth buffer: the integers its depths are stored as
};

// Takes the history of pixel (x, y) of the frame that DrawFrame draws from
// the current context's state with these inputs - the very frame a window
// or target shows next - up to frame step `lastStep` (kWholeFrame: all of
// it). The frame is replayed into a private framebuffer with a 1 x 1
// scissor and a depth buffer that stores and compares depths as the
// current draw framebuffer's does (16 bits: their integers held in floats,
// and the depths told are the 16-bit ones); every GL state is left as it
// was, so the frame that follows is drawn exactly as without the history.
// With a recording of this frame the objects are replayed from it.
PixelHistory TakePixelHistory(const ViewState& state, const FieldValues& fields, ClientSize client,
                              const FontBases& fonts, int x, int y, int lastStep = kWholeFrame,
                              const FrameRecording* recording = nullptr);

// The same for a headless target (made current first).
PixelHistory TakePixelHistory(HeadlessTarget& target, const ViewState& state, const FieldValues& fields, int x,
                              int y, int lastStep = kWholeFrame);

}  // namespace kalv
