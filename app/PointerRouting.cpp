/*
 * Each left press either probes a pixel or sets dragFrom_, and that optional alone decides whether
 * later moves turn the objects. Moves change the caller's turn array in place and then ask for a
 * frame; a release ends the drag.
 */
#include "PointerRouting.h"

#include "DragTurn.h"
#include "DrawingSurface.h"
#include "SceneMenu.h"

#include <QAction>

namespace kalv {

PointerRouting::PointerRouting(SceneMenu& menu, DrawingSurface& surface, float (&turn)[4], ProbeTarget probe,
                               std::function<void()> drawNow, std::function<void()> redraw)
    : QObject(&menu), surface_(surface), turn_(turn), probe_(std::move(probe)), drawNow_(std::move(drawNow)),
      redraw_(std::move(redraw))
{
    ResetViewItem = menu.AddItem({}, QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(ResetViewItem, &QAction::triggered, this, &PointerRouting::ResetView);
    connect(&surface, &DrawingSurface::pointerPressed, this, &PointerRouting::Pressed);
    // The modifiers are dropped: Ctrl counts at the press, not during a drag.
    connect(&surface, &DrawingSurface::pointerMoved, this,
            [this](const QPointF& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers) { Moved(pos, buttons); });
    connect(&surface, &DrawingSurface::pointerReleased, this, [this] { dragFrom_.reset(); });
}

void PointerRouting::Retranslate()
{
    ResetViewItem->setText(tr("Ansicht zurücksetzen"));
}

void PointerRouting::Pressed(const QPointF& pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button != Qt::LeftButton)
        return;
    // Probing sets no drag start, so moving on with the button held turns nothing.
    if ((modifiers & Qt::ControlModifier) || probe_.armed())
        probe_.probe(pos);
    else
        dragFrom_ = pos;
}

void PointerRouting::Moved(const QPointF& pos, Qt::MouseButtons buttons)
{
    if (!dragFrom_)
        return;
    if (!(buttons & Qt::LeftButton)) {
        dragFrom_.reset();  // the release went elsewhere
        return;
    }
    TurnByDrag(turn_, pos.x() - dragFrom_->x(), pos.y() - dragFrom_->y(), surface_.height());
    // Each move adds only its own step: from x = 100 to 104 and then 110 the turns are for 4 and 6
    // pixels, not 4 and 10.
    dragFrom_ = pos;
    // Drawn now, not at the next tick: the objects follow the pointer. A
    // frame slower than the pointer lets the toolkit merge the moves between.
    drawNow_();
}

void PointerRouting::ResetView()
{
    ResetTurn(turn_);
    redraw_();
}

}  // namespace kalv
