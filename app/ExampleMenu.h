#pragma once
// The examples in the menu bar: the two submenus and their items, built
// from the table of examples, and the keys that reach them from anywhere in
// the window (Ctrl+digit for the rows that have one, F10). Each item carries
// its ExampleId as its data, so one handler serves them all.

#include <QObject>

#include <cstdint>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace kalv {

class ExampleMenu : public QObject {
    Q_OBJECT
public:
    // Adds the submenus to bar; the keys are registered on window.
    ExampleMenu(QMenuBar& bar, QWidget& window);

    QMenu* Submenu(int index) const { return submenus_.at(static_cast<std::size_t>(index)); }
    // The menu item of an ExampleId; nullptr for an id that names no example.
    QAction* Item(std::int8_t id) const;
    // Every item, in the table's order.
    const std::vector<QAction*>& Items() const { return items_; }
    // The ExampleId an item carries; 0 (none) for anything else.
    static std::int8_t ExampleOf(const QObject* item);

    // As a user reaches an example through the menu: the submenu opens
    // (which zeroes the fields), then the item is chosen.
    void Choose(std::int8_t id);

    // Captions and spoken names in the language installed.
    void Retranslate();

signals:
    // F10 was pressed while the menu bar is hidden (full screen).
    void menuKeyWithoutBar();

private:
    void AddKeys(QWidget& window);

    QMenuBar& bar_;
    std::vector<QMenu*> submenus_;  // as kSubmenus lists them
    std::vector<QAction*> items_;  // in the table's order
};

}  // namespace kalv
