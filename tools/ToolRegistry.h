#pragma once
// The registry of the tools that look inside the frame: one row per tool,
// with what the window needs to offer it - the item in the drawing area's
// context menu and its window-wide shortcut, the name `--tools` takes, and
// whether it would tell a lesson's question's answer. The window walks the
// table for the menu, the shortcuts, the items' captions and a lesson's
// question; a tool is handed the items made from its row and never sees
// the window's menu. A new tool is a folder of its own and one row in
// ProgramTools() whose `make` makes it: the window makes every row's tool
// in the table's order, each with the tools made before it to find, and
// walks them in the frame's order for the frame, the panes, Ctrl+H and a
// lesson's question (see Tool.h).

#include <QCoreApplication>
#include <QKeyCombination>
#include <QString>

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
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
enum class ToolId : std::size_t { DepthView, LinearDepth, DepthScale, State, History, Volume, Steps, Readout, Compare, Calls };

enum class ToolItemKind {
    Toggle,   // on and off ("Tiefenpuffer anzeigen")
    Action,   // does something once ("Pixel-Geschichte" arms the probe)
    Submenu,  // a choice of the tool's own (the depth view's grey scale)
    None,     // no item: a tool that serves other rows' tools (the pointer's readout)
};

// Where a row's tool stands in the frame's order: the tools go before the
// frame in ascending order and after it in descending order (see Tool.h),
// rows of the same place in the table's order. It is the GL state's order,
// not the menu's: stepping first, so that its ring goes over the step after
// every other tool has read the frame; the state, the history, then the
// side view, which draws the ray of the history's pixel (asked after the
// history's BeforeFrame); the readout and the depth view last, as the depth
// view stops the colour writes for the frame - before the frame every other
// tool reads the state the frame starts with, and after it the depth view
// first puts the writes back and leaves its values for the readout, before
// anyone reads the state the frame leaves. A new row keeps kAmongTools.
enum FramePlace : int {
    kSteppingPlace = -40,
    kStatePlace = -30,
    kHistoryPlace = -20,
    kVolumePlace = -10,
    kAmongTools = 0,
    kReadoutPlace = 10,
    kDepthViewPlace = 20,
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
    // items and the tools of the rows above it; none for a row whose tool
    // another row's tool is (the depth view's linear view and grey scale).
    Tool* (*make)(const ToolPlace& place) = nullptr;
    int frameOrder = kAmongTools;  // see FramePlace
};

// What a tool is made with: the items made from the rows, the widget the
// drawing surface fills (the parent of its panels), the surface, drawing
// and presenting a frame now, and the tools made before it.
struct ToolPlace {
    const ToolItems& items;
    QWidget& area;
    DrawingSurface& surface;
    std::function<void()> redraw;
    // The tool a row above made, or nullptr.
    std::function<Tool*(ToolId)> made = [](ToolId) -> Tool* { return nullptr; };

    // The tool of the row `id` above this one as the face it shares
    // (ProbeSource, or its own class within the one-way dependencies of
    // the tools' folders). Throws std::logic_error when that row is below
    // or made no such tool: the table's order is then wrong.
    template <class Face>
    Face& Find(ToolId id) const
    {
        if (auto* face = dynamic_cast<Face*>(made(id)))
            return *face;
        throw std::logic_error("a tool asks for a tool not made before it");
    }
};

// Every row's tool, made in the table's order and held in the frame's.
class MadeTools {
public:
    // `place`'s `made` is ignored: each row finds the tools made before it.
    void MakeAll(const ToolPlace& place);
    // The tool the row `id` made, or nullptr.
    Tool* Made(ToolId id) const
    {
        const auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : found->second;
    }
    // As the face it shares; throws std::logic_error when there is none.
    template <class Face>
    Face& Find(ToolId id) const
    {
        if (auto* face = dynamic_cast<Face*>(Made(id)))
            return *face;
        throw std::logic_error("no tool of that row with that face");
    }
    // Before the frame in this order, after it in the opposite one.
    const std::vector<Tool*>& InFrameOrder() const { return inFrameOrder_; }

private:
    std::map<ToolId, Tool*> byId_;
    std::vector<Tool*> inFrameOrder_;
};

// In the context menu's order, which is also --tools' help's
// (ToolTable.cpp; a test links a longer one in its place).
const std::vector<ToolDescription>& ToolTable();
// The program's own rows, which ToolTable.cpp gives as they are.
const std::vector<ToolDescription>& ProgramTools();
const ToolDescription& DescriptionOf(ToolId id);
// The ids of the rows that make a tool, in the frame's order.
std::vector<ToolId> FrameOrder();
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
