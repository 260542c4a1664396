#pragma once
// A key that a tool takes wherever the focus is (a spin field, the GL
// surface), seen by an application-wide event filter. The shortcut override
// is claimed, so that no shortcut and no field's own use of the key comes
// first; the key press arrives twice when a widget has the focus (its
// native window hands it on to the widget) and is acted on once, where it
// ends: a window that hands its keys on names another focus object.

#include <QEvent>
#include <QObject>
#include <QWindow>

namespace kalv {

// What the filter returns for such a key; act runs once per key press.
template <typename Act>
bool TakeClaimedKey(QObject* watched, QEvent* event, Act act)
{
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (const auto* window = qobject_cast<QWindow*>(watched); window && window->focusObject() != window)
        return false;  // on its way to the widget with the focus
    act();
    return true;
}

}  // namespace kalv
