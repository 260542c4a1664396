#pragma once
// One palette of up to 256 colours for a whole animation, made from the
// exact colours of its frames: an animated picture file holds 256 colours,
// and the examples' lit surfaces hold a few hundred shades that a coarse
// palette would band visibly. An animation of at most 256 colours keeps
// every one of them. Beyond that the colours are split by variance (each
// time the group with the largest squared error, along its widest channel,
// where the two halves' error is least) and the groups' means refined by a
// few rounds of k-means, all on full 8-bit channels, weighted by pixels.

#include <QRgb>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kalv {

class PaletteHistogram {
public:
    void Add(QRgb colour, std::uint64_t pixels) { counts_[colour & 0xffffffu] += pixels; }
    std::size_t Colours() const { return counts_.size(); }
    // At most `colours` entries: every colour when there are no more,
    // else the quantised ones.
    std::vector<QRgb> Palette(int colours = 256) const;

private:
    std::unordered_map<std::uint32_t, std::uint64_t> counts_;  // by 0xRRGGBB
};

// Each colour's nearest palette entry (least squared distance), remembered
// for every colour met: a frame's many pixels share few colours.
class PaletteMap {
public:
    explicit PaletteMap(std::vector<QRgb> palette);
    std::uint8_t Index(int r, int g, int b);
    std::uint8_t Index(QRgb colour) { return Index(qRed(colour), qGreen(colour), qBlue(colour)); }
    const std::vector<QRgb>& Colours() const { return palette_; }

private:
    std::vector<QRgb> palette_;
    std::vector<std::uint8_t> index_;   // by 24-bit colour
    std::vector<std::uint64_t> known_;  // one bit per 24-bit colour
};

// A frame's rows turned into palette indices. A colour of the palette is
// its entry, exactly; only the colours the palette lacks are dithered
// (Floyd-Steinberg among themselves), so that a shade between two entries
// shows as their mix instead of a band, while the exact colours stay
// untouched.
class PaletteDither {
public:
    PaletteDither(PaletteMap& map, int width);
    // Starts a new frame.
    void Reset();
    // One row of runs (each a 0xRRGGBB colour in the low 24 bits and its
    // length - 1 in the high 8, as KeptFrames keeps them) into `indices`.
    void Row(const std::uint32_t* runs, std::uint8_t* indices);

private:
    PaletteMap& map_;
    int width_;
    // This row's and the next row's errors, 3 channels, in 1/16 levels.
    std::vector<int> here_, next_;
    bool hereDirty_ = false, nextDirty_ = false;
};

}  // namespace kalv
