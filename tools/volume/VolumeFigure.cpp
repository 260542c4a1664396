/*
 * Builds a picture of a view volume seen from the side: an inset of the whole volume, a side view
 * around the objects, and the curve of window depth. LayOut reads the projection planes and the
 * clear value through the current GL context and places the three panels. DrawSideView then draws
 * the objects for the side area, and Paint derives the curve's range, ticks and ray from the
 * window it returned. PaintVolumeFigure takes its input from the figure so filled in, so it can
 * repaint it on another painter. PaintPointerRay and PaintMotionNote draw over a figure already
 * painted.
 */
#include "VolumeFigure.h"

#include "Decimal.h"
#include "DepthPrecision.h"
#include "DepthView.h"
#include "GLStateReadout.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kalv {
namespace {

// The size is in pixels, so the text keeps its proportion to the pixel distances used throughout
// the layout. LayOut measures the headings with the default size, which PaintVolumeFigure also
// sets before it paints the panels.
QFont FigureFont(int pixels = 13)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

QRect TitleRow(const VolumeFigure& f)
{
    return QRect(f.insetArea.left(), 4, f.insetArea.width(), 20);
}

// A linear map of a number range onto a pixel range.
struct Axis {
    double from, to;
    double pixelFrom, pixelTo;
    double operator()(double v) const { return pixelFrom + (v - from) / (to - from) * (pixelTo - pixelFrom); }
};

// Half the height of the volume at a depth before the eye.
double HalfHeight(double distance, bool perspective, ClientSize client)
{
    // In perspective this is the half height at distance 1, and it grows in proportion to the
    // distance; in a parallel projection it is the same at every depth.
    const double half = FrameExtent(perspective, client).halfHeight;
    return perspective ? distance * half : half;
}

// The part of a line inside `clip` (Liang-Barsky), or nothing: the
// figure's vector targets do not clip, so what would leave a panel is cut
// off in the coordinates themselves.
std::optional<QLineF> ClippedLine(const QLineF& line, const QRectF& clip)
{
    double t0 = 0.0, t1 = 1.0;
    const double dx = line.dx(), dy = line.dy();
    // One entry for each edge: left, right, top, bottom. A negative p means the line enters
    // through that edge and raises t0, a positive one that it leaves and lowers t1. A line from x
    // = -10 to 10 against a left edge at 0 has p = -20 and q = -10, so t0 becomes 0.5 and the part
    // starts at x = 0.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - clip.left(), clip.right() - line.x1(), line.y1() - clip.top(),
                         clip.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: there is no crossing to compute, and the line lies either wholly
        // outside the edge or is not limited by it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return QLineF(line.pointAt(t0), line.pointAt(t1));
}

void DrawLineIn(QPainter& p, const QRectF& clip, QPointF from, QPointF to)
{
    if (const std::optional<QLineF> part = ClippedLine(QLineF(from, to), clip))
        p.drawLine(*part);
}

// The panel a clip rectangle of QPainter covers, pixel edges included.
QRectF ClipOf(const QRect& panel)
{
    // Built from width and height because QRect::right() and bottom() name the last pixel, one
    // short of the edge.
    return QRectF(panel.left(), panel.top(), panel.width(), panel.height());
}

QColor Of(QRgb rgb, int alpha = 255)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlpha(alpha);
    return c;
}

void PaintVolumeOutline(QPainter& p, const QRectF& clip, const Axis& x, const Axis& y, const VolumeFigure& f,
                        ClientSize client)
{
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    const double n = f.zNear, d = f.zFar;
    const double nearH = HalfHeight(n, f.perspective, client), farH = HalfHeight(d, f.perspective, client);
    // The half height is proportional to the depth, so a straight line from the eye to the far
    // plane's corner also passes through the near plane's corner. In a parallel projection the
    // edges start at the near plane instead.
    if (f.perspective) {
        DrawLineIn(p, clip, QPointF(x(0.0), y(0.0)), QPointF(x(d), y(farH)));
        DrawLineIn(p, clip, QPointF(x(0.0), y(0.0)), QPointF(x(d), y(-farH)));
    } else {
        DrawLineIn(p, clip, QPointF(x(n), y(nearH)), QPointF(x(d), y(farH)));
        DrawLineIn(p, clip, QPointF(x(n), y(-nearH)), QPointF(x(d), y(-farH)));
    }
    p.setPen(QPen(QColor(0, 90, 200), 2.0));
    DrawLineIn(p, clip, QPointF(x(n), y(nearH)), QPointF(x(n), y(-nearH)));
    DrawLineIn(p, clip, QPointF(x(d), y(farH)), QPointF(x(d), y(-farH)));
}

