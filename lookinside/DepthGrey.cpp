#include "DepthGrey.h"

#include <algorithm>
#include <future>
#include <system_error>

namespace kalv {
namespace {

constexpr double kUnsignedIntMax = 4294967295.0;  // stored depth 1.0, GL_UNSIGNED_INT scaling
constexpr int kDark = 16, kLight = 240;           // a white pixel would look like "nothing"
constexpr int kMiddle = (kDark + kLight) / 2;      // every written pixel, when all lie at one depth

double WindowDepth(std::uint32_t stored)
{
    return static_cast<double>(stored) / kUnsignedIntMax;
}

}  // namespace

void OnBothCores(int rows, const std::function<void(int half, int from, int to)>& work)
{
    const int middle = rows / 2;
    std::future<void> lower;
    try {
        lower = std::async(std::launch::async, [&] { work(0, 0, middle); });
    } catch (const std::system_error&) {
        work(0, 0, middle);
    }
    work(1, middle, rows);
    if (lower.valid())
        lower.get();
}

DepthGrey::DepthGrey(const std::uint32_t* depth, ClientSize client, std::uint32_t storedClear,
                     const EyeDistance* linear)
    : depth_(depth), client_(client), linear_(linear)
{
    const auto width = static_cast<std::size_t>(client.width);
    DepthExtremes halves[2];
    OnBothCores(client.height, [&](int half, int from, int to) {
        for (int y = from; y < to; ++y)
            WidenDepthExtremes(depth + y * width, width, storedClear, halves[half]);
    });
    DepthExtremes extremes;
    extremes.lowest = std::min(halves[0].lowest, halves[1].lowest);
    extremes.highest = std::max(halves[0].highest, halves[1].highest);
    range_.linear = linear != nullptr;
    range_.anyWritten = extremes.Any();
    // Eye distance grows with window depth in both projections, so the
    // extremes of one are the extremes of the other.
    // The same division as the pixels' own, so the extremes land exactly on the ends of the grey scale.
    auto unit = [&](std::uint32_t d) { return linear ? linear->OfStored(d) : WindowDepth(d); };
    range_.clear = unit(storedClear);
    if (range_.anyWritten) {
        range_.nearest = unit(extremes.lowest);
        range_.farthest = unit(extremes.highest);
    }

    // Stored depth: integer steps, (d - lowest) * multiplier / 2^32 runs from 0 to the grey span.
    const std::uint32_t span = range_.anyWritten ? extremes.highest - extremes.lowest : 0;
    // Eye distance: one division per pixel.
    const double distanceSpan = range_.farthest - range_.nearest;
    const bool flat = linear ? !(distanceSpan > 0.0) : span == 0;
    byDistance_ = linear && !flat;
    // Also every written pixel at the middle grey, when flat.
    stored_.clear = storedClear;
    stored_.marker = kClearMarkerColour;
    stored_.base = flat ? kMiddle : kDark;
    stored_.lowest = extremes.lowest;
    stored_.span = span;
    stored_.multiplier = flat ? 0 : (static_cast<std::uint64_t>(kLight - kDark) << 32) / span;
    distance_.clear = storedClear;
    distance_.marker = kClearMarkerColour;
    distance_.base = kDark;
    distance_.nearest = range_.nearest;
    distance_.scale = byDistance_ ? (kLight - kDark) / distanceSpan : 0.0;
}

void DepthGrey::Rows(int from, int to, std::uint32_t* out, std::size_t stride) const
{
    const auto width = static_cast<std::size_t>(client_.width);
    for (int y = from; y < to; ++y, out += stride) {
        // The picture's rows run from the top, GL's from the bottom.
        const std::uint32_t* row = depth_ + static_cast<std::size_t>(client_.height - 1 - y) * width;
        if (byDistance_)
            GreyByDistance(row, width, *linear_, distance_, out);
        else
            GreyByStoredDepth(row, width, stored_, out);
    }
}

}  // namespace kalv
