/*
 * Moves the control groups between their recorded places over the scene and columns at the left,
 * where the client layout's left margin keeps room for them. SetBeside and, while beside, client
 * resizes lead to Refresh. It works from the geometry recorded at construction, so repeated calls
 * do not add up.
 */
#include "ControlStrip.h"

#include "OverlayGroups.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace kalv {
namespace {

constexpr int kStripMargin = 8;  // around and between the groups

}  // namespace

ControlStrip::ControlStrip(QWidget& client, std::vector<QWidget*> groups, const OverlayGroups& overlays)
    : QObject(&client), client_(client), groups_(std::move(groups)), overlays_(overlays)
{
    // Read before anything moves: the groups must already have their designed geometry here.
    for (QWidget* group : groups_)
        over_.push_back(group->geometry());
    client_.installEventFilter(this);
}

void ControlStrip::SetBeside(bool beside)
{
    if (beside == beside_)
        return;
    beside_ = beside;
    Refresh();
}

void ControlStrip::Refresh()
{
    if (!beside_) {
        for (std::size_t i = 0; i < groups_.size(); ++i)
            groups_[i]->setGeometry(over_[i]);
        client_.layout()->setContentsMargins(0, 0, 0, 0);
        return;
    }
    // Top to bottom; a group that would leave the window starts a column to the right.
    int x = kStripMargin, y = kStripMargin, columnWidth = 0, stripRight = 0;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const QSize size = over_[i].size();
        // The first test keeps a group too tall for the window from leaving an empty column. With
        // a height of 300 and groups 150 high, the second would end at 166 + 150 = 316, past 292,
        // and starts a new column.
        if (y > kStripMargin && y + size.height() > client_.height() - kStripMargin) {
            x += columnWidth + kStripMargin;
            y = kStripMargin;
            columnWidth = 0;
        }
        groups_[i]->setGeometry(QRect(QPoint(x, y), size));
        y += size.height() + kStripMargin;
        columnWidth = std::max(columnWidth, size.width());
        stripRight = std::max(stripRight, x + columnWidth);
    }
    // Hidden groups are still placed; only the margin drops to 0.
    const int strip = overlays_.Hidden() ? 0 : stripRight + kStripMargin;
    client_.layout()->setContentsMargins(strip, 0, 0, 0);
}

bool ControlStrip::eventFilter(QObject* watched, QEvent* event)
{
    // A lower window may need another column.
    if (beside_ && watched == &client_ && event->type() == QEvent::Resize)
        Refresh();
    return QObject::eventFilter(watched, event);
}

}  // namespace kalv
