#include "StateTool.h"

#include "StatePanel.h"
#include "GLStateReadout.h"
#include "StateReading.h"
#include "ToolRegistry.h"

#include <QAction>
#include <QToolButton>

namespace kalv {

StateTool::StateTool(QAction& item, QWidget& area, std::function<void()> redraw)
    : QObject(&area), StateItem(&item), panel_(new StatePanel(&area))
{
    Retranslate();
    connect(StateItem, &QAction::toggled, this, [this, redraw](bool on) {
        if (on) {
            panel_->Restart();
            redraw();
        } else {
            panel_->Withdraw();
        }
    });
    // Opened over a still picture, the table needs a frame to fill it.
    connect(panel_->ObjectsButton(), &QToolButton::toggled, this, [this, redraw](bool open) {
        if (open && StateItem->isChecked())
            redraw();
    });
}

bool StateTool::ObjectTableOpen() const
{
    return StateItem->isChecked() && panel_->ObjectsButton()->isChecked();
}

void StateTool::Retranslate()
{
    panel_->setAccessibleName(StatePanel::tr("GL-Zustand"));
    panel_->ObjectsButton()->setText(StatePanel::tr("Je Objekt"));
}

std::vector<ToolPane> StateTool::Panes() const
{
    return {{panel_, StateItem, QStringLiteral("GLZustand")}};
}

void StateTool::SetPanelVisibility(const PanelVisibility& visibility)
{
    panel_->SetVisibility(visibility);
}

void StateTool::BeforeFrame(const FrameContext& frame)
{
    // Each object's state, from the state this frame starts with, and only
    // while the table is open. Outside stepping the frame's own drawing lists
    // them (FrameMarker), with no recording or replay of its geometry;
    // while stepping, the frame's recording that the steps are drawn from.
    objectRecorder_.reset();
    if (!frame.Client().Empty() && ObjectTableOpen()) {
        if (frame.step) {
            objectStates_ = frame.Recording().Steps();
        } else {
            objectStates_.assign(1, FrameStep{0, {}, ObjectKind::Flat, ReadGLState()});
            objectRecorder_.emplace(objectStates_);
        }
    }
}

ObjectMarker* StateTool::FrameMarker()
{
    return objectRecorder_ ? &*objectRecorder_ : nullptr;
}

void StateTool::AfterFrame(const FrameContext& frame)
{
    if (StateItem->isChecked()) {
        const std::optional<FrameStep>& step = frame.step;
        panel_->SetMoment(step ? &*step : nullptr);
        panel_->ShowLines(DescribeState(step ? step->state : ReadGLState(), frame.View()));
        if (ObjectTableOpen())
            panel_->ShowObjects(objectStates_, step ? step->index : 0);
    }
    objectRecorder_.reset();
}

Tool* MakeStateTool(const ToolPlace& place)
{
    return new StateTool(*place.items.Item(ToolId::State), place.area, place.redraw);
}

}  // namespace kalv
