#pragma once
// What the X server shows of the real main window, and where a world point
// of the frame lands in that picture.

#include "Headless.h"
#include "TForm1.h"

#include <QImage>
#include <QPoint>

namespace kalv::test {

// The whole client area as shown (drawing area and the controls over it),
// grabbed from the server: one pixel per device pixel.
QImage Presented(const TForm1& form);

Rgb At(const QImage& image, QPoint p);

// Where world point (x, y, z) appears in Presented(form), through the
// projection and camera of the window's frame. Makes the window's context
// current.
QPoint OnScreen(TForm1& form, double x, double y, double z);

}  // namespace kalv::test
