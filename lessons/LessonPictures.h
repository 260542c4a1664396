#pragma once
// A lesson's pictures drawn without a window, through the frame code the
// window uses: each page as the window shows it after the pages before, a
// question's candidates, and which object wins a question's pixel. Each
// picture starts from a fresh context, as the program does, so that the GL
// state the pages hand on is the one the lesson's order gives.

#include "Lesson.h"
#include "PixelHistory.h"
#include "Render.h"

#include <QImage>
#include <QString>

#include <vector>

namespace kalv {

class HeadlessTarget;

// Leaves in target the GL state the states of the pages before `page`
// leave, each drawn until its picture stands still: what the page's frame
// starts from. Only the pages whose writes still stand are drawn
// (CarriedState.h), one frame each, which leaves the same; returns the
// number of frames drawn.
int DrawPagesBefore(HeadlessTarget& target, const Lesson& lesson, int page);

// The picture of page `page` after the state the pages before it leave
// (drawn as DrawPagesBefore does), as a learner walking through the lesson
// sees it.
QImage PagePicture(const Lesson& lesson, int page, ClientSize size);

// The candidate `choice` of the picture question on page `page`: drawn
// after the pages before that page, or after its own `after` states.
QImage ChoicePicture(const Lesson& lesson, int page, int choice, ClientSize size);

// The candidates of the picture question on page `page` as the lesson panel
// shows them beside the question: each drawn as large as the lesson's
// pictures (the scene's texts have a fixed pixel size, so a smaller drawing
// would crop them) and made smaller smoothly.
std::vector<QImage> ChoiceThumbnails(const Lesson& lesson, int page);

// For the pixel question on page `page`: the history of its pixel in the
// page's picture, drawn at the size of the frame the pixel is counted in.
PixelHistory PagePixelHistory(const Lesson& lesson, int page);

// For the pixel question on page `page`: the name of the object whose
// fragment is written last at its pixel in the page's picture (drawn at the
// size of the frame the pixel is counted in), or
// kNoObject where only the clear is left.
QString PixelWinner(const Lesson& lesson, int page);

}  // namespace kalv
