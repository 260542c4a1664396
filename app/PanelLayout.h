#pragma once
// One rule places every tool panel over the drawing area, so that no panel
// covers another, the title line, a control group or the depth legend:
// - the panels stand in a column at the drawing area's right edge, 8 px in,
//   in the order they were added, from below the title line downwards;
// - a panel that would lie on a control group or the legend moves down past
//   it; one that no longer fits above the area's bottom starts a new column
//   left of the one before;
// - where that leaves a panel without room (1024 x 768 at 200 %), the panels
//   are placed again free to cover the legend, never each other, the title
//   or a group;
// - only where nothing is free even then (a window far below 1024 x 768)
//   does a panel go back to the first column's top and may cover something.
// A panel is placed again whenever it shows, changes size, or the room changes.

#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class QWidget;

namespace kalv {

// What the panels may use, in their parent's coordinates.
struct PanelRoom {
    QRect area;                    // the drawing area
    int top = 0;                   // the first row below the title line
    std::vector<QRect> keepClear;  // the control groups where they show
    std::vector<QRect> yieldable;  // the legend: kept clear of while there is room
};

inline constexpr int kPanelMargin = 8;  // from the area's edges and between panels

// Where panels of these sizes go, in order.
std::vector<QRect> StackPanels(const PanelRoom& room, const std::vector<QSize>& sizes);

class PanelLayout : public QObject {
    Q_OBJECT
public:
    // area: the drawing area, whose moves and resizes place the panels
    // again; room: asked each time the panels are placed.
    PanelLayout(QWidget& area, std::function<PanelRoom()> room);

    // A panel joins the column below those added before it.
    void Add(QWidget* panel);
    // Places the panels shown now; cheap when none is.
    void Arrange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& area_;
    std::function<PanelRoom()> room_;
    std::vector<QWidget*> panels_;
    bool arranging_ = false;
};

}  // namespace kalv
