/*
 * Shows the depth reading under the pointer in a label and passes its row to a callback. Each
 * frame brings new depth values and each pointer move a new position; both lead to the same
 * lookup, which refreshes label and row or empties them.
 */
#include "PointerReadout.h"

#include "DepthCanvas.h"
#include "DrawingSurface.h"
#include "PictureMapping.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace kalv {

PointerReadout::PointerReadout(DrawingSurface& surface, QWidget& area, std::function<void(std::optional<int>)> row)
    : QObject(&area), surface_(surface), area_(area), row_(std::move(row)), label_(new QLabel(&area))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setMargin(2);
    // The position is kept even while no readout is wanted, so switching it on shows a reading
    // without another move.
    connect(&surface, &DrawingSurface::pointerMoved, this, [this](const QPointF& pos) {
        pointer_ = pos;
        Show();
    });
    surface.installEventFilter(this);
}

void PointerReadout::AfterFrame(bool wanted, ClientSize client, double clearDepth, bool perspective,
                                DepthCanvas* canvas)
{
    const bool was = wanted_;
    wanted_ = wanted && !client.Empty();
    if (!wanted_) {
        Forget();
        if (was)
            visibility_(label_, false);
        return;
    }
    if (!was)
        visibility_(label_, true);
    if (canvas)
        depth_.Borrow(client, canvas->DepthValues(client), canvas->StoredClear(clearDepth), perspective);
    else
        depth_.Take(client, clearDepth, perspective);
    // The pointer may rest while the scene changes; without this the label would keep the previous
    // frame's depth.
    if (pointer_)
        Show();
}

void PointerReadout::Forget()
{
    depth_.Forget();
    Hide();
}

void PointerReadout::Show()
{
    if (!wanted_ || !pointer_)
        return;
    // The device pixel under the pointer, as the pixel history takes it.
    const QPoint pixel = PicturePixelAt(*pointer_, surface_.devicePixelRatio());
    reading_ = depth_.At(pixel.x(), pixel.y());
    if (!reading_) {
        Hide();
        return;
    }
    label_->setText(ReadoutText(*reading_));
    // Counts the row from the opposite edge: at height 600, y 0 becomes 599 and y 599 becomes 0.
    row_(depth_.Client().height - 1 - reading_->y);
}

void PointerReadout::Hide()
{
    reading_.reset();
    label_->clear();
    row_(std::nullopt);
}

bool PointerReadout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &surface_ && event->type() == QEvent::Leave) {
        // Were the position kept, the next frame would bring the reading back.
        pointer_.reset();
        Hide();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kalv
