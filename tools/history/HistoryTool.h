#pragma once
// "Pixel-Geschichte": the item arms the probe (Ctrl+click probes at once),
// the next click or the keyboard's crosshair (arrows by device pixels,
// Enter) names a pixel, and the next frame takes every fragment that
// reaches it, shown in its pane. The open history follows the picture:
// outdated while it moves, taken again at the same pixel in the first
// frame that stands still, and at the same scene point when a pane comes
// or goes.

#include "FrameContext.h"
#include "PixelHistory.h"
#include "ProbeSource.h"
#include "Render.h"
#include "Tool.h"

#include <QObject>
#include <QPoint>
#include <QPointF>

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace kalv {

class DrawingSurface;
class HistoryPanel;
struct ToolPlace;

class HistoryTool : public QObject, public Tool, public ProbeSource, public PixelProbe {
    Q_OBJECT
public:
    // item: made by the window from the tool's row. area: the widget the
    // drawing surface fills, parent of the panel. redraw: draws and
    // presents a frame now, without advancing the motion.
    HistoryTool(QAction& item, DrawingSurface& surface, QWidget& area, std::function<void()> redraw);

    void AddInputs(ToolView& inputs) const override;
    void BeforeFrame(const FrameContext& frame) override;
    void AfterFrame(const FrameContext& frame) override;
    void Retranslate() override;
    std::vector<ToolPane> Panes() const override;
    std::vector<QWidget*> OverScene() const override;
    void SetPanelVisibility(const PanelVisibility& visibility) override;
    void PaneClosed(QWidget* content) override;
    // The probe is given up and the history closed.
    void SetRevealingToolsAvailable(bool available) override;
    ProbedPixel ProbedOf(const FrameContext& frame) const override;

    // Probes the pixel under pos (the surface's logical pixels) with the next
    // frame. The window's pointer routing decides which press probes.
    void Probe(const QPointF& pos) override;

    QAction* HistoryItem = nullptr;
    HistoryPanel* HistoryView() const { return panel_; }
    bool ProbeArmed() const override { return armed_; }
    void Disarm() override { Arm(false); }
    const std::optional<PixelHistory>& LastHistory() const { return lastHistory_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Arm(bool armed);
    void MoveCrosshair(QPoint by);
    void ProbeAtCrosshair();
    void TakeHistory(const FrameContext& frame);

    DrawingSurface& surface_;
    std::function<void()> redraw_;
    HistoryPanel* panel_;
    bool armed_ = false;
    std::optional<QPoint> crosshair_;  // device pixels of the surface, from the top left
    std::optional<QPointF> pendingProbe_;  // where the pointer was, in the surface's logical pixels
    bool fresh_ = false;  // the history was taken in the frame between BeforeFrame and AfterFrame
    std::optional<PixelHistory> lastHistory_;
    // Where and of which picture the history shown was taken.
    std::optional<QPointF> probedAt_;
    std::optional<ClientSize> probedPicture_;  // the picture probedAt_ is a pixel of
    PictureFacts facts_;
};

// The row's make: the tool with its row's item.
Tool* MakeHistoryTool(const ToolPlace& place);

}  // namespace kalv
