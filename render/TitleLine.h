#pragma once
// Where the program's title line lies in the picture, worked out from the
// projection DrawFrame loads (no GL needed), for what lies over the picture
// and must keep clear of the title.

#include "Render.h"

namespace kalv {

// The first row below the title line's ink, counted from the top, in a
// picture of `client` logical pixels; textScale: the scene text's size
// (1 at the designed 100 %). The title's baseline stays at its anchor at
// every text size, only its descent grows. At most 0 when the title lies
// above the picture (a very wide parallel view leaves it out).
int BelowTitleLine(ClientSize client, bool perspective, double textScale);

}  // namespace kalv
