#pragma once
// The one way between the pointer and the picture's pixels. The drawing
// surface reports the pointer in its logical pixels; the picture counts
// device pixels from its own top left corner (as --history names a pixel);
// marks over the picture (the crosshair, a lesson's ring) are widgets
// whose parent may hold the drawing area anywhere (the control strip beside
// it, the panes). Every probe, readout, crosshair, ring and drag goes
// through these, in every placement of the controls and at every scale.

#include "Render.h"

#include <QPoint>
#include <QPointF>
#include <QWidget>

#include <cmath>

namespace kalv {

// The picture's device pixel under a point of the surface (its logical
// pixels): on a scaled screen the fraction tells which of the pixels a
// logical pixel covers.
inline QPoint PicturePixelAt(QPointF surfacePoint, double ratio)
{
    return QPoint(static_cast<int>(std::floor(surfacePoint.x() * ratio)),
                  static_cast<int>(std::floor(surfacePoint.y() * ratio)));
}

// The middle of a device pixel, in the surface's logical pixels.
inline QPointF SurfacePointOf(QPoint pixel, double ratio)
{
    return QPointF((pixel.x() + 0.5) / ratio, (pixel.y() + 0.5) / ratio);
}

// The surface's logical pixel holding a device pixel of the picture.
inline QPoint LogicalPixelOf(QPoint pixel, double ratio)
{
    return QPoint(static_cast<int>(std::floor(pixel.x() / ratio)), static_cast<int>(std::floor(pixel.y() / ratio)));
}

// Where a point of the surface (its logical pixels) lies on `on`: a widget
// of the same window as `area`, the widget the surface fills.
inline QPoint SurfacePointOn(const QWidget& area, const QWidget& on, QPoint surfacePoint)
{
    const QWidget* window = area.window();
    return on.mapFrom(window, area.mapTo(window, surfacePoint));
}

// Where the picture's device pixel lies on `on` (the logical pixel holding it).
inline QPoint PicturePixelOn(const QWidget& area, const QWidget& on, QPoint pixel, double ratio)
{
    return SurfacePointOn(area, on, LogicalPixelOf(pixel, ratio));
}

// The pixel of picture `to` showing the scene point that `pixel` shows in
// picture `from` (device pixels from the top left): the middles meet, the
// scale is the ratio of the two views (FrameExtent), whatever their
// proportions and the panes beside them.
inline QPoint SameScenePixel(QPoint pixel, ClientSize from, ClientSize to, bool perspective)
{
    const ViewExtent a = FrameExtent(perspective, from);
    const ViewExtent b = FrameExtent(perspective, to);
    const double x = ((pixel.x() + 0.5) / from.width * 2.0 - 1.0) * a.halfWidth / b.halfWidth;
    const double y = ((pixel.y() + 0.5) / from.height * 2.0 - 1.0) * a.halfHeight / b.halfHeight;
    return QPoint(static_cast<int>(std::floor((x + 1.0) / 2.0 * to.width)),
                  static_cast<int>(std::floor((y + 1.0) / 2.0 * to.height)));
}

// Both pictures keep the same full view: only a pane beside changed.
inline bool SameFullView(ClientSize a, ClientSize b)
{
    const auto full = [](ClientSize c) {
        return c.fullWidth > 0 ? QPoint(c.fullWidth, c.fullHeight) : QPoint(c.width, c.height);
    };
    return full(a) == full(b);
}

}  // namespace kalv
