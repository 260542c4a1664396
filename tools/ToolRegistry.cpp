#include "ToolRegistry.h"

#include "CallsTool.h"

#include <Qt>

#include <stdexcept>

namespace kalv {

const std::vector<ToolDescription>& ProgramTools()
{
    static const std::vector<ToolDescription> table{
        {ToolId::DepthView, "depth", "kalv::DepthTool",
         QT_TRANSLATE_NOOP("kalv::DepthTool", "Tiefenpuffer anzeigen"), Qt::CTRL | Qt::Key_T, ToolItemKind::Toggle,
         true, QT_TRANSLATE_NOOP("CommandLine", "Tiefenpuffer"), true},
        {ToolId::LinearDepth, "linear", "kalv::DepthTool",
         QT_TRANSLATE_NOOP("kalv::DepthTool", "Tiefe linear anzeigen"), {}, ToolItemKind::Toggle, true,
         QT_TRANSLATE_NOOP("CommandLine", "Tiefe linear"), true},
        {ToolId::DepthScale, "", "kalv::DepthScaleItems",
         QT_TRANSLATE_NOOP("kalv::DepthScaleItems", "Grauskala der Tiefe"), {}, ToolItemKind::Submenu, false, "", false},
        {ToolId::State, "state", "kalv::StateTool", QT_TRANSLATE_NOOP("kalv::StateTool", "GL-Zustand anzeigen"),
         Qt::CTRL | Qt::Key_G, ToolItemKind::Toggle, true, QT_TRANSLATE_NOOP("CommandLine", "GL-Zustand"), false},
        {ToolId::History, "history", "kalv::HistoryTool", QT_TRANSLATE_NOOP("kalv::HistoryTool", "Pixel-Geschichte"),
         {}, ToolItemKind::Action, true, QT_TRANSLATE_NOOP("CommandLine", "Pixel-Geschichte"), false},
        {ToolId::Steps, "steps", "kalv::FrameStepping",
         QT_TRANSLATE_NOOP("kalv::FrameStepping", "Schritt für Schritt"), Qt::CTRL | Qt::Key_E, ToolItemKind::Toggle,
         true, QT_TRANSLATE_NOOP("CommandLine", "Schritt für Schritt"), false},
        {ToolId::Volume, "volume", "kalv::VolumeTool", QT_TRANSLATE_NOOP("kalv::VolumeTool", "Sichtvolumen"),
         Qt::CTRL | Qt::Key_B, ToolItemKind::Toggle, true, QT_TRANSLATE_NOOP("CommandLine", "Sichtvolumen"), false},
        {ToolId::Calls, "calls", "kalv::CallsTool", QT_TRANSLATE_NOOP("kalv::CallsTool", "GL-Aufrufe"),
         Qt::CTRL | Qt::Key_K, ToolItemKind::Toggle, true, QT_TRANSLATE_NOOP("CommandLine", "GL-Aufrufe"), false,
         &MakeCallsTool},
    };
    return table;
}

const ToolDescription& DescriptionOf(ToolId id)
{
    for (const ToolDescription& tool : ToolTable())
        if (tool.id == id)
            return tool;
    throw std::logic_error("a tool without a row in the table");
}

std::vector<std::string> ToolNames()
{
    std::vector<std::string> names;
    for (const ToolDescription& tool : ToolTable())
        if (*tool.name)
            names.emplace_back(tool.name);
    return names;
}

}  // namespace kalv
