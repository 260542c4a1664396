/*
 * Building, captioning and locking each walk the same tool table and find a tool's item by its id
 * in the ToolItems that AddToolItems returns.
 */
#include "ToolMenu.h"

#include "SceneMenu.h"

#include <QAction>
#include <QMenu>

namespace kalv {

ToolItems AddToolItems(SceneMenu& menu)
{
    ToolItems items;
    for (const ToolDescription& tool : ToolTable()) {
        // A row whose key is 0 gets an empty sequence, hence no shortcut.
        const QKeySequence shortcut = tool.shortcut.key() ? QKeySequence(tool.shortcut) : QKeySequence();
        switch (tool.kind) {
        case ToolItemKind::Toggle: items.Set(tool.id, menu.AddToggle({}, shortcut)); break;
        case ToolItemKind::Action: items.Set(tool.id, menu.AddItem({}, shortcut)); break;
        case ToolItemKind::Submenu: items.Set(tool.id, menu.AddSubmenu({})); break;
        case ToolItemKind::None: break;
        }
        if (QAction* item = items.Item(tool.id))
            item->setData(static_cast<int>(tool.id));
    }
    // The items were created with empty captions; this fills them.
    RetranslateToolItems(items);
    return items;
}

void RetranslateToolItems(const ToolItems& items)
{
    for (const ToolDescription& tool : ToolTable()) {
        if (QAction* item = items.Item(tool.id))
            item->setText(ToolCaption(tool));
        if (QMenu* menu = items.Menu(tool.id))
            menu->setTitle(ToolCaption(tool));
    }
}

void SetRevealingToolItemsAvailable(const ToolItems& items, bool available)
{
    for (const ToolDescription& tool : ToolTable()) {
        QAction* item = items.Item(tool.id);
        if (!tool.revealsAnswer || !item)
            continue;
        // Disabling alone would leave a checked tool on, so it is unchecked first, which emits
        // toggled. Making it available again does not check it again.
        if (!available && item->isCheckable())
            item->setChecked(false);
        item->setEnabled(available);
    }
}

}  // namespace kalv
