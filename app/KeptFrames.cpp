/*
 * Keeps RGB frames in memory as runs of equal pixels and counts their colours for the palette on
 * the way in. A run is one 32-bit word, the colour in the low 24 bits and the length less one in
 * the top eight. No run crosses a row's end, so the row starts that Add notes let Row reach a row
 * without decoding those before it.
 */
#include "KeptFrames.h"

namespace kalv {
namespace {

std::uint32_t ColourAt(const uchar* p)
{
    return (static_cast<std::uint32_t>(p[0]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
}

// The longest length whose value less one fits in eight bits.
constexpr std::uint32_t kLongestRun = 256;

}  // namespace

// The width must be at least 1, since the first pixel is read before the loop.
void RgbRowRuns(const uchar* rgb, int width, std::vector<std::uint32_t>& runs)
{
    runs.clear();
    std::uint32_t colour = ColourAt(rgb);
    std::uint32_t length = 1;
    for (int x = 1; x < width; ++x) {
        rgb += 3;
        const std::uint32_t next = ColourAt(rgb);
        if (next == colour && length < kLongestRun) {
            ++length;
            continue;
        }
        // 300 pixels of FF0000 become two words: FFFF0000 for 256 of them and 2BFF0000 for the
        // other 44.
        runs.push_back(colour | ((length - 1) << 24));
        colour = next;
        length = 1;
    }
    runs.push_back(colour | ((length - 1) << 24));
}

void KeptFrames::Add(const QImage& frame, PaletteHistogram& histogram)
{
    std::vector<std::uint32_t> runs;
    std::vector<std::uint32_t> starts(static_cast<std::size_t>(size_.height()));
    const int width = size_.width();
    // Counted per colour run, not per pixel: a run's colour often comes back
    // on the next row.
    std::uint32_t pending = ColourAt(frame.constScanLine(0));
    std::uint64_t pendingPixels = 0;
    for (int y = 0; y < size_.height(); ++y) {
        starts[static_cast<std::size_t>(y)] = static_cast<std::uint32_t>(runs.size());
        const uchar* p = frame.constScanLine(y);
        std::uint32_t colour = ColourAt(p);
        std::uint32_t length = 1;
        auto endRun = [&] {
            runs.push_back(colour | ((length - 1) << 24));
            // A row ending in 10 white pixels and a next one starting with 5 give a single count
            // of 15. The first run always matches, as pending starts with the first pixel's
            // colour.
            if (colour != pending) {
                histogram.Add(pending, pendingPixels);
                pending = colour;
                pendingPixels = 0;
            }
            pendingPixels += length;
        };
        for (int x = 1; x < width; ++x) {
            p += 3;
            const std::uint32_t next = ColourAt(p);
            if (next == colour && length < kLongestRun) {
                ++length;
                continue;
            }
            endRun();
            colour = next;
            length = 1;
        }
        endRun();
    }
    histogram.Add(pending, pendingPixels);
    runs.shrink_to_fit();
    bytes_ += runs.size() * sizeof(std::uint32_t) + starts.size() * sizeof(std::uint32_t);
    frames_.push_back(std::move(runs));
    rowStarts_.push_back(std::move(starts));
}

const std::uint32_t* KeptFrames::Row(int i, int y) const
{
    const auto frame = static_cast<std::size_t>(i);
    return frames_[frame].data() + rowStarts_[frame][static_cast<std::size_t>(y)];
}

void KeptFrames::Release(int i)
{
    auto& runs = frames_[static_cast<std::size_t>(i)];
    auto& starts = rowStarts_[static_cast<std::size_t>(i)];
    // Subtracted while the sizes are still known. The swaps below then free the memory, which
    // clear() would keep, and the frame's slot stays so that later indices hold.
    bytes_ -= runs.size() * sizeof(std::uint32_t) + starts.size() * sizeof(std::uint32_t);
    std::vector<std::uint32_t>().swap(runs);
    std::vector<std::uint32_t>().swap(starts);
}

}  // namespace kalv
