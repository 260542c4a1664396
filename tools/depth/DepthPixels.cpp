#include "DepthPixels.h"

#include "DepthView.h"
#include "RejectionMap.h"

#include <algorithm>

namespace kalv {
namespace {

constexpr std::uint32_t kOpaque = 0xff000000u;
constexpr std::uint32_t kGreyUnit = 0x00010101u;  // one step of R = G = B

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

// Each loop also for AVX2, chosen at load where the processor has it.
#ifdef KALVEROTINEN_NO_TARGET_CLONES
#define KALV_VECTOR_CLONES
#else
#define KALV_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#endif

KALV_VECTOR_CLONES
void WidenDepthExtremes(const std::uint32_t* depth, std::size_t count, std::uint32_t clear, std::uint32_t skip,
                        DepthExtremes& extremes)
{
    std::uint32_t lowest = extremes.lowest, highest = extremes.highest;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t d = depth[i];
        const std::uint32_t isClear = ClearMask(d, clear) | ClearMask(d, skip);
        lowest = std::min(lowest, d | isClear);
        highest = std::max(highest, d & ~isClear);
    }
    extremes.lowest = lowest;
    extremes.highest = highest;
}

KALV_VECTOR_CLONES
void GreyByStoredDepth(const std::uint32_t* depth, std::size_t count, const StoredDepthGrey& grey,
                       std::uint32_t* out)
{
    // (x * multiplier + 2^31) >> 32 in doubles, which vector units convert
    // and multiply four or eight at a time, where 64-bit integer products
    // take six multiplications for eight pixels. Exact: x <= span, so
    // x * multiplier <= 224 * 2^32 is an integer below 2^53, and every other
    // step adds or scales by a power of two.
    const double multiplier = static_cast<double>(grey.multiplier);
    const std::uint32_t clear = grey.clear, marker = grey.marker, lowest = grey.lowest, span = grey.span;
    const std::uint32_t base = static_cast<std::uint32_t>(grey.base);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t d = depth[i];
        const std::uint32_t x = std::min(std::max(d, lowest) - lowest, span);  // held to the scale
        const double scaled = (ToDouble(x) * multiplier + 2147483648.0) * (1.0 / 4294967296.0);
        const std::uint32_t level = base + static_cast<std::uint32_t>(static_cast<std::int32_t>(scaled));
        const std::uint32_t isClear = ClearMask(d, clear);
        out[i] = (marker & isClear) | ((kOpaque | level * kGreyUnit) & ~isClear);
    }
}

KALV_VECTOR_CLONES
void GreyByDistance(const std::uint32_t* depth, std::size_t count, const EyeDistance& eye, const DistanceGrey& grey,
                    std::uint32_t* out)
{
    const EyeDistance local = eye;  // coefficients in registers, not reread through a reference
    const std::uint32_t clear = grey.clear, marker = grey.marker;
    const double nearest = grey.nearest, scale = grey.scale;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t d = depth[i];
        const double distance = local.OfStored(ToDouble(d));
        const double held = std::min(std::max((distance - nearest) * scale, 0.0), grey.steps);
        const int level = grey.base + static_cast<int>(held + 0.5);
        const std::uint32_t isClear = ClearMask(d, clear);
        out[i] = (marker & isClear) | ((kOpaque | static_cast<std::uint32_t>(level) * kGreyUnit) & ~isClear);
    }
}

KALV_VECTOR_CLONES
void TintRejected(const std::uint32_t* depth, const std::uint32_t* marks, std::size_t count,
                  const RejectionColours& colours, std::uint32_t* out)
{
    const std::uint32_t clear = colours.clear;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t m = marks[i];
        // Masks in the order RejectionOf tests, each only where no earlier one applies.
        const std::uint32_t failed = 0u - static_cast<std::uint32_t>((m & kMarkDepthFailed) != 0);
        const std::uint32_t noTest = ~failed & (0u - static_cast<std::uint32_t>((m & kMarkNoDepthTest) != 0));
        const std::uint32_t culled = ~failed & ~noTest & (0u - static_cast<std::uint32_t>((m & kMarkCulled) != 0));
        const std::uint32_t empty = ~failed & ~noTest & ~culled;
        const std::uint32_t tint = (colours.behindClear & failed) | (colours.noDepthTest & noTest) |
                                   (colours.culled & culled) | (colours.empty & empty);
        const std::uint32_t isClear = ClearMask(depth[i], clear);
        out[i] = (tint & isClear) | (out[i] & ~isClear);
    }
}

}  // namespace kalv
