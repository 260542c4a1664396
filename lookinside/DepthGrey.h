#pragma once
// From a frame's depth values to the rows of its grey picture: first the
// range written (one pass over every value), then any band of rows, so that
// the window can make the picture a band at a time and send each band on
// while it is still in the cache.

#include "DepthPixels.h"
#include "DepthView.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace kalv {

class DepthGrey {
public:
    // depth: rows from the bottom, as GL's run. linear: grey by eye
    // distance, or nullptr for grey by stored depth; must outlive this.
    DepthGrey(const std::uint32_t* depth, ClientSize client, std::uint32_t storedClear, const EyeDistance* linear);

    const DepthRange& Range() const { return range_; }

    // The picture's rows from..to-1, counted from the top, into out; the
    // rows lie stride pixels apart.
    void Rows(int from, int to, std::uint32_t* out, std::size_t stride) const;

private:
    const std::uint32_t* depth_;
    ClientSize client_;
    const EyeDistance* linear_;
    DepthRange range_;
    bool byDistance_ = false;
    StoredDepthGrey stored_;
    DistanceGrey distance_;
};

// Runs work(half, from, to) over the rows in two halves at once. While the
// depth view works, llvmpipe's threads wait for the next frame and the
// second core is free; where no thread can start, one half after the other.
void OnBothCores(int rows, const std::function<void(int half, int from, int to)>& work);

}  // namespace kalv