// Ten units between the inset's ticks, more where the far plane lies farther.
double InsetTickStep(double distance)
{
    // A distance of 105 keeps the step 10, since 10.5 steps are not more than 12; at 1050 the step
    // becomes 100.
    double step = 10.0;
    while (distance / step > 12.0)
        step *= 10.0;
    return step;
}

void PaintCutLine(QPainter& p, const QRectF& clip, double atX, double top, double bottom)
{
    p.setPen(QPen(Of(kCutPlaneColour), 2.0));
    DrawLineIn(p, clip, QPointF(atX, top), QPointF(atX, bottom));
}

void PaintDistanceTicks(QPainter& p, const Axis& x, double baseline, double step)
{
    p.setPen(QColor(0, 0, 0));
    p.drawLine(QPointF(x.pixelFrom, baseline), QPointF(x.pixelTo, baseline));
    // The first multiple of the step inside the axis: from 23.4 with step 5 it is 25. The small
    // tolerance in the loop keeps a tick at the very end when the repeated addition has rounded
    // slightly past it.
    const double first = std::ceil(x.from / step) * step;
    for (double d = first; d <= x.to + 1e-9; d += step) {
        p.drawLine(QPointF(x(d), baseline), QPointF(x(d), baseline + 4));
        p.drawText(QRectF(x(d) - 30, baseline + 4, 60, 16), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(d, 'f', 0));
    }
}

// A plane's distance as the heading names it: 1, 0,5, 100000.
QString PlaneText(double distance, const QLocale& locale)
{
    // Formats with a point first and swaps in the locale's decimal sign, so no group separators
    // appear in large distances.
    return QString::number(distance, 'g', 6).replace(QLatin1Char('.'), locale.decimalPoint());
}

QString InsetHeading(const VolumeFigure& f)
{
    return QCoreApplication::translate("VolumeView", "Das ganze Sichtvolumen: Auge, nahe Ebene (%1), ferne Ebene (%2)")
        .arg(PlaneText(f.zNear, f.locale), PlaneText(f.zFar, f.locale));
}

QString SideHeading()
{
    return QCoreApplication::translate("VolumeView",
                                       "Von der Seite: Tiefe vor dem Auge nach rechts, Höhe nach oben (Ausschnitt)");
}

QString CurveHeading(bool perspective)
{
    return perspective
               ? QCoreApplication::translate("VolumeView", "Fenstertiefe über der Tiefe vor dem Auge: eine Hyperbel (Perspektive)")
               : QCoreApplication::translate("VolumeView", "Fenstertiefe über der Tiefe vor dem Auge: eine Gerade (Parallelprojektion)");
}

// The lines a heading takes over a panel `width` wide, wrapped at blanks.
int HeadingLines(const QFontMetrics& metrics, const QString& text, int width)
{
    // The height of 1000 sets no limit, as the bounding rectangle grows past it. Half a line is
    // added before the division to round to the nearest count: 29 pixels at a spacing of 15 give
    // (29 + 7) / 15 = 2 lines. An empty text still counts as one.
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1000), Qt::AlignLeft | Qt::TextWordWrap, text);
    return std::max(1, (needed.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing());
}

// A panel's heading, just above it: wrapped where a narrow panel cannot
// hold it on one line (the figure leaves the room, DrawVolumeFigure).
void Heading(QPainter& p, const QRect& panel, const QString& text)
{
    p.setPen(QColor(0, 0, 0));
    const int lines = HeadingLines(p.fontMetrics(), text, panel.width());
    // The bottom edge stays 2 pixels above the panel, so further lines grow upwards into the room
    // LayOut reserved with the same HeadingLines count.
    const int height = 16 + (lines - 1) * p.fontMetrics().lineSpacing();
    p.drawText(QRectF(panel.left(), panel.top() - 2 - height, panel.width(), height),
               Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, text);
}

// The side view's depth axis across a panel.
Axis DistanceAxis(const SideViewWindow& w, const QRect& panel)
{
    return Axis{w.nearest, w.farthest, double(panel.left()), double(panel.left() + panel.width())};
}

// Holds references, so it must not outlive the figure and locale it was made from.
struct Parts {
    const VolumeFigure& f;
    ClientSize client;
    const QLocale& locale;
};


