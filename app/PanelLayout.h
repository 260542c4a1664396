#pragma once
// One rule places every tool panel over the drawing area, so that no panel
// covers another, the title line, a control group or the depth legend:
// - the panels stand in a column at the drawing area's right edge, 8 px in,
//   in the order they were added, from below the title line downwards;
// - a panel that would lie on a control group or the legend moves down past
//   it; one that no longer fits above the area's bottom starts a new column
//   left of the one before;
// - where that leaves a panel without room, the panels are placed again
//   free to cover the legend, never each other, the title or a group;
// - where even that leaves a panel without room (1024 x 768 at 200 %, or
//   every panel open), the panels that scroll are made lower: one column at
//   the right edge, each panel at the first free row from the top, the
//   scrolling ones no taller than a common limit, as high as fits, then
//   each in order as tall as the ones after it leave room for; a lowered
//   panel is wider by its scroll bar and shows the rest by scrolling;
// - only where nothing is free even then (a window far below 1024 x 768)
//   does a panel go back to the first column's top and may cover something.
// A panel is placed again whenever it shows, changes size, or the room changes.

#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace kalv {

// What the panels may use, in their parent's coordinates.
struct PanelRoom {
    QRect area;                    // the drawing area
    int top = 0;                   // the first row below the title line
    std::vector<QRect> keepClear;  // the control groups where they show
    std::vector<QRect> yieldable;  // the legend: kept clear of while there is room
    int scrollBar = 0;             // how much wider a lowered panel gets
};

inline constexpr int kPanelMargin = 8;  // from the area's edges and between panels

// Where panels of these sizes go, in order; scrolls[i]: panel i may be made
// lower (none may where scrolls is empty).
std::vector<QRect> StackPanels(const PanelRoom& room, const std::vector<QSize>& sizes,
                               const std::vector<bool>& scrolls = {});

class PanelLayout : public QObject {
    Q_OBJECT
public:
    // area: the drawing area, whose moves and resizes place the panels
    // again; room: asked each time the panels are placed.
    PanelLayout(QWidget& area, std::function<PanelRoom()> room);

    // A panel joins the column below those added before it. One derived
    // from ScrollingPanel may be made lower than it asks to be.
    void Add(QWidget* panel);
    // Places the panels shown now; cheap when none is.
    void Arrange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& area_;
    std::function<PanelRoom()> room_;
    struct Entry {
        QWidget* panel;
        QSize natural;                 // the size the panel gave itself
        std::optional<QSize> lowered;  // the size the layout gave it instead
    };
    std::vector<Entry> panels_;
    bool arranging_ = false;
};

}  // namespace kalv
