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

// The nearest and farthest written depth, each half of the values on a
// core of its own: while the view works, llvmpipe's threads wait for the
// next frame and the second core is free. Where no thread can start, one
// half after the other.
DepthExtremes WrittenExtremes(const std::uint32_t* depth, std::size_t count, std::uint32_t clear, std::uint32_t skip)
{
    const std::size_t half = count / 2;
    DepthExtremes lower, upper;
    std::future<void> lowerDone;
    try {
        lowerDone = std::async(std::launch::async, [&] { WidenDepthExtremes(depth, half, clear, skip, lower); });
    } catch (const std::system_error&) {
        WidenDepthExtremes(depth, half, clear, skip, lower);
    }
    WidenDepthExtremes(depth + half, count - half, clear, skip, upper);
    if (lowerDone.valid())
        lowerDone.get();
    DepthExtremes both;
    both.lowest = std::min(lower.lowest, upper.lowest);
    both.highest = std::max(lower.highest, upper.highest);
    return both;
}

}  // namespace

DepthGrey::DepthGrey(const std::uint32_t* depth, ClientSize client, const DepthPictureInputs& inputs)
    : depth_(depth), client_(client), linear_(inputs.linear),
      rejections_(inputs.rejections && inputs.rejections->size.width == client.width &&
                          inputs.rejections->size.height == client.height
                      ? inputs.rejections
                      : nullptr)
{
    const std::uint32_t storedClear = inputs.storedClear;
    const auto count = static_cast<std::size_t>(client.width) * client.height;
    const bool objectsOnly = inputs.scale == DepthScale::Objects;
    DepthExtremes extremes =
        WrittenExtremes(depth, count, storedClear, objectsOnly ? inputs.storedText : storedClear);
    range_.anyWritten = extremes.Any();
    if (objectsOnly && !extremes.Any()) {
        // Only the text stored depth, if anything: it alone sets the scale then.
        extremes = WrittenExtremes(depth, count, storedClear, storedClear);
        range_.anyWritten = extremes.Any();
    }
    if (inputs.scale == DepthScale::Full && range_.anyWritten) {
        extremes.lowest = 0;
        extremes.highest = UINT32_MAX;
    }
    range_.linear = linear_ != nullptr;
    range_.scale = inputs.scale;
    range_.rejections = rejections_ != nullptr;
    range_.depthTestSeen = rejections_ ? rejections_->depthTestSeen : inputs.depthTestOn;
    // Eye distance grows with window depth in both projections, so the
    // extremes of one are the extremes of the other; found by the pixels'
    // own division, they land exactly on the ends of the grey scale.
    auto unit = [&](std::uint32_t d) { return linear_ ? linear_->OfStored(d) : WindowDepth(d); };
    range_.clear = unit(storedClear);
    if (range_.anyWritten) {
        range_.nearest = unit(extremes.lowest);
        range_.farthest = unit(extremes.highest);
    }

    // Stored depth: integer steps, (d - lowest) * multiplier / 2^32 runs from 0 to the grey span.
    const std::uint32_t span = range_.anyWritten ? extremes.highest - extremes.lowest : 0;
    // Eye distance: one division per pixel.
    const double distanceSpan = range_.farthest - range_.nearest;
    const bool flat = linear_ ? !(distanceSpan > 0.0) : span == 0;
    byDistance_ = linear_ && !flat;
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
    distance_.steps = kLight - kDark;
    tints_.clear = storedClear;
    tints_.empty = kClearMarkerColour;
    tints_.behindClear = kBehindClearColour;
    tints_.noDepthTest = kNoDepthTestColour;
    tints_.culled = kCulledColour;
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
        if (rejections_)
            TintRejected(row, rejections_->marks.data() + (row - depth_), width, tints_, out);
    }
}

}  // namespace kalv
