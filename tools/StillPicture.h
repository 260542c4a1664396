#pragma once
// Whether a timer tick must draw, or whether the picture on screen is
// already the one it would draw. Most of a lesson the scene stands still,
// and redrawing an unchanged picture ten times a second only costs CPU.
//
// Why two drawn frames with the same inputs are enough. A frame's picture
// is a function of its inputs and of the GL state the frame before left
// (the buffers are cleared in full). The examples carry some state on:
//   - the clear depth (6.2, 6.3 and 6.4 set it; it acts at the next clear);
//   - the depth test, which the title and the axes meet before the example
//     sets it (6.2 leaves it off, 6.1 by Value1, 6.3 to 6.5 on);
//   - culling and the cull-face mode (6.5 leaves culling on for 6.1-6.3);
//   - the material terms an example does not set itself (the back
//     specular and shininess of 6.2 and 6.3, the church's specular).
// Every state a frame writes, it writes with a value that depends on its
// own inputs alone: nothing is toggled or stepped from its old value, and
// what the text and axes change they restore. Every other state it leaves
// as it found it. So the state after one frame with inputs I is the same
// whatever came before, except for states no frame with I writes - and
// those a second frame with I does not write either. The second frame
// therefore starts from the state it leaves behind: it is the fixed point,
// and any later frame with I draws its very picture. One frame is not
// enough: the first frame after a change of 6.3's Value1 still clears to
// the old depth.
// A tool added to the frame must keep this true: it may not leave GL state
// behind for the next frame.

#include "FrameCalls.h"
#include "Render.h"
#include "ViewState.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kalv {

// What the tools beside the scene add to the picture. A tool that changes
// what the frame draws gives itself a name here (one line, before Count)
// and sets its value in Tool::AddInputs when the frame loop gathers the
// frame's inputs; every value starts at 0, the tool's "off".
enum class ToolInput : std::size_t {
    TextPercent,  // "Textgröße": the glyph lists' size
    DepthView,     // "Tiefenpuffer anzeigen"
    LinearDepth,   // "Tiefe linear anzeigen"
    DepthScale,    // "Grauskala der Tiefe"
    ProbePending,  // a pixel history waits for the next frame
    Language,      // "Sprache": the scene texts and their decimal separator
    FrameStep,     // "Schritt für Schritt": the step shown, plus one
    Compare,       // "Vergleichen": the layout shown beside B, plus one
    CompareKept,   // which B is kept (a serial)
    CompareDivider,  // the wipe's divider, in device pixels
    DepthBits,     // the depth lab's depth buffer drawn into: its bits; 0 the window's own
    Count
};

struct ToolView {
    std::array<std::int64_t, static_cast<std::size_t>(ToolInput::Count)> values{};

    std::int64_t& operator[](ToolInput input) { return values[static_cast<std::size_t>(input)]; }
    std::int64_t operator[](ToolInput input) const { return values[static_cast<std::size_t>(input)]; }
    bool operator==(const ToolView& other) const { return values == other.values; }
};

// Everything a frame reads.
struct FrameInputs {
    // The view state as the frame sees it: the integer fields already copied
    // in (Speed, Value1..Value3), the rotation angle of this tick included.
    ViewState view;
    ClientSize client;               // device pixels; empty draws nothing
    double devicePixelRatio = 1.0;   // the glyphs are built for it
    ToolView tools;
    // The edits of the frame's calls every frame and every tool's replay
    // draws with: the scene's own (pageEdits), overlaid by the learner's
    // (the "GL-Aufrufe" pane's, Tool::AddEdits).
    FrameEdits edits;
    // A lesson page's edits: part of its scene, so what they set carries on
    // to the frames after as the page's own calls would leave it; only the
    // learner's are ever undone.
    FrameEdits pageEdits;
};

FrameInputs GatherFrameInputs(const ViewState& state, const FieldValues& fields, ClientSize client,
                              double devicePixelRatio, const ToolView& tools = {});

// Floats compared by their bits: the same bits draw the same picture, and
// an angle that can no longer grow (2^24, infinity, NaN) counts as still.
bool SameFrameInputs(const FrameInputs& a, const FrameInputs& b);

enum class FrameCause {
    Tick,     // the timer: draw only if the picture could differ
    Repaint,  // exposed or asked to repaint: always draw
};

class StillPicture {
public:
    bool MustDraw(const FrameInputs& inputs, FrameCause cause) const;
    // After a frame was drawn and presented (not after one that drew
    // nothing, such as a minimised window's: it changed no GL state).
    void Presented(const FrameInputs& inputs);
    // How many presented frames in a row had these inputs, up to 2 (0: new ones).
    int FramesWith(const FrameInputs& inputs) const;

private:
    FrameInputs last_;
    int framesWithLast_ = 0;  // consecutive presented frames with last_, up to 2
};

}  // namespace kalv
