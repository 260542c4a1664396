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
};

// The state the window reaches after ApplyToWindow, as values.
StartState StartStateFor(const CommandLineOptions& options);

}  // namespace kalv
