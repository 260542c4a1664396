/*
 * Keeps two overlays in place over the scene: a cover and a ring. Both are children of the area
 * and watch it and the picture's widget through event filters, so they follow when either is moved
 * or resized. The ring stores the lesson pixel, not a screen position, and works the position out
 * anew with LessonPixelOnPicture each time it is placed.
 */
#include "LessonMarks.h"

#include "DrawingSurface.h"
#include "OverlayStyle.h"
#include "PictureMapping.h"

#include <QEvent>
#include <QLabel>
#include <QRegion>
#include <QVBoxLayout>

#include <cmath>

namespace kalv {
namespace {

constexpr int kRingOuter = 21;  // odd: the pixel lies in the middle
constexpr int kRingWidth = 4;

}  // namespace

SceneCover::SceneCover(QWidget* area) : QWidget(area)
{
    MakeOverlay(this);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(96, 96, 96));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    auto* text = new QLabel(tr("Erst vorhersagen, dann sehen: die Szene erscheint nach der Antwort."), this);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    setAccessibleName(text->text());
    area->installEventFilter(this);
    hide();
}

void SceneCover::SetPicture(QWidget* pictureArea)
{
    picture_ = pictureArea;
    picture_->installEventFilter(this);
    Place();
}

void SceneCover::Place()
{
    // The picture's widget may lie deeper than a direct child of the parent, so its corner is
    // translated into the parent's coordinates.
    setGeometry(picture_ ? QRect(SurfacePointOn(*picture_, *parentWidget(), QPoint(0, 0)), picture_->size())
                         : parentWidget()->rect());
}

void SceneCover::Cover(bool on)
{
    if (on) {
        Place();
        show();
        raise();  // over the scene; the lesson panel is raised over it
    } else {
        hide();
    }
}

bool SceneCover::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == parentWidget() || watched == picture_) && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        Place();
    // False lets the watched widget still handle its own resize or move.
    return false;
}

PixelMark::PixelMark(QWidget* area) : QWidget(area)
{
    MakeOverlay(this);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 0, 255));
    setPalette(colours);
    setFixedSize(kRingOuter, kRingOuter);
    const QRect outer(0, 0, kRingOuter, kRingOuter);
    // Cuts the middle out: 21 - 2 × 4 leaves a hole of 13 × 13, through which the pixel and its
    // surroundings show.
    setMask(QRegion(outer).subtracted(QRegion(outer.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth))));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    area->installEventFilter(this);
    hide();
}

QPoint LessonPixelOnPicture(QPoint pixel, ClientSize picture, bool perspective, QSize frame)
{
    return SameScenePixel(pixel, ClientSize{frame.width(), frame.height()}, picture, perspective);
}

void PixelMark::SetPicture(QWidget* pictureArea, const DrawingSurface* surface)
{
    picture_ = pictureArea;
    surface_ = surface;
    // Doesn't move a ring already shown; the next Mark, resize or move does.
    picture_->installEventFilter(this);
}

void PixelMark::Mark(QPoint pixel, bool perspective, QSize frame)
{
    pixel_ = pixel;
    perspective_ = perspective;
    frame_ = frame;
    // Placed before it is shown, since the event filter leaves a hidden ring where it was.
    Place();
    show();
    raise();
}

void PixelMark::Unmark()
{
    hide();
}

void PixelMark::Place()
{
    QPoint at;
    if (picture_ && surface_) {
        const QSize size = surface_->DevicePixelSize();
        const QSize full = surface_->FullDevicePixelSize();
        // Both the visible size and the full size go in, in device pixels; the ratio then leads
        // back to the widget's own units.
        const ClientSize picture{size.width(), size.height(), full.width(), full.height()};
        const double ratio = surface_->devicePixelRatio();
        at = PicturePixelOn(*picture_, *parentWidget(), LessonPixelOnPicture(pixel_, picture, perspective_, frame_), ratio);
    } else {
        const QSize size = parentWidget()->size();
        at = LessonPixelOnPicture(pixel_, ClientSize{size.width(), size.height()}, perspective_, frame_);
    }
    // 21 / 2 is 10, so column and row 10, the middle of 0 to 20, come to lie on the pixel.
    move(at - QPoint(kRingOuter / 2, kRingOuter / 2));
}

bool PixelMark::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == parentWidget() || watched == picture_) && (event->type() == QEvent::Resize || event->type() == QEvent::Move) && isVisible())
        Place();
    return false;
}

}  // namespace kalv