QRgb OutcomeColour(const FragmentStep& s)
{
    // The order decides: a culled fragment keeps the culled colour even with the depth test off,
    // and that last colour is reached only by fragments that were neither culled nor failed on
    // depth. The rest are black.
    return s.outcome == Outcome::Culled        ? kCulledColour
           : s.outcome == Outcome::DepthFailed ? kBehindClearColour
           : !s.depthTest                      ? kNoDepthTestColour
                                               : qRgb(0, 0, 0);
}

// A pixel row's ray from depth `from` to `to` before the eye.
void PaintRayLine(QPainter& p, const QRectF& clip, const Axis& x, const Axis& y, double from, double to, int row,
                  const VolumeFigure& f, const QPen& pen)
{
    // The ray's height is linear in the depth for both projections, so its two end points are
    // enough. At depth 0 in perspective the height is 0, which is the eye.
    auto at = [&](double d) { return QPointF(x(d), y(RayHeight(d, row, f.perspective, f.client))); };
    p.setPen(pen);
    DrawLineIn(p, clip, at(from), at(to));
}

// The axes of the inset and of the side view.
std::pair<Axis, Axis> InsetAxes(const VolumeFigure& f)
{
    const QRect a = f.insetArea;
    // A tenth of headroom above and below the far plane, the tallest part of the volume.
    // PaintInset reads this value back as y.from.
    const double farH = HalfHeight(f.zFar, f.perspective, f.client) * 1.1;
    return {Axis{0.0, f.InsetDistance(), double(a.left()), double(a.right())},
            Axis{farH, -farH, double(a.top()), double(a.bottom())}};
}

std::pair<Axis, Axis> SideAxes(const VolumeFigure& f)
{
    const QRect a = f.sideArea;
    const SideViewWindow& w = f.side.window;
    return {DistanceAxis(w, a), Axis{w.high, w.low, double(a.top()), double(a.top() + a.height())}};
}

// The history's pixel's ray from depth `from` to `to` before the eye, with its
// fragments as dots where they lie on it.
void PaintRay(QPainter& p, const Parts& parts, const QRectF& clip, const Axis& x, const Axis& y, double from,
              double to, bool dots)
{
    const VolumeFigure& f = parts.f;
    if (!f.ray)
        return;
    // Maps an eye depth to the point on this ray, for the dots below. A fragment carries window
    // depth, so it is turned back into eye depth before it is placed.
    auto at = [&](double d) { return QPointF(x(d), y(RayHeight(d, f.rayRow, f.perspective, parts.client))); };
    PaintRayLine(p, clip, x, y, from, to, f.rayRow, f, QPen(Of(kRayColour), 1.5, Qt::DashLine));
    if (!dots)
        return;
    p.setPen(QColor(0, 0, 0));
    for (const FragmentStep& s : f.fragments) {
        const QPointF dot = at(EyeDepthOfWindowDepth(s.depth, f.perspective, f.zNear, f.zFar));
        // Tested on the centre, and the dot is left out whole, since a target without clipping
        // would paint it outside the panel.
        if (!clip.contains(dot))
            continue;
        p.setBrush(Of(OutcomeColour(s)));
        p.drawEllipse(dot, 4, 4);
    }
    // Later rectangles and paths would otherwise be filled with the last dot's colour.
    p.setBrush(Qt::NoBrush);
}

void PaintInset(QPainter& p, const Parts& parts)
{
    const VolumeFigure& f = parts.f;
    const QRect a = f.insetArea;
    p.fillRect(a, QColor(250, 250, 250));
    const auto [x, y] = InsetAxes(f);
    const double farH = y.from;
    if (f.side.anyObject) {
        p.fillRect(QRectF(QPointF(x(f.side.objectsNearest), y(f.side.objectsHigh)),
                          QPointF(x(f.side.objectsFarthest), y(f.side.objectsLow))),
                   QColor(120, 120, 120));
    }
    const QRectF whole = QRectF(QPointF(0, 0), QSizeF(f.image.size()));  // the inset is not clipped
    PaintVolumeOutline(p, whole, x, y, f, parts.client);
    p.setBrush(QColor(0, 0, 0));
    p.drawEllipse(QPointF(x(0.0), y(0.0)), 4, 4);
    p.setBrush(Qt::NoBrush);
    PaintCutLine(p, whole, x(f.cutDepth), a.top(), a.bottom());
    // The ray starts at the eye in perspective and at the near plane in a parallel projection,
    // like the volume's edges. The fragments' dots are left to the side view.
    PaintRay(p, parts, whole, x, y, f.perspective ? 0.0 : f.zNear, f.zFar, false);
    // The side view's part of it.
    p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DashLine));
    // The window may reach higher or lower than the inset's axis, so its box is cut to that axis
    // in height.
    p.drawRect(QRectF(QPointF(x(f.side.window.nearest), y(std::min(farH, f.side.window.high))),
                      QPointF(x(f.side.window.farthest), y(std::max(-farH, f.side.window.low)))));
    PaintDistanceTicks(p, x, a.bottom() + 2, InsetTickStep(f.InsetDistance()));
    Heading(p, a, InsetHeading(f));
}

