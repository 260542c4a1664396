#pragma once
// The three tools that look inside the frame, as the window offers them:
// items in the drawing area's context menu with window-wide shortcuts, the
// depth view drawn over the frame, the GL state panel and the pixel history.
// All are off until chosen; the window calls BeforeFrame and AfterFrame
// around each frame and otherwise knows nothing of them.

#include "DepthCanvas.h"
#include "DepthView.h"
#include "FrameSteps.h"
#include "PanelVisibility.h"
#include "PixelHistory.h"
#include "Render.h"
#include "RejectionMap.h"
#include "StillPicture.h"
#include "ViewState.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QWidget;

namespace kalv {

class DepthLegendPane;
class DepthScaleItems;
class DrawingSurface;
class HistoryPanel;
class PointerReadout;
class SceneMenu;
class StatePanel;
class VolumeTool;

// What the tools add to a frame's inputs: a frame looks different when one
// of these changes (the panes stand beside the frame and do not change it).
// A pending probe needs a frame too: the history is taken as it is drawn.
struct LookInsideInputs {
    bool depthView = false;
    DepthViewOptions depthOptions;
    bool probePending = false;
    bool operator==(const LookInsideInputs& o) const
    {
        return depthView == o.depthView && depthOptions == o.depthOptions && probePending == o.probePending;
    }
    bool operator!=(const LookInsideInputs& o) const { return !(*this == o); }
};

class LookInside : public QObject {
    Q_OBJECT
public:
    // area: the widget the drawing surface fills, parent of the panels.
    // redraw: draws and presents a frame now, without advancing the motion.
    LookInside(SceneMenu& menu, DrawingSurface& surface, QWidget& area, std::function<void()> redraw);

    void BeforeFrame(const ViewState& state, const FieldValues& fields, ClientSize client, const FontBases& fonts);
    void AfterFrame(const ViewState& state, ClientSize client);

    // The context is about to go (current now): what the tools keep on it goes first.
    void ReleaseContextObjects();

    LookInsideInputs FrameInputs() const;
    // The menu items' captions in the language installed.
    void Retranslate();

    // Every native widget the tools lay over the frame, for the window to
    // hide with its controls; visibility then decides what shows.
    std::vector<QWidget*> Panels() const;
    void SetPanelVisibility(const PanelVisibility& visibility);

    // While the frame is shown step by step: the step shown, which the
    // history and the state panel follow; none for the live frame.
    void FollowStep(std::optional<FrameStep> step);
    // Where the depth view's legend lies in the drawing area while the view
    // is on (the room it takes with every colour row), in logical pixels.
    std::optional<QRect> LegendArea() const;
    // While a lesson's question is open, the tools that would tell its
    // answer are switched off and cannot be chosen; afterwards they can.
    void SetRevealingToolsAvailable(bool available);

    // Probes the pixel under pos (the surface's logical pixels) with the next
    // frame. The window's pointer routing decides which press probes.
    void Probe(const QPointF& pos);

    QAction* DepthViewItem = nullptr;
    QAction* LinearDepthItem = nullptr;
    QAction* StateItem = nullptr;
    QAction* HistoryItem = nullptr;
    StatePanel* StateView() const { return statePanel_; }
    // The depth view's legend, in a pane while the view is on.
    DepthLegendPane* LegendPane() const { return legendPane_; }
    HistoryPanel* HistoryView() const { return historyPanel_; }
    VolumeTool& Volume() const { return *volume_; }  // "Sichtvolumen"
    DepthScaleItems& Scales() const { return *scales_; }  // the depth view's grey scale
    PointerReadout& Readout() const { return *readout_; }  // beside the pointer while depth is shown
    bool ProbeArmed() const { return armed_; }
    const std::optional<PixelHistory>& LastHistory() const { return lastHistory_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Arm(bool armed);
    // The keyboard's way to a pixel while armed: arrows move a crosshair
    // (by device pixels), Enter probes where it stands.
    void MoveCrosshair(QPoint by);
    void ProbeAtCrosshair();
    void TakeHistory(const ViewState& state, const FieldValues& fields, ClientSize client, const FontBases& fonts);
    // The state panel's table of each object's state is on screen.
    bool ObjectTableOpen() const;

    DrawingSurface& surface_;
    std::function<void()> redraw_;
    StatePanel* statePanel_;
    HistoryPanel* historyPanel_;
    DepthLegendPane* legendPane_;
    PanelVisibility visibility_ = ShowAsWanted();
    VolumeTool* volume_ = nullptr;
    DepthScaleItems* scales_ = nullptr;
    PointerReadout* readout_ = nullptr;
    bool armed_ = false;
    std::optional<QPoint> crosshair_;  // device pixels of the surface, from the top left
    double clearDepth_ = 1.0;
    double textScale_ = 1.0;  // the scene text's size, which the legend follows
    std::unique_ptr<DepthCanvas> depthCanvas_;  // while the depth view is on
    // The last frame's inputs: a frame with the same ones stands still, and
    // only then is a rejection map worth its replay of the frame.
    std::optional<kalv::FrameInputs> lastInputs_;
    std::optional<RejectionMap> rejections_;    // of the frame between BeforeFrame and AfterFrame
    std::optional<ColourWrites> pausedColour_;  // between BeforeFrame and AfterFrame
    std::optional<QPointF> pendingProbe_;  // where the pointer was, in the surface's logical pixels
    std::optional<PixelHistory> lastHistory_;
    // Where and for which frame the history shown was taken.
    std::optional<QPointF> probedAt_;
    std::optional<ClientSize> probedPicture_;  // the picture probedAt_ is a pixel of
    std::optional<kalv::FrameInputs> historyInputs_;
    int historyStep_ = kWholeFrame;
    std::optional<FrameStep> step_;  // while stepping
    std::vector<FrameStep> objectStates_;  // of the frame between BeforeFrame and AfterFrame
};

}  // namespace kalv
