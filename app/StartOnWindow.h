#pragma once
// What the command line sets, carried out on the real window through the
// same handlers a user's clicks reach; StartStateFor (StartState.h) is the
// same as plain values, and the two must agree.

#include "StartState.h"

namespace kalv {

class TForm1;

// Chooses the example, fills the fields and sets the controls through the
// window's handlers, in the order a user would click them; then the lesson's
// options (ApplyLessonOptions).
void ApplyToWindow(const CommandLineOptions& options, TForm1& form);

// Text size, hidden controls, tools and the probed pixel, through the same
// items the context menu offers; nothing of it is remembered.
void ApplyLessonOptions(const CommandLineOptions& options, TForm1& form);

// A lesson page's state on the window as a fresh start with those options
// would show it: what the options leave out is set to its start value.
void ApplyPageState(const CommandLineOptions& options, TForm1& form);

// What needs the window shown first: full screen.
void ApplyToShownWindow(const CommandLineOptions& options, TForm1& form);

}  // namespace kalv