void PaintSide(QPainter& p, const Parts& parts)
{
    const VolumeFigure& f = parts.f;
    const QRect a = f.sideArea;
    const SideViewWindow& w = f.side.window;
    const auto [x, y] = SideAxes(f);
    const QRectF clip = ClipOf(a);
    // The clip holds for what lies inside the panel; it is restored before the frame, ticks, label
    // and heading, as ticks and heading lie outside.
    p.save();
    p.setClipRect(a);
    p.fillRect(a, QColor(255, 255, 255));
    // Beyond the cut, the depth test throws every fragment away.
    const QRectF beyond = QRectF(QPointF(x(f.cutDepth), a.top()), QPointF(a.right() + 1, a.bottom() + 1)).intersected(clip);
    if (!beyond.isEmpty())
        p.fillRect(beyond, Of(kBehindClearColour, 28));
    PaintVolumeOutline(p, clip, x, y, f, parts.client);
    // Depth 30 is where this dashed line stands; it is drawn when the frame had scene text and
    // that depth falls in the window.
    if (f.side.text && x(30.0) >= clip.left() && x(30.0) <= clip.right()) {
        p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
        p.drawLine(QPointF(x(30.0), a.top()), QPointF(x(30.0), a.bottom()));
        // Near the right edge the room shrinks and may turn negative, so the caption is shortened
        // to fit and the width handed to elidedText is kept at zero or more.
        const double room = std::min(200.0, clip.right() - x(30.0) - 4);
        const QString plane = p.fontMetrics().elidedText(
            QCoreApplication::translate("VolumeView", "Ebene des Szenentexts"), Qt::ElideRight, std::max(0, int(room)));
        if (!plane.isEmpty())
            p.drawText(QRectF(x(30.0) + 4, a.bottom() - 20, room, 16), Qt::AlignLeft, plane);
    }
    // Drawn one to one: the picture was made in the size of this area. It goes over the tint and
    // the outline but under the cut line and the ray, which must stay visible across the objects.
    p.drawImage(a.topLeft(), f.side.objects);
    PaintCutLine(p, clip, x(f.cutDepth), a.top(), a.bottom());
    PaintRay(p, parts, clip, x, y, w.nearest, w.farthest, true);
    p.restore();
    p.setPen(QColor(0, 0, 0));
    p.drawRect(a.adjusted(0, 0, -1, -1));
    // A window of more than 30 units gets a tick every 10, a narrower one every 5. PaintCurve uses
    // the same rule, so the ticks of both panels line up.
    PaintDistanceTicks(p, x, a.bottom() + 1, w.farthest - w.nearest > 30.0 ? 10.0 : 5.0);
    // The label beside the plane, or at the edge it lies beyond.
    const QString label = CutLabel(f.clearDepth, f.cutDepth, parts.locale);
    const double at = std::clamp(x(f.cutDepth), double(a.left()), double(a.right()));
    QString text = label;
    if (f.cutDepth > w.farthest)
        text += QStringLiteral(" →");
    else if (f.cutDepth < w.nearest)
        text = QStringLiteral("← ") + text;
    p.setPen(Of(kCutPlaneColour));
    // Right of the line where it fits, else on the side with more room.
    const int textWidth = p.fontMetrics().horizontalAdvance(text);
    // With a panel from 80 to 500, the line at 400 and a text 200 wide, there are 94 pixels on the
    // right and 314 on the left, so the text goes left and starts at 400 - 6 - 200 = 194.
    const double roomRight = a.right() - at - 6, roomLeft = at - a.left() - 6;
    const bool onLeft = roomRight < textWidth && roomLeft > roomRight;
    // Where neither side holds it, it stays inside the view over the line, on white.
    const double left = std::clamp(onLeft ? at - 6 - textWidth : at + 6, a.left() + 2.0, a.right() - 2.0 - textWidth);
    const QRectF box(left, a.top() + 4, textWidth, 18);
    if (box.left() < at && box.right() > at)
        p.fillRect(box, QColor(255, 255, 255, 220));
    p.drawText(box, onLeft ? Qt::AlignRight : Qt::AlignLeft, text);
    Heading(p, a, SideHeading());
}

