#pragma once
// The z-fighting scene's overlap in a picture: the pixels inside both
// quads' pictures (the rectangle within the corners of a square a little
// smaller than the quads, tilted as they are), counted by colour.

#include "Render.h"
#include "Scenes.h"

#include <GL/gl.h>

#include <QImage>

#include <algorithm>

namespace kalv::test {

struct ZFightOverlap {
    int width = 0, height = 0;  // the rectangle's, in pixels
    int red = 0, blue = 0, total = 0;
};

// size: the frame's; project(x, y, z, turn): the pixel of a scene point as
// the frame projects it, from the bottom left (test::Project of a target or
// a client).
template <typename Projection>
ZFightOverlap CountZFightOverlap(const QImage& picture, ClientSize size, Projection project)
{
    const double h = kZFightHalfSide * 0.9;
    auto tilted = [] { glRotated(kZFightTilt, 0.0, 1.0, 0.0); };
    int x0 = 0, x1 = size.width, y0 = 0, y1 = size.height;
    for (double sx : {-h, h})
        for (double sy : {-h, h}) {
            const auto p = project(sx, sy, 0.0, tilted);
            (sx < 0 ? x0 : x1) = sx < 0 ? std::max(x0, p.x) : std::min(x1, p.x);
            (sy < 0 ? y0 : y1) = sy < 0 ? std::max(y0, p.y) : std::min(y1, p.y);
        }
    ZFightOverlap o;
    o.width = x1 - x0;
    o.height = y1 - y0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const QRgb p = picture.pixel(x, size.height - 1 - y);
            o.red += qRed(p) > 200 && qBlue(p) < 150 ? 1 : 0;
            o.blue += qBlue(p) > 200 && qRed(p) < 150 ? 1 : 0;
            ++o.total;
        }
    return o;
}

}  // namespace kalv::test
