#pragma once
// The readout in the window's status bar while the depth view or the view
// volume is on (the bar shows only then): the pixel under the pointer (as
// --history names it), the depth the frame on screen stored there, its
// depth before the eye, and whether the clear
// value is still there. The values come from the frame's depth buffer,
// kept after each frame while the pointer is over the scene, so moving the
// pointer draws nothing; only the pixel under the pointer is read, when the
// pointer or the frame changed. With the pointer elsewhere nothing is kept.
// Where a tool shows another frame in part of the picture (the compared
// frame B), the readout there tells that frame's depth, or says it has none.

#include "DepthReadout.h"
#include "PanelVisibility.h"
#include "Tool.h"

#include <QObject>
#include <QPoint>
#include <QPointF>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QOpenGLContext;
class QWidget;

namespace kalv {

class DepthCanvas;
class DepthTool;
class DrawingSurface;
class GLErrorLog;
struct ToolPlace;

// What a tool showing another frame in part of the picture says of one of
// the picture's device pixels (origin top left).
struct DepthBeside {
    bool shown = false;                  // the other frame shows there, not the frame on screen
    std::optional<DepthReading> reading;  // its depth there, if it has one
};

// A row of the registry without an item: the tools that read depth share it.
class PointerReadout : public QObject, public Tool {
    Q_OBJECT
public:
    // row: told the pointer's pixel row (GL window coordinates), or nullopt
    // when the readout has none (for the ray in the side view).
    // redraw: draws and presents a frame now (for the frame's depth when
    // the pointer comes over the scene after it was drawn).
    // wantedBy: the items of the tools that read depth (one on: the readout
    // shows). depth: the depth view, whose values it reads while the view is
    // on; its AfterFrame comes first, its context objects go after these.
    PointerReadout(DrawingSurface& surface, QWidget& area, std::function<void(std::optional<int>)> row,
                   std::function<void()> redraw, std::vector<const QAction*> wantedBy, const DepthTool& depth);

    void BeforeFrame(const FrameContext& frame) override;
    void AfterFrame(const FrameContext& frame) override;
    void ReleaseContextObjects() override { Forget(); }
    // After each frame, with its context current. wanted: a tool that reads
    // depth is on. canvas: the depth view's, holding this frame's values
    // (read, not copied, until the next frame or Forget), or nullptr.
    // The label's visibility says whether the readout is wanted at all;
    // off the scene it is empty. errors: the frame's GL error log, if checked.
    void Update(bool wanted, ClientSize client, double clearDepth, bool perspective, DepthCanvas* canvas,
                GLErrorLog* errors = nullptr);
    // Before the canvas goes: nothing of it is read any more.
    void Forget();
    void SetPanelVisibility(const PanelVisibility& visibility) override { visibility_ = visibility; }
    QWidget* StatusBarPart() const override;

    // The tool that shows another frame in part of the picture; none: {}.
    void SetBeside(std::function<DepthBeside(QPoint pixel)> beside) { beside_ = std::move(beside); }

    QLabel* Label() const { return label_; }
    // Of the frame on screen; over the other frame nothing (see ReadingBeside).
    const std::optional<DepthReading>& Reading() const { return reading_; }
    const std::optional<DepthReading>& ReadingBeside() const { return readingBeside_; }
    const FrameDepth& Depth() const { return depth_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show();
    void Hide();

    DrawingSurface& surface_;
    QWidget& area_;
    std::function<void(std::optional<int>)> row_;
    std::function<void()> redraw_;
    std::vector<const QAction*> wantedBy_;
    const DepthTool& depthTool_;
    double clearDepth_ = 1.0;  // of the frame between BeforeFrame and AfterFrame
    bool redrawing_ = false;
    QLabel* label_;
    PanelVisibility visibility_ = ShowAsWanted();
    bool wanted_ = false;
    FrameDepth depth_;
    QOpenGLContext* context_ = nullptr;  // the one the frame's depth is kept in
    std::optional<QPointF> pointer_;  // the surface's logical pixels
    std::optional<DepthReading> reading_;
    std::function<DepthBeside(QPoint pixel)> beside_;
    std::optional<DepthReading> readingBeside_;
    bool fresh_ = false;  // reading_ is of the depth kept now: the same pixel needs no new read
};

// The row's make: the readout of the depth view's values and of the side
// view's pointer row, shown while either tool is on.
Tool* MakePointerReadout(const ToolPlace& place);

}  // namespace kalv