void PaintCurve(QPainter& p, const Parts& parts)
{
    const VolumeFigure& f = parts.f;
    const QRect a = f.curveArea;
    const SideViewWindow& w = f.side.window;
    const Axis x = DistanceAxis(w, a);
    const Axis y{f.curveHigh, f.curveLow, double(a.top()), double(a.bottom())};
    p.save();
    p.setClipRect(a);
    p.fillRect(a, QColor(255, 255, 255));
    if (f.side.anyObject)
        p.fillRect(QRectF(QPointF(x(f.side.objectsNearest), a.top()), QPointF(x(f.side.objectsFarthest), a.bottom())),
                   QColor(225, 225, 225));
    p.setRenderHint(QPainter::Antialiasing);
    // Draws the depth curve as 400 straight pieces over any pair of axes; it serves the large
    // panel and the small one in the corner.
    auto curve = [&](const Axis& cx, const Axis& cy, double from, double to) {
        QPainterPath path;
        for (int i = 0; i <= 400; ++i) {
            const double d = from + (to - from) * i / 400.0;
            const QPointF point(cx(d), cy(WindowDepthOfEyeDepth(d, f.perspective, f.zNear, f.zFar)));
            i == 0 ? path.moveTo(point) : path.lineTo(point);
        }
        // drawPath also fills with the current brush, so the brush must be empty whenever this
        // runs.
        p.drawPath(path);
    };
    p.setPen(QPen(QColor(0, 0, 0), 2.0));
    // Limited to the part between the planes, since the window may reach past them and window
    // depth leaves 0 to 1 there.
    curve(x, y, std::max(w.nearest, f.zNear), std::min(w.farthest, f.zFar));
    const QRectF clip = ClipOf(a);
    // Every value the buffer can store, where the next lies more than 2 pixels on.
    p.setPen(QPen(QColor(0, 110, 0), 1.0));
    // The ticks are eye depths chosen in Paint; each is a stroke of 10 pixels across the curve,
    // cut at the panel's edges.
    for (double z : f.ticks) {
        const QPointF at(x(z), y(WindowDepthOfEyeDepth(z, f.perspective, f.zNear, f.zFar)));
        if (clip.contains(at))
            DrawLineIn(p, clip, at - QPointF(0.0, 5.0), at + QPointF(0.0, 5.0));
    }
    p.setPen(QPen(Of(kCutPlaneColour), 1.5));
    // Together with the cut line below it, this reads the clear value off the curve: across at the
    // clear value, then from the curve down to the depth axis.
    DrawLineIn(p, clip, QPointF(a.left(), y(f.clearDepth)), QPointF(a.right(), y(f.clearDepth)));
    PaintCutLine(p, clip, x(f.cutDepth), y(f.clearDepth), a.bottom());
    p.setBrush(Of(kCutPlaneColour));
    if (clip.contains(QPointF(x(f.cutDepth), y(f.clearDepth))))
        p.drawEllipse(QPointF(x(f.cutDepth), y(f.clearDepth)), 4, 4);
    if (f.ray) {
        for (const FragmentStep& s : f.fragments) {
            // The eye depth is computed back from the fragment's window depth, so the dot falls on
            // the curve.
            const QPointF dot(x(EyeDepthOfWindowDepth(s.depth, f.perspective, f.zNear, f.zFar)), y(s.depth));
            if (!clip.contains(dot))
                continue;
            p.setPen(QColor(0, 0, 0));
            p.setBrush(Of(OutcomeColour(s)));
            p.drawEllipse(dot, 5, 5);
        }
    }
    // The whole curve in the corner, the part above boxed.
    const QRect whole(a.left() + 8, a.top() + 8, std::min(260, a.width() / 3), std::min(120, a.height() / 2));
    p.setRenderHint(QPainter::Antialiasing, false);
    // The dots above leave a filled brush, which would colour the frame, the curve and the dashed
    // box drawn next.
    p.setBrush(Qt::NoBrush);
    p.fillRect(whole, QColor(250, 250, 250));
    p.setPen(QColor(0, 0, 0));
    p.drawRect(whole);
    const Axis wx{0.0, f.InsetDistance(), double(whole.left()), double(whole.right())};
    const Axis wy{1.0, 0.0, double(whole.top()), double(whole.bottom())};
    p.setPen(QPen(QColor(0, 0, 0), 1.5));
    curve(wx, wy, f.zNear, f.zFar);
    p.setPen(QPen(Of(kCutPlaneColour), 1.0));
    p.drawLine(QPointF(whole.left(), wy(f.clearDepth)), QPointF(whole.right(), wy(f.clearDepth)));
    p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DashLine));
    // The main panel's range carries a margin and may pass 0 or 1, so its box is cut to the corner
    // picture; the extra pixel keeps the right and bottom lines.
    p.drawRect(QRectF(QPointF(wx(w.nearest), wy(f.curveHigh)), QPointF(wx(w.farthest), wy(f.curveLow)))
                   .intersected(ClipOf(whole.adjusted(0, 0, 1, 1))));
    p.setPen(QColor(0, 0, 0));
    p.drawText(whole.adjusted(4, 2, -4, -2), Qt::AlignRight | Qt::AlignBottom, QCoreApplication::translate("VolumeView", "0 bis %1 Einheiten").arg(PlaneText(f.zFar, parts.locale)));
    p.restore();
    p.setPen(QColor(0, 0, 0));
    p.drawRect(a.adjusted(0, 0, -1, -1));
    PaintDistanceTicks(p, x, a.bottom() + 1, w.farthest - w.nearest > 30.0 ? 10.0 : 5.0);
    for (int i = 0; i <= 4; ++i) {
        // Five values at even steps from bottom to top, written into the left margin of 80 pixels
        // that LayOut keeps free.
        const double d = f.curveLow + (f.curveHigh - f.curveLow) * i / 4.0;
        p.drawText(QRectF(a.left() - 62, y(d) - 8, 58, 16), Qt::AlignRight | Qt::AlignVCenter,
                   FormatDecimal(d, 4, parts.locale));
    }
    Heading(p, a, CurveHeading(f.perspective));
    p.drawText(QRectF(a.left(), a.bottom() + 20, a.width(), 16), Qt::AlignHCenter,
               QCoreApplication::translate("VolumeView", "Tiefe vor dem Auge (z im Augenraum)"));
}

}  // namespace

