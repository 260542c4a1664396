#pragma once
// The tools' items in the drawing area's context menu, made by walking the
// tools' registry: one item (or submenu) per row with its window-wide
// shortcut, the tool's id in the item's data.

#include "ToolRegistry.h"

namespace kalv {

class SceneMenu;

ToolItems AddToolItems(SceneMenu& menu);
// Every item's caption in the language installed.
void RetranslateToolItems(const ToolItems& items);
// While a lesson's question is open the tools that would tell its answer
// are switched off and cannot be chosen; afterwards they can.
void SetRevealingToolItemsAvailable(const ToolItems& items, bool available);

}  // namespace kalv
