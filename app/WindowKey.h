#pragma once
// A key that works wherever the focus is in the window (a spin field, the
// GL surface) and with the menu bar hidden in full screen.

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace kalv {

inline QAction* WindowKey(QWidget& window, const QKeySequence& key)
{
    auto* action = new QAction(&window);
    action->setShortcut(key);
    action->setShortcutContext(Qt::ApplicationShortcut);
    window.addAction(action);
    return action;
}

}  // namespace kalv