void PaintVolumeFigure(QPainter& p, const VolumeFigure& f)
{
    // Saved and restored because the caller's painter gets back its own font, pen and brush. The
    // image must already have its size, even when painting elsewhere, as it gives the background's
    // extent.
    p.save();
    p.fillRect(QRect(QPoint(0, 0), f.image.size()), QColor(240, 240, 236));
    p.setFont(FigureFont());
    const Parts parts{f, f.client, f.locale};
    PaintInset(p, parts);
    PaintSide(p, parts);
    PaintCurve(p, parts);
    p.setFont(FigureFont(15));
    p.drawText(TitleRow(f), Qt::AlignRight, f.title);
    p.restore();
}

double RayHeight(double eyeDepth, int row, bool perspective, ClientSize client)
{
    // The half moves to the pixel's centre, and the result runs from -1 at the bottom to 1 at the
    // top: row 75 of 100 gives 75.5 / 100 * 2 - 1 = 0.51. The client height must not be zero.
    const double ndc = (row + 0.5) / client.height * 2.0 - 1.0;
    return ndc * HalfHeight(perspective ? eyeDepth : 1.0, perspective, client);
}

void PaintPointerRay(QPainter& p, const VolumeFigure& f, int row)
{
    const QPen pen(Of(kPointerRayColour), 2.0);
    p.save();
    p.setClipRect(f.insetArea);
    const auto [insetX, insetY] = InsetAxes(f);
    PaintRayLine(p, ClipOf(f.insetArea), insetX, insetY, f.perspective ? 0.0 : f.zNear, f.zFar, row, f, pen);
    // One pixel smaller than the panel, so its frame stays uncovered. The axes still come from the
    // full area, which keeps the ray aligned with the picture beneath. Setting this clip replaces
    // the inset's.
    p.setClipRect(f.sideArea.adjusted(1, 1, -1, -1));
    const auto [sideX, sideY] = SideAxes(f);
    PaintRayLine(p, ClipOf(f.sideArea.adjusted(1, 1, -1, -1)), sideX, sideY, f.side.window.nearest,
                 f.side.window.farthest, row, f, pen);
    p.restore();
}

