#include "StateTool.h"

#include "StatePanel.h"
#include "GLStateReadout.h"
#include "StateReading.h"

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
    // Each object's state, from the state this frame starts with: the
    // frame's recording, which only a tool that asks for it pays.
    if (!frame.Client().Empty() && ObjectTableOpen())
        objectStates_ = frame.Recording().Steps();
}

void StateTool::AfterFrame(const FrameContext& frame)
{
    if (!StateItem->isChecked())
        return;
    const std::optional<FrameStep>& step = frame.step;
    panel_->SetMoment(step ? &*step : nullptr);
    panel_->ShowLines(DescribeState(step ? step->state : ReadGLState(), frame.View()));
    if (ObjectTableOpen())
        panel_->ShowObjects(objectStates_, step ? step->index : 0);
}

}  // namespace kalv
