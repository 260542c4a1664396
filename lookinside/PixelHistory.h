#pragma once
// The history of one pixel of a frame, in drawing order: the clear, then
// every drawn object that covers the pixel, per facing, with its fragment's
// window depth, the depth stored before it and what happened to it, then
// the final colour and depth. Plain data, so code can print it as well as a
// panel can show it.

#include "Render.h"
#include "ViewState.h"

#include <string>
#include <vector>

namespace kalv {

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

struct FragmentStep {
    std::string object;    // UTF-8 name, as the scene calls it ("Kegel", "Text")
    Facing facing = Facing::Front;
    int fragments = 0;     // how many fragments of this facing the pixel got (a torus can give two)
    double depth = 0.0;    // window depth of the nearest of them
    double storedBefore = 0.0;  // depth at the pixel before the object was drawn
    double comparedWith = 0.0;  // what the depth test compared against (when it failed)
    bool depthTest = false;     // the depth test was on (if off, nothing is stored)
    GLenum depthFunc = GL_LESS;
    Outcome outcome = Outcome::Written;
};

struct PixelHistory {
    bool valid = false;  // false for an empty client area or a pixel outside it
    int x = 0, y = 0;    // GL window coordinates, origin bottom left
    ColourRgba clearColour;
    double clearDepth = 1.0;  // as the clear stored it
    std::vector<FragmentStep> steps;
    ColourRgba finalColour;
    double finalDepth = 1.0;
};

// Takes the history of pixel (x, y) of the frame that DrawFrame draws from
// the current context's state with these inputs - the very frame a window
// or target shows next. The frame is replayed into a private framebuffer
// with a 1 x 1 scissor; every GL state is left as it was, so the frame that
// follows is drawn exactly as without the history.
PixelHistory TakePixelHistory(const ViewState& state, const FieldValues& fields, ClientSize client,
                              const FontBases& fonts, int x, int y);

// The same for a headless target (made current first).
PixelHistory TakePixelHistory(HeadlessTarget& target, const ViewState& state, const FieldValues& fields, int x,
                              int y);

}  // namespace kalv
