/*
 * Translates between layouts and their command-line words; parsing searches the names of the same
 * switch, so both directions agree.
 */
#include "CompareLayout.h"

namespace kalv {

const char* CompareLayoutName(CompareLayout layout)
{
    switch (layout) {
    case CompareLayout::Side: return "side";
    case CompareLayout::Wipe: return "wipe";
    case CompareLayout::Diff: return "diff";
    }
    return "side";
}

std::optional<CompareLayout> ParseCompareLayout(const QString& name)
{
    for (CompareLayout layout : {CompareLayout::Side, CompareLayout::Wipe, CompareLayout::Diff})
        if (name == QLatin1String(CompareLayoutName(layout)))
            return layout;
    // Matching is exact, so "Side" ends here too.
    return std::nullopt;
}

}  // namespace kalv
