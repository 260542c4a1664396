#pragma once
// The tools that look inside the frame, as the window offers them, their
// items made from the tools' registry: the depth view drawn over the frame
// (with its grey scale and the pointer's readout), the GL state panel, the
// pixel history and the view volume.
// All are off until chosen; the frame loop calls BeforeFrame and AfterFrame
// with the frame's context around each frame, and what the panels show
// follows the picture that context names.

#include "DepthCanvas.h"
#include "DepthView.h"
#include "FrameContext.h"
#include "FrameSteps.h"
#include "PanelVisibility.h"
#include "PixelHistory.h"
#include "Render.h"
#include "RejectionMap.h"
#include "Tool.h"
#include "ToolRegistry.h"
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
class StatePanel;
class VolumeTool;

// What the tools add to a frame's inputs: a frame looks different when one
// of these changes (the panes stand beside the frame and do not change it).
// A pending probe needs a frame too: the history is taken as it is drawn.
struct LookInsideInputs {
    bool depthView = false;
    DepthViewOptions depthOptions;
    bool probePending = false;
};

class LookInside : public QObject, public Tool {
    Q_OBJECT
public:
    // items: made by the window from the registry's rows. area: the widget
    // the drawing surface fills, parent of the panels. redraw: draws and
    // presents a frame now, without advancing the motion.
    LookInside(const ToolItems& items, DrawingSurface& surface, QWidget& area, std::function<void()> redraw);

    void AddInputs(ToolView& inputs) const override;
    void BeforeFrame(const FrameContext& frame) override;
    void AfterFrame(const FrameContext& frame) override;
    void ReleaseContextObjects() override;
    // The panels' words in the language installed (the window gives the items theirs).
    void Retranslate() override;
    // With the per-object table open outside stepping: the frame's own
    // drawing lists each object's state to it, with no replay.
    ObjectMarker* FrameMarker() override;

    LookInsideInputs FrameInputs() const;

    // Every native widget the tools lay over the frame, for the window to
    // hide with its controls; visibility then decides what shows.
    std::vector<QWidget*> Panels() const;
    void SetPanelVisibility(const PanelVisibility& visibility);

    // Where the depth view's legend lies in the drawing area while the view
    // is on (the room it takes with every colour row), in logical pixels.
    std::optional<QRect> LegendArea() const;
    // While a lesson's question is open, the tools that would tell its
    // answer are off (the window switches their items off by the registry):
    // the probe is given up and the history closed.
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
    void TakeHistory(const FrameContext& frame);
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
    std::optional<RejectionMap> rejections_;    // of the frame between BeforeFrame and AfterFrame
    std::optional<ColourWrites> pausedColour_;  // between BeforeFrame and AfterFrame
    std::optional<QPointF> pendingProbe_;  // where the pointer was, in the surface's logical pixels
    std::optional<PixelHistory> lastHistory_;
    // Where and of which picture the history shown was taken.
    std::optional<QPointF> probedAt_;
    std::optional<ClientSize> probedPicture_;  // the picture probedAt_ is a pixel of
    PictureFacts historyFacts_;
    std::vector<FrameStep> objectStates_;  // of the frame between BeforeFrame and AfterFrame
    std::optional<StepRecorder> objectRecorder_;  // fills objectStates_ while the frame draws
};

}  // namespace kalv
