#pragma once
// The view volume from the side in the window: a native panel over the
// drawing area showing the figure of the frame on screen (VolumeFigure).
// The panel only shows what it is given; when to draw a new figure is the
// window's decision, and where it lies the window's panes'.

#include "PanelVisibility.h"
#include "VolumeFigure.h"

#include "ScrollingPanel.h"

#include <optional>

class QAction;

namespace kalv {

class VolumePanel : public ScrollingPanel {
    Q_OBJECT
public:
    explicit VolumePanel(QWidget* area);
    // The size, in pixels, the next figure should have to fill the panel
    // (where its pane leaves less room, the figure scrolls).
    QSize FigureSize() const;
    // The panel at `size`, frame included, the figure filling it.
    void Fit(QSize size);
    // Its size is SizeVolumePanel's, at every text size.
    void FitContent() override;
    void SetVisibility(PanelVisibility visibility) { visibility_ = std::move(visibility); }

    // Shows the figure, and the panel if it was withdrawn.
    void ShowFigure(VolumeFigure figure);
    // The tool is off: the panel goes, and a frame does not bring it back.
    void Withdraw();
    // The pointer's pixel row (GL window coordinates), its ray drawn over
    // the figure; nullopt: the pointer is not over the scene.
    void SetPointerRow(std::optional<int> row);
    std::optional<int> PointerRow() const { return pointerRow_; }
    // The figure shown is of a frame a little before the one on screen:
    // the picture moves and the figure follows at a lower rate.
    void SetBehindTheMotion(bool behind);
    bool BehindTheMotion() const { return behind_; }
    bool Wanted() const { return wanted_; }
    // "Als SVG speichern …" in the panel's context menu; what it saves is
    // the window's to decide.
    QAction* SaveItem() const { return saveItem_; }
    const std::optional<VolumeFigure>& Figure() const { return figure_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PanelVisibility visibility_ = ShowAsWanted();
    QAction* saveItem_;
    bool wanted_ = false;
    std::optional<VolumeFigure> figure_;
    std::optional<int> pointerRow_;
    bool behind_ = false;
};

// The panel's size in a drawing area of `area` pixels: wide enough for the
// figure's labels, within the area however small it is.
QSize VolumePanelSize(QSize area);

// Gives the panel its size in its parent.
void SizeVolumePanel(VolumePanel& panel);

}  // namespace kalv
