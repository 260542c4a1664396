#pragma once
// "GL-Zustand anzeigen" (Ctrl+G): the GL state the frame on screen leaves
// (while stepping: the one the step's object was drawn with), and on
// request each object's state from the frame's recording, in its pane.

#include "FrameSteps.h"
#include "Tool.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QWidget;

namespace kalv {

class StatePanel;
struct ToolPlace;

class StateTool : public QObject, public Tool {
    Q_OBJECT
public:
    // item: its toggle, made by the window from the tool's row. area: the
    // parent of the panel. redraw: draws and presents a frame now.
    StateTool(QAction& item, QWidget& area, std::function<void()> redraw);

    void BeforeFrame(const FrameContext& frame) override;
    // With the per-object table open outside stepping: the frame's own
    // drawing lists each object's state to it, with no replay.
    ObjectMarker* FrameMarker() override;
    void AfterFrame(const FrameContext& frame) override;
    void Retranslate() override;
    std::vector<ToolPane> Panes() const override;
    void SetPanelVisibility(const PanelVisibility& visibility) override;

    QAction* StateItem = nullptr;
    StatePanel* StateView() const { return panel_; }

private:
    // The table of each object's state is on screen.
    bool ObjectTableOpen() const;

    StatePanel* panel_;
    std::vector<FrameStep> objectStates_;  // of the frame between BeforeFrame and AfterFrame
    std::optional<StepRecorder> objectRecorder_;  // fills objectStates_ while the frame draws
};

// The row's make: the tool with its row's item.
Tool* MakeStateTool(const ToolPlace& place);

}  // namespace kalv
