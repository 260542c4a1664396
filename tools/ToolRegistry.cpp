/*
 * Holds the table of tools and derives everything else from it: lookup by id, the frame's order,
 * the names for the command line, and the made tools. The functions below read ToolTable() and not
 * ProgramTools(), so a table linked in its place takes effect everywhere. MadeTools creates the
 * tools in table order, then keeps a second list in frame order, both pointing to the same tools.
 */
#include "ToolRegistry.h"

#include "CompareTool.h"
#include "CallsTool.h"
#include "DepthTool.h"
#include "FrameStepping.h"
#include "HistoryTool.h"
#include "PointerReadout.h"
#include "StateTool.h"
#include "VolumeTool.h"

#include <Qt>

#include <algorithm>
#include <stdexcept>

namespace kalv {

const std::vector<ToolDescription>& ProgramTools()
{
    // Built on the first call and kept, so references and pointers to rows stay valid. A row that
    // ends early gets no make and kAmongTools as its place. The captions are only marked for
    // translation here; ToolCaption translates them with the row's context, which must match the
    // one in the mark.
    static const std::vector<ToolDescription> table{
        {ToolId::DepthView, "depth", "kalv::DepthTool",
         QT_TRANSLATE_NOOP("kalv::DepthTool", "Tiefenpuffer anzeigen"), Qt::CTRL | Qt::Key_T, ToolItemKind::Toggle,
         true, QT_TRANSLATE_NOOP("CommandLine", "Tiefenpuffer"), true, MakeDepthTool, kDepthViewPlace},
        {ToolId::LinearDepth, "linear", "kalv::DepthTool",
         QT_TRANSLATE_NOOP("kalv::DepthTool", "Tiefe linear anzeigen"), {}, ToolItemKind::Toggle, true,
         QT_TRANSLATE_NOOP("CommandLine", "Tiefe linear"), true},
        {ToolId::DepthScale, "", "kalv::DepthScaleItems",
         QT_TRANSLATE_NOOP("kalv::DepthScaleItems", "Grauskala der Tiefe"), {}, ToolItemKind::Submenu, false, "", false},
        {ToolId::State, "state", "kalv::StateTool", QT_TRANSLATE_NOOP("kalv::StateTool", "GL-Zustand anzeigen"),
         Qt::CTRL | Qt::Key_G, ToolItemKind::Toggle, true, QT_TRANSLATE_NOOP("CommandLine", "GL-Zustand"), false,
         MakeStateTool, kStatePlace},
        {ToolId::History, "history", "kalv::HistoryTool", QT_TRANSLATE_NOOP("kalv::HistoryTool", "Pixel-Geschichte"),
         {}, ToolItemKind::Action, true, QT_TRANSLATE_NOOP("CommandLine", "Pixel-Geschichte"), false, MakeHistoryTool,
         kHistoryPlace},
        {ToolId::Steps, "steps", "kalv::FrameStepping",
         QT_TRANSLATE_NOOP("kalv::FrameStepping", "Schritt für Schritt"), Qt::CTRL | Qt::Key_E, ToolItemKind::Toggle,
         true, QT_TRANSLATE_NOOP("CommandLine", "Schritt für Schritt"), false, MakeFrameStepping, kSteppingPlace},
        {ToolId::Volume, "volume", "kalv::VolumeTool", QT_TRANSLATE_NOOP("kalv::VolumeTool", "Sichtvolumen"),
         Qt::CTRL | Qt::Key_B, ToolItemKind::Toggle, true, QT_TRANSLATE_NOOP("CommandLine", "Sichtvolumen"), false,
         MakeVolumeTool, kVolumePlace},
        // The depth under the pointer, shared by the depth view and the side
        // view: a row of its own with no item, as neither tool owns it (it
        // shows while either is on), and below both, as it reads the depth
        // view's values and tells the side view the pointer's row.
        {ToolId::Readout, "", "", "", {}, ToolItemKind::None, false, "", false, MakePointerReadout, kReadoutPlace},
        // Compares the frame on screen with a kept one: after the tools that
        // look into the frame have read it, before the depth view stops the colours.
        {ToolId::Compare, "compare", "kalv::CompareTool", QT_TRANSLATE_NOOP("kalv::CompareTool", "Vergleichen"),
         Qt::CTRL | Qt::Key_D, ToolItemKind::Toggle, true, QT_TRANSLATE_NOOP("CommandLine", "Vergleichen"), false,
         MakeCompareTool, kAmongTools},
        {ToolId::Calls, "calls", "kalv::CallsTool", QT_TRANSLATE_NOOP("kalv::CallsTool", "GL-Aufrufe"),
         Qt::CTRL | Qt::Key_K, ToolItemKind::Toggle, true, QT_TRANSLATE_NOOP("CommandLine", "GL-Aufrufe"), false,
         MakeCallsTool},
    };
    return table;
}

const ToolDescription& DescriptionOf(ToolId id)
{
    // The result refers to the table's own row. An id without a row is a programming error and
    // throws.
    for (const ToolDescription& tool : ToolTable())
        if (tool.id == id)
            return tool;
    throw std::logic_error("a tool without a row in the table");
}

std::vector<ToolId> FrameOrder()
{
    // Rows without a make are left out, as there is no tool to walk. For the program's table the
    // result is Steps, State, History, Volume, Compare, Calls, Readout, DepthView.
    std::vector<const ToolDescription*> rows;
    for (const ToolDescription& tool : ToolTable())
        if (tool.make)
            rows.push_back(&tool);
    // The sort must be stable: Compare and Calls share place 0 and keep their table order only
    // because of it.
    std::stable_sort(rows.begin(), rows.end(), [](const ToolDescription* a, const ToolDescription* b) {
        return a->frameOrder < b->frameOrder;
    });
    std::vector<ToolId> ids;
    for (const ToolDescription* row : rows)
        ids.push_back(row->id);
    return ids;
}

void MadeTools::MakeAll(const ToolPlace& place)
{
    // A copy, because `made` is replaced. The lambda looks into byId_ at the time of the call, so
    // each make finds just the tools stored before it.
    ToolPlace above = place;
    above.made = [this](ToolId id) { return Made(id); };
    // The assignment inside the condition stores the tool at once, which makes it visible to the
    // next row. A make that returns nullptr ends the whole run with an exception.
    for (const ToolDescription& tool : ToolTable())
        if (tool.make && !(byId_[tool.id] = tool.make(above)))
            throw std::logic_error("a row's make made no tool");
    // Filled only after the loop, when every id that FrameOrder gives has its entry in byId_.
    // Clearing first keeps a second call from listing tools twice.
    inFrameOrder_.clear();
    for (ToolId id : FrameOrder())
        inFrameOrder_.push_back(byId_.at(id));
}

std::vector<std::string> ToolNames()
{
    // Rows with an empty name, such as DepthScale and Readout, cannot be chosen on the command
    // line and are skipped.
    std::vector<std::string> names;
    for (const ToolDescription& tool : ToolTable())
        if (*tool.name)
            names.emplace_back(tool.name);
    return names;
}

}  // namespace kalv