void PaintMotionNote(QPainter& p, const VolumeFigure& f)
{
    p.save();
    // Paints over the title already in the picture, which is then written again in the room left
    // beside the note.
    p.fillRect(QRect(0, 0, f.image.width(), 26), QColor(240, 240, 236));
    p.setFont(FigureFont(13));
    const QString note = QCoreApplication::translate("VolumeView", "In Bewegung: jedes dritte Bild");
    const int noteWidth = p.fontMetrics().horizontalAdvance(note);
    p.setPen(QColor(0, 60, 160));
    p.drawText(QRect(8, 4, noteWidth, 20), Qt::AlignLeft | Qt::AlignVCenter, note);
    p.setFont(FigureFont(15));
    p.setPen(QColor(0, 0, 0));
    const QRect row = TitleRow(f);
    // The title may begin 16 pixels after the note: a note 180 wide ends at 188, so the title's
    // room starts at 204 rather than at the panel's left edge.
    const int left = std::max(row.left(), 8 + noteWidth + 16);
    const QRect titleRoom(left, row.top(), row.right() + 1 - left, row.height());
    p.drawText(titleRoom, Qt::AlignRight,
               p.fontMetrics().elidedText(f.title, Qt::ElideRight, std::max(0, titleRoom.width())));
    p.restore();
}

QString CutLabel(double clearDepth, double cutDepth, const QLocale& locale)
{
    return QCoreApplication::translate("VolumeView", "Löschwert %1 ↔ Tiefe %2 vor dem Auge")
        .arg(FormatDecimal(clearDepth, 4, locale), FormatDecimal(cutDepth, 1, locale));
}

void FrameProjectionPlanes(bool perspective, ClientSize client, const FontBases* fonts, double& zNear, double& zFar)
{
    // The frame's own projection call, the learner's edits applied, nothing recorded.
    CallLayer edits(fonts && fonts->Calls ? fonts->Calls->Edits() : FrameEdits{});
    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    LoadProjection(perspective, client, FrameGL(&edits));
    GLdouble matrix[16] = {};
    glGetDoublev(GL_PROJECTION_MATRIX, matrix);
    // glPopMatrix acts on the stack of the current matrix mode, so the projection has to come back
    // before the mode does.
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(mode));
    ProjectionPlanes(matrix, perspective, zNear, zFar);
}

