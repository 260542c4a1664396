#include "KeptFrames.h"

#include <algorithm>
#include <cstring>

namespace kalv {
namespace {

std::uint32_t ColourAt(const uchar* p)
{
    return (static_cast<std::uint32_t>(p[0]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
}

constexpr std::uint32_t kLongestRun = 256;

}  // namespace

namespace {

// Appends the runs of a row. A run goes on while each byte equals the one
// three before it, so its end is found eight bytes at a time.
void AppendRuns(const uchar* rgb, int width, std::vector<std::uint32_t>& runs)
{
    const std::size_t end = 3 * static_cast<std::size_t>(width);
    std::size_t start = 0;  // byte of the run's first pixel
    while (start < end) {
        std::size_t i = start + 3;
        while (i + 8 <= end) {
            std::uint64_t here = 0, before = 0;
            std::memcpy(&here, rgb + i, 8);
            std::memcpy(&before, rgb + i - 3, 8);
            if (here != before)
                break;  // within these eight: found below
            i += 8;
        }
        while (i < end && rgb[i] == rgb[i - 3])
            ++i;
        const std::size_t next = std::min(end, i / 3 * 3);  // the first pixel that differs
        const std::uint32_t colour = ColourAt(rgb + start);
        for (auto pixels = static_cast<std::uint32_t>((next - start) / 3); pixels > 0;) {
            const std::uint32_t length = std::min(pixels, kLongestRun);
            runs.push_back(colour | ((length - 1) << 24));
            pixels -= length;
        }
        start = next;
    }
}

}  // namespace

void RgbRowRuns(const uchar* rgb, int width, std::vector<std::uint32_t>& runs)
{
    runs.clear();
    AppendRuns(rgb, width, runs);
}

void KeptFrames::Add(const QImage& frame, PaletteHistogram& histogram)
{
    std::vector<std::uint32_t> runs;
    std::vector<std::uint32_t> starts(static_cast<std::size_t>(size_.height()));
    for (int y = 0; y < size_.height(); ++y) {
        starts[static_cast<std::size_t>(y)] = static_cast<std::uint32_t>(runs.size());
        AppendRuns(frame.constScanLine(y), size_.width(), runs);
    }
    // Counted per colour met in a row, not per pixel: the runs of one
    // colour follow each other across rows and at the run length's limit.
    std::uint32_t pending = runs.front() & 0xffffffu;
    std::uint64_t pendingPixels = 0;
    for (const std::uint32_t run : runs) {
        const std::uint32_t colour = run & 0xffffffu;
        if (colour != pending) {
            histogram.Add(pending, pendingPixels);
            pending = colour;
            pendingPixels = 0;
        }
        pendingPixels += (run >> 24) + 1;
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
    bytes_ -= runs.size() * sizeof(std::uint32_t) + starts.size() * sizeof(std::uint32_t);
    std::vector<std::uint32_t>().swap(runs);
    std::vector<std::uint32_t>().swap(starts);
}

}  // namespace kalv
