#pragma once
// A lesson's pictures drawn without a window, through the frame code the
// window uses: each step as the window shows it after the steps before, a
// question's candidates, and which object wins a question's pixel. Each
// picture starts from a fresh context, as the program does, so that the GL
// state the steps hand on is the one the lesson's order gives.

#include "Lesson.h"
#include "PixelHistory.h"
#include "Render.h"

#include <QImage>
#include <QString>

#include <vector>

namespace kalv {

class HeadlessTarget;

// Leaves in target the GL state the states of the steps before `step`
// leave, each drawn until its picture stands still: what the step's frame
// starts from. Only the steps whose writes still stand are drawn
// (CarriedState.h), one frame each, which leaves the same; returns the
// number of frames drawn.
int DrawStepsBefore(HeadlessTarget& target, const Lesson& lesson, int step);

// The picture of step `step` after the state the steps before it leave
// (drawn as DrawStepsBefore does), as a learner walking through the lesson
// sees it.
QImage StepPicture(const Lesson& lesson, int step, ClientSize size);

// The candidate `choice` of the picture question on step `step`: drawn
// after the steps before that step, or after its own `after` states.
QImage ChoicePicture(const Lesson& lesson, int step, int choice, ClientSize size);

// The candidates of the picture question on step `step` as the lesson panel
// shows them beside the question: each drawn as large as the lesson's
// pictures (the scene's texts have a fixed pixel size, so a smaller drawing
// would crop them) and made smaller smoothly.
std::vector<QImage> ChoiceThumbnails(const Lesson& lesson, int step);

// For the pixel question on step `step`: the history of its pixel in the
// step's picture, drawn at the size of the frame the pixel is counted in.
PixelHistory StepPixelHistory(const Lesson& lesson, int step);

// For the pixel question on step `step`: the name of the object whose
// fragment is written last at its pixel in the step's picture (drawn at the
// size of the frame the pixel is counted in), or
// kNoObject where only the clear is left.
QString PixelWinner(const Lesson& lesson, int step);

}  // namespace kalv
