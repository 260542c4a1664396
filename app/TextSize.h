#pragma once
// The scene text's size at the projector: the glyph lists are built this
// many percent of their designed height (on top of the screen's scale).

#include <array>

namespace kalv {

inline constexpr std::array<int, 3> kTextSizePercents{100, 150, 200};

// The percentage remembered, or 100 where nothing valid is stored.
int RememberedTextPercent();
void RememberTextPercent(int percent);

}  // namespace kalv
