#include "PointerReadout.h"

#include "DepthCanvas.h"
#include "DrawingSurface.h"
#include "OverlayStyle.h"

#include <QEvent>
#include <QLabel>
#include <QOpenGLContext>

#include <algorithm>
#include <cmath>

namespace kalv {
namespace {

constexpr int kOffset = 18;  // from the pointer, clear of its arrow

}  // namespace

PointerReadout::PointerReadout(DrawingSurface& surface, QWidget& area, std::function<void(std::optional<int>)> row,
                               std::function<void()> redraw)
    : QObject(&area), surface_(surface), area_(area), row_(std::move(row)), redraw_(std::move(redraw)),
      label_(new QLabel(&area))
{
    MakeOverlay(label_);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label_->setMargin(4);
    label_->hide();
    connect(&surface, &DrawingSurface::pointerMoved, this, [this](const QPointF& pos) {
        pointer_ = pos;
        Show();
    });
    surface.installEventFilter(this);
}

void PointerReadout::AfterFrame(bool wanted, ClientSize client, double clearDepth, bool perspective,
                                DepthCanvas* canvas)
{
    wanted_ = wanted && !client.Empty();
    if (!wanted_) {
        Forget();
        return;
    }
    context_ = QOpenGLContext::currentContext();
    if (canvas)
        depth_.Borrow(client, canvas->DepthValues(client), canvas->StoredClear(clearDepth), perspective);
    else if (pointer_)
        depth_.Keep(client, clearDepth, perspective);
    else
        depth_.Forget();  // nobody points: nothing to keep
    if (pointer_)
        Show();
}

void PointerReadout::Forget()
{
    depth_.Forget();
    context_ = nullptr;
    Hide();
}

void PointerReadout::Show()
{
    if (!wanted_ || !pointer_)
        return;
    if (!depth_.Holds()) {
        // The pointer came over the scene after the frame was drawn: the
        // frame is drawn again, and its AfterFrame shows the reading.
        if (redraw_ && !redrawing_) {
            redrawing_ = true;
            redraw_();
            redrawing_ = false;
        }
        if (!depth_.Holds())
            Hide();
        return;
    }
    // The device pixel under the pointer, as the pixel history takes it.
    const double ratio = surface_.devicePixelRatio();
    // A pixel is read from the frame's kept depth: its context must be current.
    if (context_ && QOpenGLContext::currentContext() != context_ && !context_->makeCurrent(&surface_)) {
        Hide();
        return;
    }
    reading_ = depth_.At(static_cast<int>(std::floor(pointer_->x() * ratio)),
                         static_cast<int>(std::floor(pointer_->y() * ratio)));
    if (!reading_) {
        Hide();
        return;
    }
    label_->setText(ReadoutText(*reading_));
    label_->adjustSize();
    // Above right of the pointer (a pixel's history opens below right of
    // it), turned to the other side at the area's edges.
    const QPoint at = surface_.mapToGlobal(pointer_->toPoint());
    QPoint place = area_.mapFromGlobal(at) + QPoint(kOffset, -kOffset - label_->height());
    if (place.x() + label_->width() > area_.width())
        place.rx() -= label_->width() + 2 * kOffset;
    if (place.y() < 0)
        place.ry() += label_->height() + 2 * kOffset;
    label_->move(std::max(0, place.x()), std::max(0, place.y()));
    visibility_(label_, true);
    label_->raise();
    row_(depth_.Client().height - 1 - reading_->y);
}

void PointerReadout::Hide()
{
    reading_.reset();
    visibility_(label_, false);
    row_(std::nullopt);
}

bool PointerReadout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &surface_ && event->type() == QEvent::Leave) {
        pointer_.reset();
        Hide();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kalv