namespace {

void FramePlanes(VolumeFigure& f, const FontBases* fonts)
{
    FrameProjectionPlanes(f.perspective, f.client, fonts, f.zNear, f.zFar);
}

// The figure's parts laid out in `size`, its clear value and cut taken; the
// side view is still to be drawn into f.sideArea.
VolumeFigure LayOut(bool perspective, ClientSize client, QSize size, const FontBases* fonts, const QLocale& locale)
{
    VolumeFigure f;
    f.perspective = perspective;
    f.client = client;
    f.locale = locale;
    // Planes and locale are needed first: the cut depth follows from the planes, and the inset
    // heading measured below spells out both distances in that locale.
    FramePlanes(f, fonts);
    f.clearDepth = std::clamp(CurrentClearDepth(), 0.0, 1.0);
    GLint bits = 24;
    glGetIntegerv(GL_DEPTH_BITS, &bits);  // the buffer's own, never assumed
    f.depthBits = bits;
    f.cutDepth = EyeDepthOfWindowDepth(f.clearDepth, f.perspective, f.zNear, f.zFar);
    const int left = 80, right = size.width() - 24, width = std::max(right - left, 40);
    const int insetHeight = std::max(60, size.height() / 8);
    // A heading that wraps takes its further lines from the room below.
    const QFontMetrics metrics(FigureFont());
    // The pixels a heading needs beyond its first line, zero when it fits on one; the fixed gaps
    // of 48 already hold that first line.
    auto further = [&](const QString& heading) { return (HeadingLines(metrics, heading, width) - 1) * metrics.lineSpacing(); };
    const int insetTop = 48 + further(InsetHeading(f));
    f.insetArea = QRect(left, insetTop, width, insetHeight);  // below the title and its heading
    const int sideTop = f.insetArea.bottom() + 48 + further(SideHeading());
    const int curveGap = 48 + further(CurveHeading(f.perspective));
    // What is left below the inset is shared, 11 twentieths to the side view. At a height of 700
    // with one-line headings the inset is 87 high from 48, the side view starts at 182, rest is
    // 458 and the side view gets 251.
    const int rest = std::max(size.height() - sideTop - 60 - (curveGap - 48), 80);
    f.sideArea = QRect(left, sideTop, width, rest * 11 / 20);
    // The 48 pixels kept below hold the tick numbers and the axis title. In the same example the
    // curve starts at 432 + 48 = 480 and is 172 high. The minimum heights win over the picture's
    // size when it is very small.
    f.curveArea = QRect(left, f.sideArea.bottom() + curveGap, width,
                        std::max(size.height() - f.sideArea.bottom() - curveGap - 48, 40));
    return f;
}

QString Title(bool perspective)
{
    return perspective ? QCoreApplication::translate("VolumeView", "Sichtvolumen – Perspektive, 50° Blickwinkel")
                       : QCoreApplication::translate("VolumeView", "Sichtvolumen – Parallelprojektion");
}

void Paint(VolumeFigure& f, QSize size, const PixelHistory* history, const QLocale& locale)
{
    const SideViewWindow& w = f.side.window;
    // Needs f.side.window, so the side view must be drawn before. Window depth grows with eye
    // depth, so the window's two ends, held within the planes, give the lowest and highest value.
    f.curveLow = WindowDepthOfEyeDepth(std::max(w.nearest, f.zNear), f.perspective, f.zNear, f.zFar);
    f.curveHigh = WindowDepthOfEyeDepth(std::min(w.farthest, f.zFar), f.perspective, f.zNear, f.zFar);
    if (f.clearDepth < 1.0 && f.cutDepth > w.nearest && f.cutDepth < w.farthest)
        f.curveHigh = std::max(f.curveHigh, f.clearDepth);
    // Five percent of air on both sides: a range of 0.90 to 1.00 becomes 0.895 to 1.005.
    const double margin = (f.curveHigh - f.curveLow) * 0.05;
    f.curveLow -= margin;
    f.curveHigh += margin;
    const Axis along = DistanceAxis(w, f.curveArea);
    // The difference of two mapped depths one unit apart is the pixels per unit, which decides how
    // many stored values can be told apart as ticks.
    f.ticks = PrecisionTicks(f.depthBits, f.perspective, w.nearest, w.farthest, std::fabs(along(1.0) - along(0.0)),
                             f.zNear, f.zFar);
    f.ray = history && history->valid;
    f.rayRow = f.ray ? history->y : 0;
    if (f.ray)
        f.fragments = history->steps;
    f.locale = locale;
    f.title = Title(f.perspective);

    // Must come before PaintVolumeFigure, which reads the image's size. A new QImage holds
    // undefined pixels, and the background fill covers them.
    f.image = QImage(size, QImage::Format_RGB32);
    QPainter p(&f.image);
    PaintVolumeFigure(p, f);
}

}  // namespace

VolumeFigure DrawVolumeFigure(const ViewState& state, const FieldValues& fields, ClientSize client,
                              const FontBases& fonts, QSize size, const PixelHistory* history, const QLocale& locale,
                              const VolumeFigure* before, const FrameRecording* recording)
{
    VolumeFigure f = LayOut(state.Perspective, client, size, &fonts, locale);
    // The order is fixed: LayOut supplies the cut depth and the area's size, and Paint needs the
    // window that comes back from here.
    f.side = DrawSideView(state, fields, client, fonts, f.cutDepth, f.sideArea.size(),
                          before ? &before->side.window : nullptr, recording);
    Paint(f, size, history, locale);
    return f;
}

VolumeFigure DrawVolumeFigure(const std::vector<SideViewObject>& objects, bool text, bool perspective,
                              ClientSize client, QSize size, const PixelHistory* history, const QLocale& locale,
                              const VolumeFigure* before)
{
    // No fonts are passed, so no edits apply. A current GL context is still required, as LayOut
    // reads the matrix and the depth bits from it.
    VolumeFigure f = LayOut(perspective, client, size, nullptr, locale);
    f.side = DrawSideView(objects, text, f.cutDepth, f.sideArea.size(), before ? &before->side.window : nullptr);
    Paint(f, size, history, locale);
    return f;
}

}  // namespace kalv
