#pragma once
// One palette of up to 256 colours for a whole animation, made from the
// colours of its frames: an animated picture file holds 256 colours, and
// a fixed palette would band the examples' smooth shading visibly. The
// colours are split by median cut on a histogram of all frames, choosing
// each time the group whose colours are spread most (largest sum of
// squared distances to its mean), so that the many shades of one lit
// surface get many entries and the flat background one.

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace kalv {

class PaletteHistogram {
public:
    PaletteHistogram();
    // Counts every pixel of an RGB888 frame.
    void Add(const QImage& frame);
    // At most `colours` entries, each the mean colour of its group.
    std::vector<QRgb> Palette(int colours = 256) const;

private:
    struct Bin {
        std::uint64_t count = 0;
        std::uint64_t sum[3] = {0, 0, 0};
        std::uint64_t squares[3] = {0, 0, 0};
    };
    std::vector<Bin> bins_;  // 5 bits per channel
};

// Each colour's nearest palette entry (least squared distance), remembered
// for every colour met: a frame's many pixels share few colours.
class PaletteMap {
public:
    explicit PaletteMap(std::vector<QRgb> palette);
    std::uint8_t Index(int r, int g, int b);
    const std::vector<QRgb>& Colours() const { return palette_; }

private:
    std::vector<QRgb> palette_;
    std::vector<std::uint8_t> index_;   // by 24-bit colour
    std::vector<std::uint64_t> known_;  // one bit per 24-bit colour
};

}  // namespace kalv
