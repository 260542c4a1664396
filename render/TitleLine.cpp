#include "TitleLine.h"

#include "Scenes.h"

#include <cmath>

namespace kalv {
namespace {

// The camera looks from z = 30 at the origin (LoadCamera); the title lies in
// the plane z = 0. The 20 px font's letters reach at most this far below
// their baseline at the designed size (g, p, and a pixel of rounding).
constexpr double kEyeDistance = 30.0;
constexpr double kDesignedDescent = 6.0;

}  // namespace

int BelowTitleLine(ClientSize client, bool perspective, double textScale)
{
    if (client.Empty())
        return 0;
    const double y = kProgramTitleAnchor[1];
    // The anchor's height in normalised device coordinates, as LoadProjection maps it.
    const ViewExtent view = FrameExtent(perspective, client);
    const double ndc = perspective ? y / kEyeDistance / view.halfHeight : y / view.halfHeight;
    const double baselineFromTop = (1.0 - ndc) / 2.0 * client.height;
    return static_cast<int>(std::ceil(baselineFromTop + kDesignedDescent * textScale));
}

}  // namespace kalv
