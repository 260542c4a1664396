#pragma once
// What the command line sets, as a plain state for drawing without a
// window; ApplyToWindow (StartOnWindow.h) carries out the same on the
// window, and the two must agree.

#include "CommandLine.h"
#include "Render.h"
#include "ViewState.h"

namespace kalv {

struct StartState {
    ViewState view;
    FieldValues fields;
    FrameEdits edits;  // the depth lab's: every frame's calls as edited
};

// The state the window reaches after ApplyToWindow, as values.
StartState StartStateFor(const CommandLineOptions& options);

// Whether two states show the same scene: the example, Value1-3, the
// motion chosen and whether it runs, the pose (the angle and the drag's
// turn), the projection, the axes and the depth lab's edits of the frame's
// calls. While a motion runs the angle is a
// moment, not a state, and the speed only says how soon the next one
// comes: neither counts then, nor the speed ever. What only changes how
// the scene is looked at (text size, language, the controls' place, full
// screen, the tools) is no part of it.
bool SameScene(const StartState& a, const StartState& b);

}  // namespace kalv
