#include "PanelLayout.h"

#include "ScrollingPanel.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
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

// The first row a panel may use, below the title line, and its last one.
int TopRow(const PanelRoom& room)
{
    return std::max(room.area.top() + kPanelMargin, room.top + kPanelMargin);
}

int BottomRow(const PanelRoom& room)
{
    return room.area.bottom() - kPanelMargin;
}

// Places the panels clear of keepClear; `crowded` tells whether one found no room.
std::vector<QRect> StackClearOf(const PanelRoom& room, const std::vector<QRect>& keepClear,
                                const std::vector<QSize>& sizes, bool& crowded)
{
    crowded = false;
    const int top = TopRow(room);
    const int bottom = BottomRow(room);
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

// A panel made lower than this shows too little to be worth its place
// (a heading and a line): below it, the panels are not lowered at all.
constexpr int kLowestScrolled = 48;

// One column at the right edge, each panel (of heights[i]) at the first free
// row from the top, clear of the groups and the panels placed before it; a
// lowered one wider by its scroll bar. False where one does not fit.
bool FirstFit(const PanelRoom& room, const std::vector<QSize>& sizes, const std::vector<int>& heights,
              std::vector<QRect>& placed)
{
    const int top = TopRow(room);
    const int widest = room.area.width() - 2 * kPanelMargin;
    std::vector<QRect> clear = room.keepClear;
    placed.clear();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const bool lowered = heights[i] < sizes[i].height();
        const int width = std::min(sizes[i].width() + (lowered ? room.scrollBar : 0), widest);
        QRect panel(room.area.right() - kPanelMargin - width + 1, top, width, heights[i]);
        panel.moveTop(FreeRowFrom(panel, top, clear));
        if (panel.bottom() > BottomRow(room))
            return false;
        placed.push_back(panel);
        clear.push_back(panel);
    }
    return true;
}

// The scrolling panels as tall as fits: first one limit for all of them,
// then each in order up to its own height while the rest still fit.
std::optional<std::vector<QRect>> StackLowered(const PanelRoom& room, const std::vector<QSize>& sizes,
                                               const std::vector<bool>& scrolls)
{
    auto limitedTo = [&](int limit) {
        std::vector<int> heights;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            heights.push_back(scrolls[i] ? std::min(sizes[i].height(), limit) : sizes[i].height());
        return heights;
    };
    std::vector<QRect> placed;
    if (room.area.width() <= 2 * kPanelMargin || !FirstFit(room, sizes, limitedTo(kLowestScrolled), placed))
        return std::nullopt;
    // The largest value in [low, high] for which fits(value) holds, fits(low) holding.
    auto largest = [](int low, int high, const auto& fits) {
        while (low < high) {
            const int middle = low + (high - low + 1) / 2;
            if (fits(middle))
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    };
    int tallest = kLowestScrolled;
    for (const QSize& size : sizes)
        tallest = std::max(tallest, size.height());
    std::vector<int> heights = limitedTo(largest(kLowestScrolled, tallest, [&](int limit) {
        return FirstFit(room, sizes, limitedTo(limit), placed);
    }));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (!scrolls[i] || heights[i] >= sizes[i].height())
            continue;
        heights[i] = largest(heights[i], sizes[i].height(), [&](int height) {
            std::vector<int> tried = heights;
            tried[i] = height;
            return FirstFit(room, sizes, tried, placed);
        });
    }
    FirstFit(room, sizes, heights, placed);
    return placed;
}

}  // namespace

std::vector<QRect> StackPanels(const PanelRoom& room, const std::vector<QSize>& sizes, const std::vector<bool>& scrolls)
{
    std::vector<QRect> all = room.keepClear;
    all.insert(all.end(), room.yieldable.begin(), room.yieldable.end());
    bool crowded = false;
    std::vector<QRect> placed = StackClearOf(room, all, sizes, crowded);
    if (crowded && !room.yieldable.empty())
        placed = StackClearOf(room, room.keepClear, sizes, crowded);
    if (crowded && std::find(scrolls.begin(), scrolls.end(), true) != scrolls.end())
        if (std::optional<std::vector<QRect>> lowered = StackLowered(room, sizes, scrolls))
            placed = std::move(*lowered);
    return placed;
}

PanelLayout::PanelLayout(QWidget& area, std::function<PanelRoom()> room)
    : QObject(&area), area_(area), room_(std::move(room))
{
    area_.installEventFilter(this);
}

void PanelLayout::Add(QWidget* panel)
{
    panels_.push_back(Entry{panel, panel->size(), std::nullopt});
    panel->installEventFilter(this);
    Arrange();
}

void PanelLayout::Arrange()
{
    if (arranging_)
        return;
    std::vector<Entry*> shown;
    std::vector<QSize> sizes;
    std::vector<bool> scrolls;
    int scrollBar = 0;
    for (Entry& entry : panels_) {
        QWidget* panel = entry.panel;
        // A size the layout did not give is the panel's own.
        if (!entry.lowered || panel->size() != *entry.lowered) {
            entry.natural = panel->size();
            entry.lowered.reset();
        }
        if (!panel->isVisibleTo(panel->parentWidget()))
            continue;
        shown.push_back(&entry);
        sizes.push_back(entry.natural);
        const auto* scrolling = qobject_cast<const ScrollingPanel*>(panel);
        scrolls.push_back(scrolling != nullptr);
        if (scrolling)
            scrollBar = std::max(scrollBar, scrolling->Scroller()->verticalScrollBar()->sizeHint().width());
    }
    if (shown.empty())
        return;
    arranging_ = true;  // moving a panel must not place the panels again
    PanelRoom room = room_();
    room.scrollBar = scrollBar;
    const std::vector<QRect> places = StackPanels(room, sizes, scrolls);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Entry& entry = *shown[i];
        if (places[i].size() == entry.natural)
            entry.lowered.reset();
        else
            entry.lowered = places[i].size();
        // The bar stands while lowered, whatever order the scroll area hears
        // of the sizes in (the panel may ask for its own size every frame).
        if (auto* scrolling = qobject_cast<ScrollingPanel*>(entry.panel)) {
            const Qt::ScrollBarPolicy bar = entry.lowered && entry.lowered->height() < entry.natural.height()
                                                ? Qt::ScrollBarAlwaysOn
                                                : Qt::ScrollBarAsNeeded;
            if (scrolling->Scroller()->verticalScrollBarPolicy() != bar)  // setting it lays the bars out
                scrolling->Scroller()->setVerticalScrollBarPolicy(bar);
        }
        if (places[i].size() == entry.panel->size())
            entry.panel->move(places[i].topLeft());
        else
            entry.panel->setGeometry(places[i]);
    }
    arranging_ = false;
}

bool PanelLayout::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Resize ||
        (watched == &area_ && type == QEvent::Move))
        Arrange();
    // A panel that asked for a size and was lowered at once has had the
    // notice of its lowered size; this one is out of date.
    if (type == QEvent::Resize && watched != &area_ &&
        static_cast<QWidget*>(watched)->size() != static_cast<QResizeEvent*>(event)->size())
        return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace kalv
