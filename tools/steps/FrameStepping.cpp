#include "FrameStepping.h"

#include "ClaimedKey.h"
#include "LookInside.h"
#include "SceneMenu.h"
#include "StepCaption.h"
#include "StepMark.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>

namespace kalv {

FrameStepping::FrameStepping(SceneMenu& menu, QWidget& area, LookInside& lookInside, std::function<void()> redraw)
    : QObject(&area), lookInside_(lookInside), redraw_(std::move(redraw)), caption_(new StepCaption(&area))
{
    SteppingItem = menu.AddToggle({}, QKeySequence(Qt::CTRL | Qt::Key_E));
    Retranslate();
    connect(SteppingItem, &QAction::toggled, this, [this](bool on) { on ? Start() : Leave(); });
    // Watches the keys wherever the focus is (a spin field, the GL surface).
    QCoreApplication::instance()->installEventFilter(this);
}

void FrameStepping::Retranslate()
{
    SteppingItem->setText(tr("Schritt für Schritt"));
    caption_->setAccessibleName(tr("Schritt für Schritt"));
    if (active_ && !steps_.empty())
        caption_->ShowStep(steps_[static_cast<std::size_t>(step_)], LastIndex());
}

QWidget* FrameStepping::Caption() const
{
    return caption_;
}

void FrameStepping::SetPanelVisibility(const PanelVisibility& visibility)
{
    caption_->SetVisibility(visibility);
}

void FrameStepping::Start()
{
    if (active_)
        return;
    active_ = true;
    step_ = 0;
    settled_.reset();
    SteppingItem->setChecked(true);
    redraw_();
}

void FrameStepping::SetAvailable(bool available)
{
    if (!available)
        Leave();
    SteppingItem->setEnabled(available);
}

void FrameStepping::Leave()
{
    if (!active_)
        return;
    active_ = false;
    SteppingItem->setChecked(false);
    steps_.clear();
    settled_.reset();
    lookInside_.FollowStep(std::nullopt);
    caption_->Withdraw();
    redraw_();
}

void FrameStepping::GoTo(int step)
{
    if (!active_)
        return;
    // The last index is known once the steps are listed; the frame clamps.
    step_ = std::max(step, 0);
    redraw_();
}

void FrameStepping::BeforeFrame(ViewState& state, const FrameInputs& inputs, const FieldValues& fields,
                                const FontBases& fonts, GLErrorLog* errors)
{
    if (!active_ || inputs.client.Empty())
        return;
    FrameInputs live = inputs;
    live.tools = {};  // the tools change what is shown, not the state the frame carries on
    if (!settled_ || !SameFrameInputs(*settled_, live)) {
        // Drawn into the back buffer and drawn over by the step: from now on
        // the GL state is the one every frame with these inputs starts from.
        DrawFrame(state, fields, inputs.client, fonts, errors);
        settled_ = live;
    }
    steps_ = ListFrameSteps(state, fields, inputs.client, fonts);
    step_ = std::min(step_, LastIndex());
    lookInside_.FollowStep(steps_[static_cast<std::size_t>(step_)]);
}

bool FrameStepping::Draw(const ViewState& state, const FieldValues& fields, ClientSize client,
                         const FontBases& fonts) const
{
    if (client.Empty())
        return false;
    DrawFrameUpToStep(step_, state, fields, client, fonts);
    return true;
}

void FrameStepping::AfterFrame(const ViewState& state, const FieldValues& fields, ClientSize client,
                               const FontBases& fonts)
{
    if (!active_ || client.Empty() || steps_.empty())
        return;
    MarkStep(step_, state, fields, client, fonts);
    caption_->ShowStep(steps_[static_cast<std::size_t>(step_)], LastIndex());
}

std::optional<int> FrameStepping::StepForKey(int key) const
{
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_PageDown: return std::min(step_ + 1, LastIndex());
    case Qt::Key_Left:
    case Qt::Key_PageUp: return std::max(step_ - 1, 0);
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return std::numeric_limits<int>::max();
    default: return std::nullopt;
    }
}

bool FrameStepping::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // A spin field would take Ctrl+E as "end of line": the shortcut is
    // left to the item, which then works wherever the focus is.
    if (event->type() == QEvent::ShortcutOverride && key->keyCombination() == (Qt::CTRL | Qt::Key_E))
        return true;
    if (!active_)
        return QObject::eventFilter(watched, event);
    const bool leave = key->key() == Qt::Key_Escape;
    const std::optional<int> target = leave ? std::nullopt : StepForKey(key->key());
    if ((!leave && !target) || (key->modifiers() & ~(Qt::KeypadModifier)) != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    // While stepping these keys step, before full screen's Esc and a field's arrows.
    return TakeClaimedKey(watched, event, [&] { leave ? Leave() : GoTo(*target); });
}

}  // namespace kalv
