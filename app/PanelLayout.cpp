#include "PanelLayout.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace kalv {
namespace {

// The first row at or below `top` where `panel` (moved there) touches nothing to keep clear.
int FreeRowFrom(QRect panel, int top, const std::vector<QRect>& keepClear)
{
    panel.moveTop(top);
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRect& r : keepClear) {
            if (panel.intersects(r.adjusted(-kPanelMargin, -kPanelMargin, kPanelMargin, kPanelMargin))) {
                panel.moveTop(r.bottom() + 1 + kPanelMargin);
                moved = true;
            }
        }
    }
    return panel.top();
}

// Places the panels clear of keepClear; `crowded` tells whether one found no room.
std::vector<QRect> StackClearOf(const PanelRoom& room, const std::vector<QRect>& keepClear,
                                const std::vector<QSize>& sizes, bool& crowded)
{
    crowded = false;
    const int top = std::max(room.area.top() + kPanelMargin, room.top + kPanelMargin);
    const int bottom = room.area.bottom() - kPanelMargin;  // last row a panel may use
    std::vector<QRect> placed;
    int right = room.area.right() - kPanelMargin;  // the column's last column of pixels
    int row = top;
    int columnWidth = 0;
    for (const QSize& size : sizes) {
        QRect panel(right - size.width() + 1, row, size.width(), size.height());
        const int rightBefore = right, rowBefore = row, widthBefore = columnWidth;
        for (;;) {
            panel.moveTop(FreeRowFrom(panel, row, keepClear));
            if (panel.bottom() <= bottom)
                break;
            // A new column left of this one (of this panel's width where it stays empty).
            right -= (columnWidth > 0 ? columnWidth : size.width()) + kPanelMargin;
            columnWidth = 0;
            row = top;
            panel.moveRight(right);
            if (panel.left() < room.area.left())
                break;
        }
        if (panel.left() < room.area.left() || panel.bottom() > bottom) {
            // No room anywhere: the first column's top, over what lies there.
            // The panels after it go on where they would have.
            crowded = true;
            panel.moveTopRight(QPoint(room.area.right() - kPanelMargin, top));
            right = rightBefore;
            row = rowBefore;
            columnWidth = widthBefore;
        } else {
            row = panel.bottom() + 1 + kPanelMargin;
            columnWidth = std::max(columnWidth, size.width());
        }
        placed.push_back(panel);
    }
    return placed;
}

}  // namespace

std::vector<QRect> StackPanels(const PanelRoom& room, const std::vector<QSize>& sizes)
{
    std::vector<QRect> all = room.keepClear;
    all.insert(all.end(), room.yieldable.begin(), room.yieldable.end());
    bool crowded = false;
    std::vector<QRect> placed = StackClearOf(room, all, sizes, crowded);
    if (crowded && !room.yieldable.empty())
        placed = StackClearOf(room, room.keepClear, sizes, crowded);
    return placed;
}

PanelLayout::PanelLayout(QWidget& area, std::function<PanelRoom()> room)
    : QObject(&area), area_(area), room_(std::move(room))
{
    area_.installEventFilter(this);
}

void PanelLayout::Add(QWidget* panel)
{
    panels_.push_back(panel);
    panel->installEventFilter(this);
    Arrange();
}

void PanelLayout::Arrange()
{
    std::vector<QWidget*> shown;
    std::vector<QSize> sizes;
    for (QWidget* panel : panels_) {
        if (panel->isVisibleTo(panel->parentWidget())) {
            shown.push_back(panel);
            sizes.push_back(panel->size());
        }
    }
    if (shown.empty() || arranging_)
        return;
    arranging_ = true;  // moving a panel must not place the panels again
    const std::vector<QRect> places = StackPanels(room_(), sizes);
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->move(places[i].topLeft());
    arranging_ = false;
}

bool PanelLayout::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Resize ||
        (watched == &area_ && type == QEvent::Move))
        Arrange();
    return QObject::eventFilter(watched, event);
}

}  // namespace kalv
