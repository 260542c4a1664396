#pragma once
// How tall the ink of drawn text is: rows of a picture that hold ink, and
// the height of a capital H drawn from a glyph block.

#include "Headless.h"

#include <GL/gl.h>

#include <QImage>
#include <QRect>

#include <functional>

namespace kalv::test {

// Rows of `image` inside `region` (clipped to the image) that hold at least
// one pixel for which `ink` holds.
int InkRows(const QImage& image, const QRect& region, const std::function<bool(const Rgb&)>& ink);

// Draws a black capital H from the block at `listBase` on white, near the
// bottom-left corner of the current draw buffer, and returns the number of
// pixel rows its ink covers (read from the current read buffer). Needs a
// context current and a viewport of at least 64 x 64; leaves the GL state as
// it found it but overwrites that corner of the buffer.
int CapitalHHeight(GLuint listBase);

}  // namespace kalv::test
