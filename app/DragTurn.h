#pragma once
// Dragging in the drawing area turns the objects like a trackball: the
// arithmetic, free of widgets so it can be checked directly.

namespace kalv {

// Composes onto `turn` (a unit quaternion w, x, y, z in eye coordinates) the
// turn a drag of (dx, dy) logical pixels gives, y pointing down the screen,
// on a drawing area `height` logical pixels high: horizontal movement turns
// about the screen's vertical, vertical movement about its horizontal, so
// that the front of an object the examples' size follows the pointer.
void TurnByDrag(float turn[4], double dx, double dy, double height);

// Back to "never dragged".
void ResetTurn(float turn[4]);

}  // namespace kalv
