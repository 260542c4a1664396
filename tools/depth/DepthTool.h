#pragma once
// "Tiefenpuffer anzeigen" (Ctrl+T), "Tiefe linear anzeigen" and the grey
// scale's submenu: the frame's depth buffer drawn as grey over the frame,
// its colour writes stopped for the frame, why a pixel holds no depth
// (from the frame's recording once the picture stands still), and the
// legend in its pane.

#include "DepthCanvas.h"
#include "DepthView.h"
#include "RejectionMap.h"
#include "Tool.h"
#include "ToolRegistry.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QWidget;

namespace kalv {

class DepthLegendPane;
class DepthScaleItems;
class DrawingSurface;

class DepthTool : public QObject, public Tool {
    Q_OBJECT
public:
    // items: made by the window from the tool's rows (the view, the linear
    // view, the scale's submenu). area: the parent of the legend. redraw:
    // draws and presents a frame now.
    DepthTool(const ToolItems& items, DrawingSurface& surface, QWidget& area, std::function<void()> redraw);

    void AddInputs(ToolView& inputs) const override;
    void BeforeFrame(const FrameContext& frame) override;
    void AfterFrame(const FrameContext& frame) override;
    void ReleaseContextObjects() override;
    void Retranslate() override;
    std::vector<ToolPane> Panes() const override;
    void SetPanelVisibility(const PanelVisibility& visibility) override { visibility_ = visibility; }

    bool On() const;
    DepthViewOptions Options() const;
    // The depth view's values of the frame drawn last, while the view is on.
    DepthCanvas* Canvas() const { return canvas_.get(); }

    QAction* DepthViewItem = nullptr;
    QAction* LinearDepthItem = nullptr;
    // The depth view's legend, in a pane while the view is on.
    DepthLegendPane* LegendPane() const { return legendPane_; }
    DepthScaleItems& Scales() const { return *scales_; }

private:
    DrawingSurface& surface_;
    DepthLegendPane* legendPane_;
    DepthScaleItems* scales_;
    PanelVisibility visibility_ = ShowAsWanted();
    double clearDepth_ = 1.0;
    double textScale_ = 1.0;  // the scene text's size, which the legend follows
    std::unique_ptr<DepthCanvas> canvas_;       // while the view is on
    std::optional<RejectionMap> rejections_;    // of the frame between BeforeFrame and AfterFrame
    std::optional<ColourWrites> pausedColour_;  // between BeforeFrame and AfterFrame
};

// The row's make: the tool with its rows' items.
Tool* MakeDepthTool(const ToolPlace& place);

}  // namespace kalv
