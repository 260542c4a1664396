/*
 * Grabs the main window from the screen and converts a world point into a pixel of that grab.
 */
#include "WindowPicture.h"

#include "DrawingSurface.h"
#include "Probe.h"
#include "FrameLoop.h"

#include <QPixmap>
#include <QScreen>
#include <QtMath>

namespace kalv::test {

QImage Presented(const TForm1& form)
{
    return form.screen()->grabWindow(form.centralWidget()->winId()).toImage();
}

Rgb At(const QImage& image, QPoint p)
{
    const QRgb c = image.pixel(p);
    return Rgb{qRed(c), qGreen(c), qBlue(c)};
}

QPoint OnScreen(TForm1& form, double x, double y, double z)
{
    const ClientSize client = form.Frames().DrawingClientSize();
    // Project works in the current context, so the window's own must be current before it.
    form.Frames().MakeContextCurrent();
    const Pixel p = Project(client, form.State().Perspective, x, y, z);
    const qreal ratio = form.Surface()->devicePixelRatio();
    const QPoint surface = form.centralWidget()->mapFromGlobal(form.Surface()->mapToGlobal(QPoint(0, 0)));
    // Qt offsets are scaled to device pixels, and GL's bottom-up row is flipped: with height 768,
    // row 0 becomes 767.
    return surface * ratio + QPoint(p.x, client.height - 1 - p.y);
}

}  // namespace kalv::test
