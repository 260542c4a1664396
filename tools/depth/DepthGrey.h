#pragma once
// From a frame's depth values to the rows of its picture: first the scale
// (one pass over every value), then any band of rows, so that the window
// can make the picture a band at a time and send each band on while it is
// still in the cache.

#include "DepthPixels.h"
#include "DepthView.h"

#include <cstddef>
#include <cstdint>

namespace kalv {

class DepthGrey {
public:
    // depth: rows from the bottom, as GL's run. What inputs point to must
    // outlive this.
    DepthGrey(const std::uint32_t* depth, ClientSize client, const DepthPictureInputs& inputs);

    const DepthRange& Range() const { return range_; }

    // The picture's rows from..to-1, counted from the top, into out; the
    // rows lie stride pixels apart.
    void Rows(int from, int to, std::uint32_t* out, std::size_t stride) const;

private:
    const std::uint32_t* depth_;
    ClientSize client_;
    const EyeDistance* linear_;
    const RejectionMap* rejections_;
    DepthRange range_;
    bool byDistance_ = false;
    StoredDepthGrey stored_;
    DistanceGrey distance_;
    RejectionColours tints_;
};

}  // namespace kalv
