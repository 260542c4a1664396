#pragma once
// "Schritt für Schritt": the frame shown as it stood after the clear and
// after each object it draws, one picture per step. The animation waits,
// the frame's inputs stay in force; → / ← (Page Down / Page Up) step, Home
// and End jump to the clear and the whole frame, Esc or Ctrl+E leave. A
// caption names the step and the state its object was drawn with, a ring
// marks what the object wrote, and the look-inside tools follow the step.
//
// The live frame keeps running underneath: whenever the inputs change the
// frame loop draws it (never shown) first, so the GL state it carries on is
// exactly that of frames never stepped; the step itself is replayed from
// the frame's recording inside a guard.

#include "FrameContext.h"
#include "FrameSteps.h"
#include "PanelVisibility.h"
#include "StepChooser.h"
#include "SteppedFrames.h"
#include "Tool.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QWidget;

namespace kalv {

class StepCaption;
struct ToolPlace;

class FrameStepping : public QObject, public Tool, public SteppedFrames, public StepChooser {
    Q_OBJECT
public:
    // item: its toggle, made by the window from the tool's row. area: the
    // drawing area, parent of the caption. redraw draws and presents a
    // frame now.
    FrameStepping(QAction& item, QWidget& area, std::function<void()> redraw);

    bool Active() const override { return active_; }
    // The step shown: 0 for the clear, the last index for the whole frame.
    int Step() const { return step_; }
    // The steps of the frame shown, as listed at the last stepped frame.
    const std::vector<FrameStep>& Steps() const { return steps_; }
    // The tool's part of the frame's inputs: 0 while off.
    std::int64_t FrameInput() const { return active_ ? static_cast<std::int64_t>(step_) + 1 : 0; }
    void AddInputs(ToolView& inputs) const override { inputs[ToolInput::FrameStep] = FrameInput(); }

    void Start();
    void Leave();
    void GoTo(int step);
    // Starts stepping if it was off, then goes to the step.
    void ShowStep(int step) override;

    // While stepping, as FrameLoop calls them after the live frame:
    // TakeSteps takes the steps from the frame's recording and gives the
    // step shown (the whole frame, chosen, stays the whole frame when the
    // frame gains or loses objects); Draw draws the frame cut after it;
    // AfterFrame marks its object and shows the caption.
    FrameStep TakeSteps(const FrameContext& frame) override;
    bool Draw(const FrameContext& frame) const override;
    void AfterFrame(const FrameContext& frame) override;

    QWidget* Caption() const;
    std::vector<ToolPane> Panes() const override;
    void SetPanelVisibility(const PanelVisibility& visibility) override;
    void Retranslate() override;

    QAction* SteppingItem = nullptr;  // "Schritt für Schritt", Ctrl+E

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The step a key leads to; none for keys stepping does not take.
    std::optional<int> StepForKey(int key) const;
    int LastIndex() const { return steps_.empty() ? 0 : static_cast<int>(steps_.size()) - 1; }

    std::function<void()> redraw_;
    StepCaption* caption_;
    bool active_ = false;
    int step_ = 0;
    bool toEnd_ = false;  // the whole frame chosen: it stays so when the frame changes
    std::vector<FrameStep> steps_;
};

// The row's make: the tool with its row's item.
Tool* MakeFrameStepping(const ToolPlace& place);

}  // namespace kalv
