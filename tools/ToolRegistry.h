#pragma once
// The registry of the tools that look inside the frame: one row per tool,
// with what the window needs to offer it - the item in the drawing area's
// context menu and its window-wide shortcut, the name `--tools` takes, and
// whether it would tell a lesson's question's answer. The window walks the
// table for the menu, the shortcuts, the items' captions and a lesson's
// question; a tool is handed the items made from its row and never sees
// the window's menu. A new tool is a folder of its own and one row here.

#include <QCoreApplication>
#include <QKeyCombination>
#include <QString>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace kalv {

enum class ToolId : std::size_t { DepthView, LinearDepth, DepthScale, State, History, Volume, Steps, Count };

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
};

// In the context menu's order, which is also --tools' help's.
const std::vector<ToolDescription>& ToolTable();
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
    void Set(ToolId id, QAction* item) { items_[Index(id)] = item; }
    void Set(ToolId id, QMenu* menu) { menus_[Index(id)] = menu; }
    QAction* Item(ToolId id) const { return items_[Index(id)]; }
    QMenu* Menu(ToolId id) const { return menus_[Index(id)]; }

private:
    static constexpr std::size_t Index(ToolId id) { return static_cast<std::size_t>(id); }
    std::array<QAction*, static_cast<std::size_t>(ToolId::Count)> items_{};
    std::array<QMenu*, static_cast<std::size_t>(ToolId::Count)> menus_{};
};

}  // namespace kalv
