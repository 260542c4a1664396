#pragma once
// What the command line sets, carried out two ways that must agree: on the
// real window through the same handlers a user's clicks reach, and as a
// plain state for drawing without a window.

#include "CommandLine.h"
#include "Render.h"
#include "ViewState.h"

namespace kalv {

class TForm1;

struct StartState {
    ViewState view;
    FieldValues fields;
};

// The state the window reaches after ApplyToWindow, as values.
StartState StartStateFor(const CommandLineOptions& options);

// Chooses the example, fills the fields and sets the controls through the
// window's handlers, in the order a user would click them.
void ApplyToWindow(const CommandLineOptions& options, TForm1& form);

}  // namespace kalv
