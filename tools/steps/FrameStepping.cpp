/*
 * Turns a toggle and a few keys into a step index and has the frame redrawn at that index. Start,
 * Leave and GoTo change the index or the active flag and then call redraw_. During a stepped frame
 * TakeSteps comes first, refreshing steps_ and clamping step_; Draw and AfterFrame rely on that
 * clamped index. An event filter on the whole application feeds the keys in.
 */
#include "FrameStepping.h"

#include "ClaimedKey.h"
#include "StepCaption.h"
#include "StepMark.h"
#include "ToolRegistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>

namespace kalv {

FrameStepping::FrameStepping(QAction& item, QWidget& area, std::function<void()> redraw)
    : QObject(&area), SteppingItem(&item), redraw_(std::move(redraw)), caption_(new StepCaption(&area))
{
    Retranslate();
    connect(SteppingItem, &QAction::toggled, this, [this](bool on) { on ? Start() : Leave(); });
    // Watches the keys wherever the focus is (a spin field, the GL surface).
    QCoreApplication::instance()->installEventFilter(this);
}

void FrameStepping::Retranslate()
{
    caption_->setAccessibleName(tr("Schritt für Schritt"));
    // The caption's text is built when it is shown, so a step on display is shown again to get the
    // new language.
    if (active_ && !steps_.empty())
        caption_->ShowStep(steps_[static_cast<std::size_t>(step_)], LastIndex());
}

QWidget* FrameStepping::Caption() const
{
    return caption_;
}

std::vector<ToolPane> FrameStepping::Panes() const
{
    return {{Caption(), SteppingItem, QStringLiteral("Schritte")}};
}

void FrameStepping::SetPanelVisibility(const PanelVisibility& visibility)
{
    caption_->SetVisibility(visibility);
}

void FrameStepping::Start()
{
    if (active_)
        return;
    // Set before setChecked, which emits toggled and so calls Start again: the nested call then
    // returns at the check above instead of drawing a second frame.
    active_ = true;
    step_ = 0;
    toEnd_ = false;
    SteppingItem->setChecked(true);
    redraw_();
}

void FrameStepping::Leave()
{
    if (!active_)
        return;
    // Cleared first for the same reason as in Start: unchecking the item calls Leave again.
    active_ = false;
    SteppingItem->setChecked(false);
    steps_.clear();
    caption_->Withdraw();
    redraw_();
}

void FrameStepping::GoTo(int step)
{
    if (!active_)
        return;
    // The last index is known once the steps are listed; the frame clamps.
    step_ = std::max(step, 0);
    // The largest int stands for the whole frame. step_ holds it until TakeSteps puts the real
    // last index in its place.
    toEnd_ = step == std::numeric_limits<int>::max();
    redraw_();
}

void FrameStepping::ShowStep(int step)
{
    // Has to come first, since GoTo does nothing while stepping is off. If it was off, this draws
    // a frame at step 0 before GoTo draws the chosen one.
    Start();
    GoTo(step);
}

FrameStep FrameStepping::TakeSteps(const FrameContext& frame)
{
    steps_ = frame.Recording().Steps();
    // With 9 steps the last index is 8, so a step_ of 12 becomes 8. If the frame then grows to 11
    // steps, a plain 8 stays 8, while toEnd_ moves it to 10.
    step_ = toEnd_ ? LastIndex() : std::min(step_, LastIndex());
    return steps_[static_cast<std::size_t>(step_)];
}

bool FrameStepping::Draw(const FrameContext& frame) const
{
    if (frame.Client().Empty())
        return false;
    DrawFrameUpToStep(step_, frame.View(), frame.fields, frame.Client(), frame.Fonts(), &frame.Recording(),
                      frame.errors);
    return true;
}

void FrameStepping::AfterFrame(const FrameContext& frame)
{
    if (!active_ || !frame.step || frame.Client().Empty() || steps_.empty())
        return;
    MarkStep(step_, frame.View(), frame.fields, frame.Client(), frame.Fonts(), &frame.Recording());
    caption_->ShowStep(steps_[static_cast<std::size_t>(step_)], LastIndex());
}

std::optional<int> FrameStepping::StepForKey(int key) const
{
    // With a last index of 8, Right from 6 gives 7, but from 7 it gives the largest int, so that
    // GoTo sets toEnd_.
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        // The last step is the whole frame, whatever the frame draws next.
        return step_ + 1 >= LastIndex() ? std::numeric_limits<int>::max() : step_ + 1;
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
    // The keypad modifier is masked out, so arrows on the numeric keypad step too; with Shift or
    // Ctrl held the key goes on to its widget.
    if ((!leave && !target) || (key->modifiers() & ~(Qt::KeypadModifier)) != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    // While stepping these keys step, before full screen's Esc and a field's arrows.
    return TakeClaimedKey(watched, event, [&] { leave ? Leave() : GoTo(*target); });
}

Tool* MakeFrameStepping(const ToolPlace& place)
{
    return new FrameStepping(*place.items.Item(ToolId::Steps), place.area, place.redraw);
}

}  // namespace kalv
