#pragma once
// The depth view's work per pixel, a row at a time: two million pixels at
// 1920 x 1080 every frame, so these are branch-free loops the compiler turns
// into vector code. Each is built twice, for AVX2 and for plain x86-64 (the
// package's target, whose SSE2 has no 32-bit unsigned min and max), and the
// loader picks the build the processor can run.

#include <cstddef>
#include <cstdint>

namespace kalv {

class EyeDistance;

struct DepthExtremes {
    std::uint32_t lowest = UINT32_MAX;
    std::uint32_t highest = 0;
    bool Any() const { return lowest <= highest; }
};

// Widens `extremes` by every depth of the row other than `clear` and `skip`
// (the scene text's depth, for a scale of the objects alone; else `clear`).
void WidenDepthExtremes(const std::uint32_t* depth, std::size_t count, std::uint32_t clear, std::uint32_t skip,
                        DepthExtremes& extremes);

// How a stored depth d becomes a grey level:
// base + round((d' - lowest) * multiplier / 2^32), the clear value `marker`,
// where d' is d held to lowest .. lowest + span (a scale of the objects alone
// leaves the text outside), and span * multiplier is at most 224 * 2^32.
struct StoredDepthGrey {
    std::uint32_t clear = 0;
    std::uint32_t marker = 0;  // 0xAARRGGBB, as QImage::Format_RGB32
    int base = 0;
    std::uint32_t lowest = 0;
    std::uint32_t span = 0;
    std::uint64_t multiplier = 0;
};

// One row of pixels (0xAARRGGBB) from one row of stored depths.
void GreyByStoredDepth(const std::uint32_t* depth, std::size_t count, const StoredDepthGrey& grey,
                       std::uint32_t* out);

// How an eye distance e becomes a grey level: base + round((e - nearest) * scale).
struct DistanceGrey {
    std::uint32_t clear = 0;
    std::uint32_t marker = 0;
    int base = 0;
    double nearest = 0.0;
    double scale = 0.0;
    double steps = 224.0;  // the grey levels above base the scale may reach
};

void GreyByDistance(const std::uint32_t* depth, std::size_t count, const EyeDistance& eye, const DistanceGrey& grey,
                    std::uint32_t* out);

// The colours of pixels that still hold the clear value, by why (see
// RejectionMap): the first reason marked wins, as RejectionOf decides.
struct RejectionColours {
    std::uint32_t clear = 0;
    std::uint32_t empty = 0;        // nothing arrived (0xAARRGGBB)
    std::uint32_t behindClear = 0;
    std::uint32_t noDepthTest = 0;
    std::uint32_t culled = 0;
};

// Recolours the pixels of a grey row (out) whose depth still holds the
// clear value, by the row's marks.
void TintRejected(const std::uint32_t* depth, const std::uint32_t* marks, std::size_t count,
                  const RejectionColours& colours, std::uint32_t* out);

}  // namespace kalv
