#pragma once
// The row LongerToolTable.cpp adds to the tools' table.

#include "ToolRegistry.h"

namespace kalv::test {

inline constexpr ToolId kTestTool = static_cast<ToolId>(100);
inline constexpr const char* kTestToolContent = "TestwerkzeugInhalt";  // its pane's content's object name
inline constexpr const char* kTestToolMark = "TestwerkzeugMarke";  // its mark over the scene's object name

}  // namespace kalv::test
