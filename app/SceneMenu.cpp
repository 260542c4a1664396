#include "SceneMenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace kalv {

SceneMenu::SceneMenu(QWidget* window) : QObject(window), window_(window), menu_(new QMenu(window)) {}

QAction* SceneMenu::AddItem(const QString& text, const QKeySequence& shortcut)
{
    QAction* action = menu_->addAction(text);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // The GL surface is a window of its own inside the main window, so a
        // window shortcut would miss keys typed while it has the focus.
        action->setShortcutContext(Qt::ApplicationShortcut);
        window_->addAction(action);
    }
    return action;
}

QAction* SceneMenu::AddToggle(const QString& text, const QKeySequence& shortcut)
{
    QAction* action = AddItem(text, shortcut);
    action->setCheckable(true);
    return action;
}

QMenu* SceneMenu::AddSubmenu(const QString& text)
{
    return menu_->addMenu(text);
}

void SceneMenu::AddSeparator()
{
    menu_->addSeparator();
}

void SceneMenu::Popup(const QPoint& globalPos)
{
    if (!menu_->isEmpty())
        menu_->popup(globalPos);
}

}  // namespace kalv
