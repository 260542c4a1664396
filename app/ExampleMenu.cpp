#include "ExampleMenu.h"

#include "Examples.h"
#include "WindowKey.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace kalv {
namespace {

struct SubmenuRow {
    const char* designerName;
    const char* title;   // ends in bars that separate the menus on screen
    const char* spoken;  // the same without the bars
};

constexpr SubmenuRow kSubmenus[] = {
    {"Fall1bis", QT_TRANSLATE_NOOP("ExampleMenu", "Beispiele 6.1-6.3  || "),
     QT_TRANSLATE_NOOP("ExampleMenu", "Beispiele 6.1-6.3")},
    {"Fall11bis", QT_TRANSLATE_NOOP("ExampleMenu", "Beispiele 6.4+6.5  ||"),
     QT_TRANSLATE_NOOP("ExampleMenu", "Beispiele 6.4+6.5")},
};

QString Translated(const char* source)
{
    return QCoreApplication::translate("ExampleMenu", source);
}

// Ctrl+digit for a row with a digit; empty for one without.
QKeySequence KeyOf(const Example& example)
{
    if (example.digit < 1 || example.digit > 9)
        return {};
    return QKeySequence(Qt::CTRL | (Qt::Key_0 + example.digit));
}

}  // namespace

ExampleMenu::ExampleMenu(QMenuBar& bar, QWidget& window) : QObject(&window), bar_(bar)
{
    // Captions come from Retranslate.
    for (const SubmenuRow& row : kSubmenus) {
        submenus_.push_back(bar.addMenu(QString()));
        submenus_.back()->setObjectName(QLatin1String(row.designerName));
    }
    for (const Example& example : kExamples) {
        QAction* item = Submenu(example.submenu)->addAction(QString());
        item->setObjectName(QLatin1String(example.designerName));
        item->setData(example.id);
        if (example.menuHint) {
            item->setToolTip(QLatin1String(example.menuHint));
            item->setStatusTip(QLatin1String(example.menuHint));
        }
        items_.push_back(item);
    }
    AddKeys(window);
}

void ExampleMenu::AddKeys(QWidget& window)
{
    // Keys of their own, so that the items keep what their other paths (a
    // screen reader's press) do.
    for (const Example& example : kExamples)
        if (const QKeySequence key = KeyOf(example); !key.isEmpty())
            connect(WindowKey(window, key), &QAction::triggered, this, [this, id = example.id] { Choose(id); });
    // F10 opens the menu bar's first menu, as desktops with a menu bar do;
    // Alt alone reaches the menu bar through the style's own navigation.
    connect(WindowKey(window, QKeySequence(Qt::Key_F10)), &QAction::triggered, this, [this] {
        if (bar_.isVisible())
            bar_.setActiveAction(submenus_[0]->menuAction());
        else
            emit menuKeyWithoutBar();
    });
}

QAction* ExampleMenu::Item(std::int8_t id) const
{
    for (QAction* item : items_)
        if (ExampleOf(item) == id)
            return item;
    return nullptr;
}

std::int8_t ExampleMenu::ExampleOf(const QObject* item)
{
    const auto* action = qobject_cast<const QAction*>(item);
    return action ? static_cast<std::int8_t>(action->data().toInt()) : std::int8_t{0};
}

void ExampleMenu::Choose(std::int8_t id)
{
    const Example* example = FindExample(id);
    if (!example)
        return;
    emit Submenu(example->submenu)->aboutToShow();
    Item(id)->trigger();
}

void ExampleMenu::Retranslate()
{
    for (std::size_t i = 0; i < submenus_.size(); ++i) {
        submenus_[i]->setTitle(Translated(kSubmenus[i].title));
        submenus_[i]->setAccessibleName(Translated(kSubmenus[i].spoken));
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // The key shown after a tab, as menus show shortcuts, but not made the
        // item's shortcut: the window-wide key (AddKeys) zeroes the fields as
        // opening the menu does, and stays the only path for it.
        const QKeySequence key = KeyOf(kExamples[i]);
        QString text = Translated(kExamples[i].menuCaption);
        if (!key.isEmpty())
            text += QLatin1Char('\t') + key.toString(QKeySequence::NativeText);
        items_[i]->setText(text);
    }
}

}  // namespace kalv
