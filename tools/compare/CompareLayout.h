#pragma once
// How the two frames of "Vergleichen" share the drawing area.

#include <cstdint>
#include <optional>

#include <QString>

namespace kalv {

enum class CompareLayout : std::int8_t {
    Side,  // A | B, each the frame of its own inputs at half the width
    Wipe,  // A whole, B right of a divider the pointer drags
    Diff,  // "Unterschied": A with the pixels that differ from B tinted
};

// As --compare-layout names them: side, wipe, diff.
const char* CompareLayoutName(CompareLayout layout);
std::optional<CompareLayout> ParseCompareLayout(const QString& name);

}  // namespace kalv
