#pragma once
// The GL state panel: a pane beside the drawing area
// with one line per value, name then value. A value that changed since the
// previous frame is highlighted for about two seconds.

#include "ChangeHighlight.h"
#include "FrameSteps.h"
#include "PanelVisibility.h"
#include "StateReading.h"

#include "ScrollingPanel.h"

#include <vector>

class QGridLayout;
class QLabel;
class QToolButton;
class QTimer;

namespace kalv {

class ObjectStateTable;

class StatePanel : public ScrollingPanel {
    Q_OBJECT
public:
    explicit StatePanel(QWidget* parent, ChangeHighlight::Clock::duration hold = std::chrono::seconds(2));

    void SetVisibility(PanelVisibility visibility) { visibility_ = std::move(visibility); }

    // Shows the lines, and the panel if it was withdrawn.
    void ShowLines(const std::vector<StateLine>& lines);
    // What the lines describe: the state after the frame, or (while the
    // frame is shown step by step) the state `step` was drawn with.
    void SetMoment(const FrameStep* step);
    // The state each object of the frame was drawn with, below the lines;
    // current: the step shown (0: none).
    void ShowObjects(const std::vector<FrameStep>& steps, int current);
    // The tool is off: the panel goes, and a frame does not bring it back.
    void Withdraw();
    // Forget the last reading: after the panel was hidden, the next reading
    // is a fresh start, not a change.
    void Restart();

    int LineCount() const { return static_cast<int>(values_.size()); }
    QString Name(int line) const;
    QString Value(int line) const;
    bool IsHighlighted(int line) const;
    QString Moment() const;
    const ObjectStateTable& Objects() const { return *objects_; }
    // "Je Objekt": the table is folded away until asked for, so the panel
    // stays as small as the lines on a small window.
    QToolButton* ObjectsButton() const { return objectsButton_; }

private:
    void Repaint();

    PanelVisibility visibility_ = ShowAsWanted();
    bool wanted_ = false;  // on screen unless the window keeps its panels hidden
    ChangeHighlight highlight_;
    QLabel* moment_;
    QToolButton* objectsButton_;  // opens the table below the lines
    QGridLayout* lines_;
    ObjectStateTable* objects_;
    std::vector<QLabel*> names_;
    std::vector<QLabel*> values_;
    QTimer* fade_;
};

}  // namespace kalv
