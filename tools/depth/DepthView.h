#pragma once
// The depth view: replaces the picture of the frame just drawn by its depth
// buffer. Written pixels are grey on a scale (near dark, far light): by
// default stretched between the nearest and the farthest depth written in
// this frame. Pixels that still hold the clear value get colours that are
// not grey: one where nothing arrived, and one for each reason the frame
// threw its fragments there away (when a rejection map is at hand). A legend
// in the bottom right corner, which no control group reaches, gives the
// scale and the colours.

#include "Render.h"
#include "RejectionMap.h"

#include <GL/gl.h>

#include <QImage>
#include <QLocale>

#include <cstdint>

namespace kalv {

// What the grey scale runs over.
enum class DepthScale {
    Frame,    // "an dieses Bild angepasst": the nearest to the farthest depth written
    Full,     // "0 bis 1": window depth 0 to 1 (near to far plane when linear)
    Objects,  // "nur Objekte": as Frame, without the scene text
};

struct DepthViewOptions {
    bool linear = false;  // grey by eye distance instead of stored depth
    DepthScale scale = DepthScale::Frame;
    bool operator==(const DepthViewOptions& o) const { return linear == o.linear && scale == o.scale; }
};

// The colour of pixels that still hold the clear value where nothing arrived.
inline constexpr QRgb kClearMarkerColour = qRgb(40, 150, 255);
// Where fragments arrived but none stored its depth, by why (RejectionMap).
inline constexpr QRgb kBehindClearColour = qRgb(230, 30, 90);
inline constexpr QRgb kNoDepthTestColour = qRgb(0, 170, 90);
inline constexpr QRgb kCulledColour = qRgb(255, 185, 0);

struct DepthRange {
    bool linear = false;
    DepthScale scale = DepthScale::Frame;
    bool anyWritten = false;
    bool depthTestSeen = true;  // some object met the depth test (else none could store a depth)
    bool rejections = false;    // the rejected pixels are coloured (a rejection map was at hand)
    double nearest = 0.0;   // the scale's ends: stored depth, or eye distance in scene units when linear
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

// The depth the scene text stores: all of it lies in the plane z = 0, 30
// units in front of the eye, and a bitmap's fragments take its raster
// position's depth. Probed with the current projection in a private 1 x 1
// framebuffer of the draw framebuffer's depth format.
std::uint32_t StoredTextDepth();

// What a picture is made of beside the depth values.
struct DepthPictureInputs {
    std::uint32_t storedClear = 0;
    std::uint32_t storedText = 0;          // for DepthScale::Objects
    const EyeDistance* linear = nullptr;   // grey by eye distance
    DepthScale scale = DepthScale::Frame;
    const RejectionMap* rejections = nullptr;  // of the same size, or nullptr
    bool depthTestOn = true;  // without rejections: the depth test was on for the last objects
};

// The picture of a depth buffer whose rows run from the bottom, as GL's do;
// the picture's run from the top (the legend not yet painted).
QImage DepthPicture(const std::uint32_t* depth, ClientSize client, const DepthPictureInputs& inputs, DepthRange& range);

// Paints the legend into the bottom right corner of the picture, or
// nothing when the picture cannot hold all of it. scale: device pixels per logical pixel.
void PaintDepthLegend(QImage& picture, const DepthRange& range, double scale, const QLocale& locale = QLocale());

class DepthCanvas;

// The whole view on the current context: reads the depth of the frame in the
// current draw framebuffer, draws the picture over it, and leaves every GL
// state as it was. clearDepth: the clear value the frame cleared with (read
// before the frame; examples change it while drawing). canvas: what the
// view keeps on the context from frame to frame while it stays on.
// rejections: the frame's rejection map, or nullptr while the picture moves
// (the legend says the colours come when it stands still). legendInPicture: painted
// into the picture (a headless picture), or left to the caller, who is
// handed the range it tells (the window's pane).
DepthRange ShowDepthView(ClientSize client, double clearDepth, const DepthViewOptions& options, DepthCanvas& canvas,
                         double scale = 1.0, const QLocale& locale = QLocale(),
                         const RejectionMap* rejections = nullptr, bool legendInPicture = true);
// The same for a single picture, keeping nothing.
DepthRange ShowDepthView(ClientSize client, double clearDepth, const DepthViewOptions& options, double scale = 1.0,
                         const QLocale& locale = QLocale(), const RejectionMap* rejections = nullptr);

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
