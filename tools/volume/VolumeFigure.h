#pragma once
// The view volume from the side, as one picture: at the top the whole
// volume from the eye to the far plane (the inset), below it the part
// around the objects (the side view proper, equal units both ways), and
// under that the depth curve - window depth against the depth before the
// eye - on the side view's depth axis, with the whole curve in a corner. The plane
// where window depth equals the clear value is drawn and labelled in all
// three, and the parts of objects beyond it are hatched.

#include "PixelHistory.h"
#include "SideView.h"

#include <QImage>
#include <QPainter>
#include <QLocale>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace kalv {

class FrameRecording;

struct VolumeFigure {
    QImage image;
    SideViewPicture side;
    double clearDepth = 1.0;
    double cutDepth = 100.0;  // where window depth equals the clear value
    bool perspective = true;
    // The planes of the projection the frame loads (its matrix read back).
    double zNear = 1.0, zFar = 100.0;
    QRect insetArea;  // the whole volume: depth 0 .. InsetDistance() across
    QRect sideArea;   // side.window across and up
    QRect curveArea;  // side.window across, curveLow .. curveHigh up
    double curveLow = 0.0, curveHigh = 1.0;
    int depthBits = 24;  // of the frame's depth buffer: the curve's ticks are its stored values
    std::vector<double> ticks;  // eye depths of the stored values the curve marks
    ClientSize client;  // of the frame drawn from the side
    bool ray = false;   // a pixel's ray is drawn: the history's pixel
    int rayRow = 0;     // its row, GL window coordinates (from the bottom)
    std::vector<FragmentStep> fragments;  // of the ray's pixel, dots on the ray and the curve
    QString title;      // in the top row, right-aligned
    QLocale locale;     // of its numbers

    double InsetDistance() const;
};

// The colour of the plane where window depth equals the clear value.
inline constexpr QRgb kCutPlaneColour = qRgb(170, 0, 60);
inline constexpr double kInsetDistance = 105.0;  // the inset's depth axis with the frame's far plane at 100

inline double VolumeFigure::InsetDistance() const
{
    return zFar * 1.05 > kInsetDistance ? zFar * 1.05 : kInsetDistance;
}

inline constexpr QRgb kRayColour = qRgb(0, 60, 160);
// The ray of the pixel under the pointer, drawn over a figure shown.
inline constexpr QRgb kPointerRayColour = qRgb(255, 120, 0);

// Paints the whole figure (what `image` holds) with `painter`, whatever it
// paints on: the picture, an SVG or a PDF page of figure.image.size(). Its
// words are text; only the objects drawn from the side are pixels. Every
// clip is also kept in the coordinates drawn, for targets without clipping.
void PaintVolumeFigure(QPainter& painter, const VolumeFigure& figure);

// The height in eye space at which the ray through the centre of pixel row
// `row` (GL window coordinates) lies at a depth before the eye.
double RayHeight(double eyeDepth, int row, bool perspective, ClientSize client);

// Paints the ray through the centre of pixel row `row` (GL window
// coordinates) of the figure's frame over the figure's inset and side view,
// in kPointerRayColour.
void PaintPointerRay(QPainter& painter, const VolumeFigure& figure, int row);

// In the figure's top row, before its title (shortened where the row is
// too short for both): the figure follows the moving picture at a lower rate.
void PaintMotionNote(QPainter& painter, const VolumeFigure& figure);

// The near and far planes of the projection a frame of `client` loads:
// its own projection code through the edits `fonts` carries (none: the
// examples' 1 and 100), the matrix GL makes of it read back. With the
// context current; every GL state is left as it was.
void FrameProjectionPlanes(bool perspective, ClientSize client, const FontBases* fonts, double& zNear, double& zFar);

// "Löschwert 0,9760 ↔ Tiefe 29,6 vor dem Auge"
QString CutLabel(double clearDepth, double cutDepth, const QLocale& locale = QLocale());

// The figure for the frame DrawFrame draws next from the current context's
// state with these inputs (its clear value that context's current one).
// history: a pixel's history of that frame, or nullptr: its ray is drawn
// from the side and its fragments become dots on the ray and on the curve.
// before: the figure shown until now, or nullptr; where the objects stay
// in its window, they are drawn from the side only once. Every GL state is
// left as it was. With a recording of this frame its objects are replayed
// from it.
VolumeFigure DrawVolumeFigure(const ViewState& state, const FieldValues& fields, ClientSize client,
                              const FontBases& fonts, QSize size, const PixelHistory* history = nullptr,
                              const QLocale& locale = QLocale(), const VolumeFigure* before = nullptr,
                              const FrameRecording* recording = nullptr);

// The same from the frame's objects already caught (text: the frame drew
// scene text), drawn with this projection (its planes the frame's own,
// unedited) into a drawing area of `client`.
VolumeFigure DrawVolumeFigure(const std::vector<SideViewObject>& objects, bool text, bool perspective,
                              ClientSize client, QSize size, const PixelHistory* history = nullptr,
                              const QLocale& locale = QLocale(), const VolumeFigure* before = nullptr);

}  // namespace kalv
