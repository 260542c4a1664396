#pragma once
// "GL-Aufrufe" (Ctrl+K): the calls of the frame on screen, recorded from
// the frame itself while the pane is open (outside stepping the frame's own
// drawing lists them; while stepping, a frame drawn under the step), and
// the learner's edits of them, which are the frame's inputs while the pane
// is open, over a lesson page's: closing it suspends them, opening it
// brings them back; "Alles zurücksetzen" takes back the learner's alone.
// So does the lab's depth buffer (16, 24 or 32 bits) the frame is drawn
// into. The lab's scene is the window's example: the pane asks for it and
// shows it.

#include "FrameCallList.h"
#include "Tool.h"

#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace kalv {

class CallsPanel;
struct ToolPlace;

class CallsTool : public QObject, public Tool {
    Q_OBJECT
public:
    CallsTool(QAction& item, QWidget& area, std::function<void()> redraw);

    // The learner's edits in place of the ones the pane had (the command
    // line's --depth-func ...; none: a lesson's page as it starts): any
    // open the pane. Shown from the next frame on.
    void SetEdits(const FrameEdits& edits);
    const FrameEdits& Edits() const { return edits_; }
    // Opens the pane with the frame drawn into a depth buffer of so many
    // bits (16, 24, 32), or, with 0, into the window's own.
    void SetDepthBits(int bits);
    int DepthBits() const { return depthBits_; }
    // The listing on the pane: of the last settled frame taken while it was open.
    const FrameCallList& Listing() const { return shown_; }

    void AddInputs(ToolView& inputs) const override;
    void AddEdits(FrameEdits& edits) const override;
    void BeforeFrame(const FrameContext& frame) override;
    FrameCallList* FrameCalls() override;
    void AfterFrame(const FrameContext& frame) override;
    void Retranslate() override;
    std::vector<ToolPane> Panes() const override;
    void SetPanelVisibility(const PanelVisibility& visibility) override;

    QAction* Item = nullptr;
    CallsPanel* Panel() const { return panel_; }

signals:
    // A drawing call was clicked: the frame is to be shown up to its step.
    void stepChosen(int step);
    // The lab's scene (true) or the example shown before it is asked for.
    void labSceneChosen(bool zFight);

private:
    void Edit(const FrameEdits& edits);

    CallsPanel* panel_;
    std::function<void()> redraw_;
    FrameEdits edits_;
    int depthBits_ = 0;
    FrameCallList shown_;                   // the listing on the pane
    std::optional<FrameCallList> taking_;   // being listed by this frame
    bool listen_ = false;                   // the frame's own drawing lists into taking_
    PictureFacts facts_;
};

// The registry's make function (its row ToolId::Calls).
Tool* MakeCallsTool(const ToolPlace& place);

}  // namespace kalv
