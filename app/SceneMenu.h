#pragma once
// The drawing area's context menu, where the tools live, and their
// window-wide shortcuts. Adding a tool's item is one call; the shortcut then
// works wherever the focus is in the window (a spin field, the GL surface).

#include <QKeySequence>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace kalv {

class SceneMenu : public QObject {
    Q_OBJECT
public:
    // The shortcuts are registered on window; the menu is its child.
    explicit SceneMenu(QWidget* window);

    QAction* AddItem(const QString& text, const QKeySequence& shortcut = {});
    QAction* AddToggle(const QString& text, const QKeySequence& shortcut = {});
    QMenu* AddSubmenu(const QString& text);
    void AddSeparator();

    // Opens the menu at a global position; an empty menu stays closed.
    void Popup(const QPoint& globalPos);
    QMenu* Menu() const { return menu_; }

private:
    QWidget* window_;
    QMenu* menu_;
};

}  // namespace kalv
