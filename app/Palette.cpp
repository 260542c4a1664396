/*
 * Reduces the colours of many frames to a short palette and then maps single colours onto it. Add
 * tallies each pixel in a coarse bin holding a count, sums and sums of squares, from which Palette
 * measures boxes of bins without seeing the pixels again. Palette counts only the frames added
 * before it is called. PaletteMap works on a finished palette and fills its lookup tables as
 * colours are asked for.
 */
#include "Palette.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kalv {
namespace {

constexpr int kBits = 5;
constexpr int kSide = 1 << kBits;

// Packs the top five bits of each channel into one index, red highest: (255, 128, 7) gives 31, 16
// and 0, so 31 * 1024 + 16 * 32 + 0 = 32256. Channels must lie in 0 to 255.
int BinOf(int r, int g, int b)
{
    return ((r >> (8 - kBits)) << (2 * kBits)) | ((g >> (8 - kBits)) << kBits) | (b >> (8 - kBits));
}

// A box of histogram bins, [lo, hi] per channel in bin units.
struct Box {
    std::array<int, 3> lo{0, 0, 0};
    std::array<int, 3> hi{kSide - 1, kSide - 1, kSide - 1};
    std::uint64_t count = 0;
    double spread = 0.0;  // sum of squared distances to the mean
    std::array<double, 3> mean{};
    std::array<double, 3> channelSpread{};
};

}  // namespace

PaletteHistogram::PaletteHistogram() : bins_(kSide * kSide * kSide) {}

void PaletteHistogram::Add(const QImage& frame)
{
    const QImage rgb = frame.format() == QImage::Format_RGB888 ? frame : frame.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y) {
        // Fetched anew for each row, because QImage may pad the end of a row.
        const uchar* p = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x, p += 3) {
            Bin& bin = bins_[static_cast<std::size_t>(BinOf(p[0], p[1], p[2]))];
            ++bin.count;
            for (int c = 0; c < 3; ++c) {
                bin.sum[c] += p[c];
                bin.squares[c] += static_cast<std::uint64_t>(p[c]) * p[c];
            }
        }
    }
}

std::vector<QRgb> PaletteHistogram::Palette(int colours) const
{
    auto measure = [&](Box& box) {
        box.count = 0;
        std::array<double, 3> sum{}, squares{};
        for (int r = box.lo[0]; r <= box.hi[0]; ++r)
            for (int g = box.lo[1]; g <= box.hi[1]; ++g)
                for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
                    const Bin& bin = bins_[static_cast<std::size_t>((r << (2 * kBits)) | (g << kBits) | b)];
                    box.count += bin.count;
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += static_cast<double>(bin.sum[c]);
                        squares[c] += static_cast<double>(bin.squares[c]);
                    }
                }
        // A box without pixels ends with spread 0 and so is not split again.
        box.spread = 0.0;
        for (int c = 0; c < 3 && box.count > 0; ++c) {
            box.mean[c] = sum[c] / static_cast<double>(box.count);
            // Sum of squares less sum times mean equals the summed squared distances to the mean:
            // for 10 and 20 that is 500 - 30 * 15 = 50, or 25 + 25.
            box.channelSpread[c] = squares[c] - sum[c] * box.mean[c];
            box.spread += box.channelSpread[c];
        }
    };
    // The pixels of the box by their bin along channel c.
    auto along = [&](const Box& box, int c) {
        std::array<std::uint64_t, kSide> counts{};
        for (int r = box.lo[0]; r <= box.hi[0]; ++r)
            for (int g = box.lo[1]; g <= box.hi[1]; ++g)
                for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
                    const int at[3] = {r, g, b};
                    counts[static_cast<std::size_t>(at[c])] +=
                        bins_[static_cast<std::size_t>((r << (2 * kBits)) | (g << kBits) | b)].count;
                }
        return counts;
    };

    std::vector<Box> boxes(1);
    measure(boxes[0]);
    while (static_cast<int>(boxes.size()) < colours) {
        // The most spread box that can still be split.
        auto widest = boxes.end();
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            // A single bin cannot be cut, even though the eight values per channel it covers may
            // give it a spread.
            const bool splittable = it->lo != it->hi && it->spread > 0.0;
            if (splittable && (widest == boxes.end() || it->spread > widest->spread))
                widest = it;
        }
        if (widest == boxes.end())
            break;
        Box box = *widest;
        // Along the channel whose colours are spread most, at the median pixel.
        int channel = -1;
        for (int c = 0; c < 3; ++c)
            if (box.hi[c] > box.lo[c] && (channel < 0 || box.channelSpread[c] > box.channelSpread[channel]))
                channel = c;
        const std::array<std::uint64_t, kSide> counts = along(box, channel);
        int cut = box.lo[channel];
        std::uint64_t below = counts[static_cast<std::size_t>(cut)];
        // Stops at half the pixels, or one bin before the end so that the upper box keeps at least
        // one bin. Counts of 1, 1, 8 in bins 0 to 2 cut after bin 1.
        while (cut < box.hi[channel] - 1 && below * 2 < box.count)
            below += counts[static_cast<std::size_t>(++cut)];
        Box low = box, high = box;
        low.hi[channel] = cut;
        high.lo[channel] = cut + 1;
        measure(low);
        measure(high);
        *widest = low;
        // Must follow the write through widest, since growing the vector can invalidate that
        // iterator.
        boxes.push_back(high);
    }

    std::vector<QRgb> palette;
    // A cut can leave one side without pixels; such a box has no mean colour and gives no entry.
    for (const Box& box : boxes)
        if (box.count > 0)
            palette.push_back(qRgb(static_cast<int>(box.mean[0] + 0.5), static_cast<int>(box.mean[1] + 0.5),
                                   static_cast<int>(box.mean[2] + 0.5)));
    if (palette.empty())
        palette.push_back(qRgb(0, 0, 0));
    return palette;
}

// The tables have a fixed size whatever the palette: 16 MiB of indices and 2 MiB of bits.
PaletteMap::PaletteMap(std::vector<QRgb> palette)
    : palette_(std::move(palette)), index_(1u << 24), known_((1u << 24) / 64)
{
}

std::uint8_t PaletteMap::Index(int r, int g, int b)
{
    const std::uint32_t colour = (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
                                 static_cast<std::uint32_t>(b);
    // The bit is needed because 0 is a valid index and cannot mean "not looked up yet". Colour 65
    // is bit 1 of word 1.
    std::uint64_t& word = known_[colour >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (colour & 63);
    if (word & bit)
        return index_[colour];
    int best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        const int dr = qRed(palette_[i]) - r, dg = qGreen(palette_[i]) - g, db = qBlue(palette_[i]) - b;
        const int distance = dr * dr + dg * dg + db * db;
        // On equal distances the earlier entry stays.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    word |= bit;
    // One byte holds the index, so the palette must not exceed 256 entries.
    index_[colour] = static_cast<std::uint8_t>(best);
    return index_[colour];
}

}  // namespace kalv
