#pragma once
// "Sichtvolumen" (Ctrl+B): the view volume from the side with the depth
// curve, for the frame on screen, in a pane beside the drawing area. The
// figure is drawn before the frame from the state the frame starts with (it
// replays the frame's recording, leaving every GL state as it was), and
// only while it is not yet the final one of the picture on screen: still
// pictures cost nothing. While the picture moves it follows every third
// frame only (it costs about a frame), and says so. A pixel history taken
// of the picture adds the pixel's ray and its fragments as dots, for as
// long as the picture stays. The panel's context menu saves the figure as
// vector graphics ("Als SVG speichern …").

#include "FrameContext.h"
#include "PixelHistory.h"
#include "ProbeSource.h"
#include "Tool.h"
#include "VolumeFigure.h"

#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace kalv {

class VolumePanel;
struct ToolPlace;

class VolumeTool : public QObject, public Tool {
    Q_OBJECT
public:
    // item: its toggle, made by the window from the tool's row. area: the
    // widget the drawing surface fills, parent of the panel. redraw: draws
    // and presents a frame now. probes: the pixel history, whose pixel's ray
    // the figure draws (its BeforeFrame comes first).
    VolumeTool(QAction& item, QWidget& area, std::function<void()> redraw, const ProbeSource& probes);

    void BeforeFrame(const FrameContext& frame) override;
    void Retranslate() override;
    std::vector<ToolPane> Panes() const override;
    void SetPanelVisibility(const PanelVisibility& visibility) override;
    // The figure shown as SVG, or as PDF where the name ends so: false and
    // a message on the window when it cannot be written (or none is shown).
    bool SaveFigure(const QString& path);

    QAction* Item = nullptr;
    VolumePanel* Panel() const { return panel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SaveFigureWithDialog();
    bool Write(const std::optional<VolumeFigure>& figure, const QString& path);

    QWidget& area_;
    const ProbeSource& probes_;
    QString folder_;  // where the last figure was saved
    VolumePanel* panel_;
    static constexpr int kMovingFigureEvery = 3;
    PictureFacts shown_;  // the figure on show
    int framesWithoutFigure_ = 0;
    bool withRay_ = false;  // it shows a history's ray
};

// The row's make: the tool with its row's item and the history's probe.
Tool* MakeVolumeTool(const ToolPlace& place);

}  // namespace kalv
