// The tools the program offers. Apart from the rest of the registry, so
// that a test can link a table of its own in place of this one.

#include "ToolRegistry.h"

namespace kalv {

const std::vector<ToolDescription>& ToolTable()
{
    return ProgramTools();
}

}  // namespace kalv
