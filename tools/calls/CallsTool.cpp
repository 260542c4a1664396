#include "CallsTool.h"

#include "CallsPanel.h"
#include "Scenes.h"
#include "StepChooser.h"
#include "ToolRegistry.h"

#include <QAction>
#include <QPushButton>

namespace kalv {

CallsTool::CallsTool(QAction& item, QWidget& area, std::function<void()> redraw)
    : QObject(&area), Item(&item), panel_(new CallsPanel(&area)), redraw_(std::move(redraw))
{
    connect(Item, &QAction::toggled, this, [this](bool on) {
        facts_.Forget();
        if (!on)
            panel_->Withdraw();
        redraw_();  // the edits come into force or are suspended at once
    });
    connect(panel_, &CallsPanel::editsRequested, this, &CallsTool::Edit);
    connect(panel_, &CallsPanel::resetRequested, this, [this] { Edit(FrameEdits{}); });
    connect(panel_, &CallsPanel::stepChosen, this, &CallsTool::stepChosen);
    connect(panel_, &CallsPanel::labSceneRequested, this, &CallsTool::labSceneChosen);
    connect(panel_, &CallsPanel::depthBitsRequested, this, [this](int bits) {
        depthBits_ = bits;
        redraw_();
    });
}

void CallsTool::SetDepthBits(int bits)
{
    Item->setChecked(true);
    depthBits_ = bits;
    panel_->ShowDepthBits(bits);
    redraw_();
}

void CallsTool::AddInputs(ToolView& inputs) const
{
    if (Item->isChecked())
        inputs[ToolInput::DepthBits] = depthBits_;
}

void CallsTool::SetEdits(const FrameEdits& edits)
{
    // Drawn by the caller's next frame: a lesson sets a page's state in
    // steps and draws only the whole of it.
    edits_ = edits;
    panel_->SetEdits(edits);
    if (edits.Any())
        Item->setChecked(true);
}

void CallsTool::Edit(const FrameEdits& edits)
{
    edits_ = edits;
    panel_->SetEdits(edits);
    if (Item->isChecked())
        redraw_();  // shown at the next frame, not at the next tick
}

void CallsTool::AddEdits(FrameEdits& edits) const
{
    if (Item->isChecked())
        edits.Overlay(edits_);  // over a lesson page's
}

void CallsTool::BeforeFrame(const FrameContext& frame)
{
    taking_.reset();
    listen_ = false;
    // A listing of a settled frame is that of every frame with its inputs:
    // one is taken when the picture changed, none while it moves.
    if (!Item->isChecked() || frame.Client().Empty() || !frame.settled || facts_.Current(frame))
        return;
    if (frame.step) {
        // The step is drawn from the frame's recording; the calls come from
        // a frame drawn underneath it, from the state the step starts with.
        ViewState view = frame.View();
        taking_ = RecordFrameCalls(view, frame.fields, frame.Client(), frame.Fonts(), frame.inputs.edits, &shown_);
    } else {
        taking_ = StartFrameCalls(frame.View(), &shown_);
        listen_ = true;
    }
}

FrameCallList* CallsTool::FrameCalls()
{
    return listen_ && taking_ ? &*taking_ : nullptr;
}

void CallsTool::AfterFrame(const FrameContext& frame)
{
    listen_ = false;
    if (!Item->isChecked())
        return;
    panel_->ShowLabScene(frame.View().ExampleId == kLabZFight);
    const std::optional<int> step = frame.step ? std::optional<int>(frame.step->index) : std::nullopt;
    if (taking_) {
        shown_ = std::move(*taking_);
        taking_.reset();
        facts_.Took(frame);
        panel_->SetEdits(edits_);
        panel_->Show(shown_, step);
    }
    panel_->SetOutdated(!facts_.Of(frame));
}

void CallsTool::Retranslate()
{
    panel_->Retranslate();
}

std::vector<ToolPane> CallsTool::Panes() const
{
    return {{panel_, Item, QStringLiteral("GLAufrufe")}};
}

void CallsTool::SetPanelVisibility(const PanelVisibility& visibility)
{
    panel_->SetVisibility(visibility);
}

Tool* MakeCallsTool(const ToolPlace& place)
{
    auto* tool = new CallsTool(*place.items.Item(ToolId::Calls), place.area, place.redraw);
    // The one wire to another tool: a drawing call clicked shows the frame up to its step.
    StepChooser& steps = place.Find<StepChooser>(ToolId::Steps);
    QObject::connect(tool, &CallsTool::stepChosen, tool, [&steps](int step) { steps.ShowStep(step); });
    return tool;
}

}  // namespace kalv
