#pragma once
// The depth view: replaces the picture of the frame just drawn by its depth
// buffer. Written pixels are grey, stretched between the nearest and the
// farthest depth written in this frame (near dark, far light); pixels that
// still hold the clear value get one colour that is not grey. A legend in
// the bottom right corner, which no control group reaches, gives the range.

#include "Render.h"

#include <GL/gl.h>

#include <QImage>
#include <QLocale>

#include <cstdint>

namespace kalv {

struct DepthViewOptions {
    bool linear = false;  // grey by eye distance instead of stored depth
    bool operator==(const DepthViewOptions& o) const { return linear == o.linear; }
};

// The colour of pixels that still hold the clear value.
inline constexpr QRgb kClearMarkerColour = qRgb(40, 150, 255);

struct DepthRange {
    bool linear = false;
    bool anyWritten = false;
    double nearest = 0.0;   // stored depth, or eye distance in scene units when linear
    double farthest = 0.0;
    double clear = 1.0;     // the clear value in the same unit
};

// The depth buffer of the current read framebuffer as GL stores it, rows
// from the bottom, GL_UNSIGNED_INT scaling (0 .. 2^32 - 1), into room for
// client.width * client.height values.
void ReadDepthBuffer(ClientSize client, std::uint32_t* into);

// The value a clear to `clearDepth` leaves in the current draw framebuffer's
// depth buffer, read back the same way (cleared in a private 1 x 1
// framebuffer with a depth buffer of the same bits).
std::uint32_t StoredClearValue(double clearDepth);

// What the projection and depth range on the context make of a stored
// depth: the eye distance along the view axis, perspective or parallel.
class EyeDistance {
public:
    EyeDistance();  // reads GL_PROJECTION_MATRIX and GL_DEPTH_RANGE
    EyeDistance(const double projection[16], double rangeNear, double rangeFar);
    // Inline, so that the depth view's per-pixel loop vectorises it.
    double operator()(double windowDepth) const
    {
        // Window depth -> normalised device z -> eye z, inverting
        // z_ndc = (m10 z + m14) / (m11 z + m15); both projections have that form
        // (perspective: m11 = -1, m15 = 0; parallel: m11 = 0, m15 = 1).
        const double ndc = (2.0 * windowDepth - (far_ + near_)) / (far_ - near_);
        const double eyeZ = (m14_ - ndc * m15_) / (ndc * m11_ - m10_);
        return -eyeZ;  // the eye looks down -z
    }
    // The same from a stored depth (GL_UNSIGNED_INT scaling) in one
    // division: the steps above folded into (a d + b) / (c d + e). The depth
    // view's per-pixel loop divides two million times a frame.
    double OfStored(double stored) const { return (a_ * stored + b_) / (c_ * stored + e_); }

private:
    double m10_, m11_, m14_, m15_;
    double near_, far_;
    double a_, b_, c_, e_;
};

// The grey picture of a depth buffer whose rows run from the bottom, as
// GL's do; the picture's run from the top (the legend not yet painted).
QImage DepthPicture(const std::uint32_t* depth, ClientSize client, std::uint32_t storedClear,
                    const EyeDistance* linear, DepthRange& range);

// Paints the legend into the bottom right corner of the picture, or
// nothing when the picture cannot hold all of it. scale: device pixels per logical pixel.
void PaintDepthLegend(QImage& picture, const DepthRange& range, double scale, const QLocale& locale = QLocale());

class DepthCanvas;

// The whole view on the current context: reads the depth of the frame in the
// current draw framebuffer, draws the picture over it, and leaves every GL
// state as it was. clearDepth: the clear value the frame cleared with (read
// before the frame; examples change it while drawing). canvas: what the
// view keeps on the context from frame to frame while it stays on.
DepthRange ShowDepthView(ClientSize client, double clearDepth, const DepthViewOptions& options, DepthCanvas& canvas,
                         double scale = 1.0, const QLocale& locale = QLocale());
// The same for a single picture, keeping nothing.
DepthRange ShowDepthView(ClientSize client, double clearDepth, const DepthViewOptions& options, double scale = 1.0,
                         const QLocale& locale = QLocale());

// While the view is on, nobody sees the frame's colours: the frame may draw
// with colour writes off, which leaves its depth exactly as it was and saves
// llvmpipe the colour clear and every colour write of a frame whose picture
// the view replaces anyway. Pause before the frame, resume with what the
// pause returned before the view (or anything else) reads or draws.
struct ColourWrites {
    GLboolean mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
};
ColourWrites PauseColourWrites();
void ResumeColourWrites(const ColourWrites& before);

// The clear depth the next clear will use.
double CurrentClearDepth();

}  // namespace kalv
