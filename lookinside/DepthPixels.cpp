#include "DepthPixels.h"

#include "DepthView.h"

#include <algorithm>

namespace kalv {
namespace {

constexpr std::uint32_t kOpaque = 0xff000000u;
constexpr std::uint32_t kGreyUnit = 0x00010101u;  // one step of R = G = B
constexpr double kUnsignedIntMax = 4294967295.0;  // stored depth 1.0, GL_UNSIGNED_INT scaling

// Exactly (double)d, written so that it vectorises: SSE2 and AVX2 convert
// only signed 32-bit integers.
inline double ToDouble(std::uint32_t d)
{
    return static_cast<double>(static_cast<std::int32_t>(d ^ 0x80000000u)) + 2147483648.0;
}

// All ones where the pixel holds the clear value. A mask rather than a
// choice: GCC turns a choice into a branch that stops the vector code.
inline std::uint32_t ClearMask(std::uint32_t d, std::uint32_t clear)
{
    return 0u - static_cast<std::uint32_t>(d == clear);
}

}  // namespace

__attribute__((target_clones("avx2", "default")))
void WidenDepthExtremes(const std::uint32_t* depth, std::size_t count, std::uint32_t clear, DepthExtremes& extremes)
{
    std::uint32_t lowest = extremes.lowest, highest = extremes.highest;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t d = depth[i];
        const std::uint32_t isClear = ClearMask(d, clear);
        lowest = std::min(lowest, d | isClear);
        highest = std::max(highest, d & ~isClear);
    }
    extremes.lowest = lowest;
    extremes.highest = highest;
}

__attribute__((target_clones("avx2", "default")))
void GreyByStoredDepth(const std::uint32_t* depth, std::size_t count, const StoredDepthGrey& grey,
                       std::uint32_t* out)
{
    // (x * multiplier + 2^31) >> 32 with the multiplier split in 32-bit
    // halves: vector units multiply 32 by 32 bits, and the sum is the same.
    const std::uint32_t low = static_cast<std::uint32_t>(grey.multiplier);
    const std::uint32_t high = static_cast<std::uint32_t>(grey.multiplier >> 32);
    const std::uint32_t clear = grey.clear, marker = grey.marker, lowest = grey.lowest;
    const std::uint32_t base = static_cast<std::uint32_t>(grey.base);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t d = depth[i];
        const std::uint32_t x = d - lowest;
        const std::uint32_t level =
            base + static_cast<std::uint32_t>((std::uint64_t{x} * low + (std::uint64_t{1} << 31)) >> 32) + x * high;
        const std::uint32_t isClear = ClearMask(d, clear);
        out[i] = (marker & isClear) | ((kOpaque | level * kGreyUnit) & ~isClear);
    }
}

__attribute__((target_clones("avx2", "default")))
void GreyByDistance(const std::uint32_t* depth, std::size_t count, const EyeDistance& eye, const DistanceGrey& grey,
                    std::uint32_t* out)
{
    const EyeDistance local = eye;  // coefficients in registers, not reread through a reference
    const std::uint32_t clear = grey.clear, marker = grey.marker;
    const double nearest = grey.nearest, scale = grey.scale;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t d = depth[i];
        const double distance = local(ToDouble(d) / kUnsignedIntMax);
        const int level = grey.base + static_cast<int>((distance - nearest) * scale + 0.5);
        const std::uint32_t isClear = ClearMask(d, clear);
        out[i] = (marker & isClear) | ((kOpaque | static_cast<std::uint32_t>(level) * kGreyUnit) & ~isClear);
    }
}

}  // namespace kalv
