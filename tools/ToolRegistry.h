#pragma once
// The registry of the tools that look inside the frame: one row per tool,
// with what the window needs to offer it - the item in the drawing area's
// context menu and its window-wide shortcut, the name `--tools` takes, and
// whether it would tell a lesson's question's answer. The window walks the
// table for the menu, the shortcuts, the items' captions and a lesson's
// question; a tool is handed the items made from its row and never sees
// the window's menu. A new tool is a folder of its own and one row in
// ToolTable.cpp whose `make` makes it: the window makes every such tool
// with its items and walks it for the frame, the panes, Ctrl+H and a
// lesson's question (see Tool.h).

#include <QCoreApplication>
#include <QKeyCombination>
#include <QString>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace kalv {

class DrawingSurface;
class Tool;
class ToolItems;
struct ToolPlace;

// A row's id; a row added later takes the next value.
enum class ToolId : std::size_t { DepthView, LinearDepth, DepthScale, State, History, Volume, Steps, Calls };

enum class ToolItemKind {
    Toggle,   // on and off ("Tiefenpuffer anzeigen")
    Action,   // does something once ("Pixel-Geschichte" arms the probe)
    Submenu,  // a choice of the tool's own (the depth view's grey scale)
};

struct ToolDescription {
    ToolId id;
    const char* name;         // on the command line (--tools NAME); empty: not there
    const char* context;      // the caption's translation context
    const char* caption;      // German source text
    QKeyCombination shortcut; // window-wide; none when empty
    ToolItemKind kind;
    bool revealsAnswer;       // off and not to be chosen while a lesson's question is open
    const char* optionWords;  // what --tools' help calls it, source text in the "CommandLine" context
    bool alsoWithoutWindow;   // --tools takes it for --snapshot and --gif too
    // Makes the tool as a QObject child of `area`, which owns it, with its
    // items; none for a row
    // whose tool another row's tool is, and for the tools the window makes
    // itself because others share their findings (the history's probe, the
    // depth view's values).
    Tool* (*make)(const ToolPlace& place) = nullptr;
};

// What a tool is made with: the items made from the rows, the widget the
// drawing surface fills (the parent of its panels), the surface, and
// drawing and presenting a frame now.
struct ToolPlace {
    const ToolItems& items;
    QWidget& area;
    DrawingSurface& surface;
    std::function<void()> redraw;
};

// In the context menu's order, which is also --tools' help's
// (ToolTable.cpp; a test links a longer one in its place).
const std::vector<ToolDescription>& ToolTable();
// The program's own rows, which ToolTable.cpp gives as they are.
const std::vector<ToolDescription>& ProgramTools();
const ToolDescription& DescriptionOf(ToolId id);
// The names `--tools` takes, in the table's order.
std::vector<std::string> ToolNames();
// The caption in the language installed.
inline QString ToolCaption(const ToolDescription& tool)
{
    return QCoreApplication::translate(tool.context, tool.caption);
}

// The items the window made from the table, by tool.
class ToolItems {
public:
    void Set(ToolId id, QAction* item) { items_[id] = item; }
    void Set(ToolId id, QMenu* menu) { menus_[id] = menu; }
    QAction* Item(ToolId id) const
    {
        const auto found = items_.find(id);
        return found == items_.end() ? nullptr : found->second;
    }
    QMenu* Menu(ToolId id) const
    {
        const auto found = menus_.find(id);
        return found == menus_.end() ? nullptr : found->second;
    }

private:
    std::map<ToolId, QAction*> items_;
    std::map<ToolId, QMenu*> menus_;
};

}  // namespace kalv
