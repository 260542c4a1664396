#pragma once
// What the frame loop and the window know of a tool: its part of the
// frame's inputs, its work before and after the frame with the frame's
// context, its words, what it keeps on the GL context, its panes beside the
// scene, its marks over it and its part of the status bar, and whether it
// may tell a lesson's answer. The loop walks the tools in the frame's order
// (the rows' frameOrder, see ToolRegistry.h) before the frame and in the
// opposite order after it, as nested guards are undone: a tool that
// changes the GL state for the frame (the depth view stops the colour
// writes) puts it back before the tools that came before it read it. A
// tool leaves the hooks it does not need empty.

#include "FrameCallList.h"
#include "FrameContext.h"
#include "ObjectMarker.h"
#include "PanelVisibility.h"
#include "StillPicture.h"

#include <QString>

#include <vector>

class QAction;
class QWidget;

namespace kalv {

// A pane beside the scene: its content, the item its × unchecks (none: the
// tool closes it itself), the dock's name in the remembered layout.
struct ToolPane {
    QWidget* content = nullptr;
    QAction* toggle = nullptr;
    QString objectName;
};

class Tool {
public:
    // The tool's part of what the frame draws; every value starts at 0, "off".
    virtual void AddInputs(ToolView& /*inputs*/) const {}
    // The part of the drawing area the scene's frame draws into, from its
    // bottom-left corner (device pixels): a tool that shows a picture of
    // its own beside the frame's narrows it, and covers the rest after the
    // frame. An empty client stays empty.
    virtual void ShapeClient(ClientSize& /*client*/) const {}
    // The learner's edits of the frame's calls it puts in force (see FrameEdits).
    virtual void AddEdits(FrameEdits& /*edits*/) const {}
    // Before the frame, from the state the frame starts with.
    virtual void BeforeFrame(const FrameContext& /*frame*/) {}
    // Told of each object the frame's own drawing draws (between BeforeFrame
    // and AfterFrame, outside stepping), or nullptr. Asked after BeforeFrame;
    // a marker only reads, so the frame stays the frame it would have been.
    virtual ObjectMarker* FrameMarker() { return nullptr; }
    // Where the frame's own drawing lists its calls (outside stepping), or
    // nullptr; its head (the state the frame starts from) the tool fills in
    // BeforeFrame. Asked after BeforeFrame, as FrameMarker.
    virtual FrameCallList* FrameCalls() { return nullptr; }
    // After the frame was drawn (not after one that drew nothing).
    virtual void AfterFrame(const FrameContext& /*frame*/) {}
    // The words of its panes in the language installed.
    virtual void Retranslate() {}
    // The context is about to go (current now): what the tool keeps on it goes first.
    virtual void ReleaseContextObjects() {}
    // Its panes beside the scene, in the order they join the window.
    virtual std::vector<ToolPane> Panes() const { return {}; }
    // What it lays over the picture (a crosshair), hidden with the controls.
    virtual std::vector<QWidget*> OverScene() const { return {}; }
    // What it shows in the window's status bar (the readout under the
    // pointer), shown and hidden through the PanelVisibility; the bar shows
    // while one of them is wanted.
    virtual QWidget* StatusBarPart() const { return nullptr; }
    // The window's say in what of the tool shows (see PanelVisibility.h).
    virtual void SetPanelVisibility(const PanelVisibility& /*visibility*/) {}
    // Its pane's × was clicked, for a pane without a toggle to uncheck.
    virtual void PaneClosed(QWidget* /*content*/) {}
    // While a lesson's question is open the tools that would tell its answer
    // are off (the window switches their items off by the registry); a tool
    // gives up what its item does not end, such as an armed probe.
    virtual void SetRevealingToolsAvailable(bool /*available*/) {}

protected:
    ~Tool() = default;
};

}  // namespace kalv
