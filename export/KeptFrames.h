#pragma once
// The frames of an animation kept in memory until its palette is known, so
// that each tick is drawn once: run-length coded per row (the examples'
// backgrounds and lit surfaces hold long runs of one colour), their
// colours counted on the way in.

#include "Palette.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace kalv {

class KeptFrames {
public:
    explicit KeptFrames(QSize size) : size_(size) {}

    // Keeps an RGB888 frame of the size given and counts its colours into
    // `histogram`.
    void Add(const QImage& frame, PaletteHistogram& histogram);
    int Count() const { return static_cast<int>(frames_.size()); }
    std::size_t Bytes() const { return bytes_; }
    QSize Size() const { return size_; }

    // The runs of row y (top first) of frame i (from 0).
    const std::uint32_t* Row(int i, int y) const;
    // Frees frame i (it was written).
    void Release(int i);

private:
    QSize size_;
    // Per frame: each run one colour in the low 24 bits, its length - 1 in
    // the high 8; runs end at each row's end.
    std::vector<std::vector<std::uint32_t>> frames_;
    std::vector<std::vector<std::uint32_t>> rowStarts_;  // per frame: each row's first run
    std::size_t bytes_ = 0;
};

// The runs of an RGB888 row, as KeptFrames keeps them.
void RgbRowRuns(const uchar* rgb, int width, std::vector<std::uint32_t>& runs);

}  // namespace kalv
