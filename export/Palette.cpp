/*
 * Reduces the exact colours of many frames to one small palette and turns rows of coloured runs
 * into indices of it. Palette() returns the counted colours unchanged when they fit; otherwise it
 * keeps splitting the group with the largest error and lets Refine move the groups' means.
 * PaletteMap searches the finished palette once per distinct colour and remembers the answer.
 * PaletteDither looks colours up there and carries errors from row to row, so a frame's rows must
 * come in order, with Reset between frames.
 */
#include "Palette.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace kalv {
namespace {

struct Counted {
    std::array<int, 3> rgb;
    std::uint64_t pixels;
};

// Pixel-weighted sums of a group of colours: enough for its mean and its
// squared error.
struct Moments {
    double pixels = 0.0;
    std::array<double, 3> sum{};
    std::array<double, 3> squares{};

    void Add(const Counted& c)
    {
        const auto n = static_cast<double>(c.pixels);
        pixels += n;
        for (int k = 0; k < 3; ++k) {
            sum[static_cast<std::size_t>(k)] += n * c.rgb[static_cast<std::size_t>(k)];
            squares[static_cast<std::size_t>(k)] += n * c.rgb[static_cast<std::size_t>(k)] * c.rgb[static_cast<std::size_t>(k)];
        }
    }
    // Squared distance from the mean, weighted by pixels, found without a second pass. Two pixels
    // at 10 and two at 20 give 1000 - 60 * 60 / 4 = 100, which is 4 pixels times 5 squared.
    double Error(int k) const
    {
        return pixels > 0.0 ? squares[static_cast<std::size_t>(k)] - sum[static_cast<std::size_t>(k)] *
                                                                          sum[static_cast<std::size_t>(k)] / pixels
                            : 0.0;
    }
    double Error() const { return Error(0) + Error(1) + Error(2); }
};

// A group of colours: a range of the colour list.
struct Group {
    std::size_t begin = 0, end = 0;
    Moments moments;
};

Group Measure(const std::vector<Counted>& colours, std::size_t begin, std::size_t end)
{
    Group group{begin, end, {}};
    for (std::size_t i = begin; i < end; ++i)
        group.moments.Add(colours[i]);
    return group;
}

// Splits along the channel of largest error, where the two halves' summed
// error is least; both halves keep at least one colour.
std::pair<Group, Group> Split(std::vector<Counted>& colours, const Group& group)
{
    int channel = 0;
    for (int k = 1; k < 3; ++k)
        if (group.moments.Error(k) > group.moments.Error(channel))
            channel = k;
    const auto c = static_cast<std::size_t>(channel);
    std::sort(colours.begin() + static_cast<std::ptrdiff_t>(group.begin),
              colours.begin() + static_cast<std::ptrdiff_t>(group.end),
              [c](const Counted& a, const Counted& b) { return a.rgb[c] < b.rgb[c]; });
    // below grows by one colour a step and the rest follows by subtraction from the group's
    // moments, so one pass weighs the cuts. With one pixel each at 10, 12 and 50, cutting after 10
    // leaves error 722 and after 12 leaves 2, so best lands after 12.
    Moments below;
    std::size_t best = group.begin + 1;
    double bestError = -1.0;
    for (std::size_t i = group.begin; i + 1 < group.end; ++i) {
        below.Add(colours[i]);
        if (colours[i].rgb[c] == colours[i + 1].rgb[c])
            continue;  // equal values stay on one side
        Moments above;
        above.pixels = group.moments.pixels - below.pixels;
        for (int k = 0; k < 3; ++k) {
            above.sum[static_cast<std::size_t>(k)] = group.moments.sum[static_cast<std::size_t>(k)] - below.sum[static_cast<std::size_t>(k)];
            above.squares[static_cast<std::size_t>(k)] =
                group.moments.squares[static_cast<std::size_t>(k)] - below.squares[static_cast<std::size_t>(k)];
        }
        const double error = below.Error() + above.Error();
        if (bestError < 0.0 || error < bestError) {
            bestError = error;
            best = i + 1;
        }
    }
    return {Measure(colours, group.begin, best), Measure(colours, best, group.end)};
}

int Distance(const std::array<int, 3>& a, const std::array<int, 3>& b)
{
    const int dr = a[0] - b[0], dg = a[1] - b[1], db = a[2] - b[2];
    return dr * dr + dg * dg + db * db;
}

std::array<int, 3> Rounded(const Moments& m)
{
    std::array<int, 3> rgb{};
    // Adding 0.5 rounds to nearest: 100.5 becomes 101. The division needs pixels above zero, hence
    // the skip of empty groups in Refine.
    for (std::size_t k = 0; k < 3; ++k)
        rgb[k] = std::clamp(static_cast<int>(m.sum[k] / m.pixels + 0.5), 0, 255);
    return rgb;
}

// Lloyd's rounds over the distinct colours: each to its nearest centre,
// each centre to its colours' mean, until nothing moves. The cost is
// colours × centres a round, so it is left to animations of moderately
// many colours (the examples have hundreds to a few thousand).
void Refine(const std::vector<Counted>& colours, std::vector<std::array<int, 3>>& centres)
{
    constexpr double kMostWork = 64.0e6;
    const double work = static_cast<double>(colours.size()) * static_cast<double>(centres.size());
    // Rounds shrink as the work grows: 5000 colours and 256 centres would allow 50, capped to 8;
    // 50000 colours allow 5; beyond 250000 the quotient falls under 1 and the centres stay the
    // plain group means.
    const int rounds = std::min(8, static_cast<int>(kMostWork / std::max(work, 1.0)));
    for (int round = 0; round < rounds; ++round) {
        std::vector<Moments> groups(centres.size());
        for (const Counted& colour : colours) {
            std::size_t nearest = 0;
            int least = Distance(colour.rgb, centres[0]);
            for (std::size_t i = 1; i < centres.size() && least > 0; ++i) {
                const int d = Distance(colour.rgb, centres[i]);
                if (d < least) {
                    least = d;
                    nearest = i;
                }
            }
            groups[nearest].Add(colour);
        }
        bool moved = false;
        for (std::size_t i = 0; i < centres.size(); ++i) {
            if (groups[i].pixels <= 0.0)
                continue;  // keeps its place: no colour is nearer to it
            const std::array<int, 3> mean = Rounded(groups[i]);
            moved = moved || mean != centres[i];
            centres[i] = mean;
        }
        if (!moved)
            break;
    }
}

}  // namespace

std::vector<QRgb> PaletteHistogram::Palette(int colours) const
{
    std::vector<QRgb> palette;
    if (counts_.empty()) {
        // The palette is never empty: PaletteMap::Index falls back to entry 0, which PaletteDither
        // then looks up.
        palette.push_back(qRgb(0, 0, 0));
        return palette;
    }
    if (counts_.size() <= static_cast<std::size_t>(colours)) {
        for (const auto& [colour, pixels] : counts_)
            palette.push_back(0xff000000u | colour);
        std::sort(palette.begin(), palette.end());  // the same file for the same frames
        return palette;
    }

    std::vector<Counted> list;
    list.reserve(counts_.size());
    for (const auto& [colour, pixels] : counts_)
        list.push_back({{qRed(colour), qGreen(colour), qBlue(colour)}, pixels});
    // The hash map's order is unspecified; a fixed starting order makes the splits, and so the
    // palette, repeatable for the same counts.
    std::sort(list.begin(), list.end(), [](const Counted& a, const Counted& b) { return a.rgb < b.rgb; });

    std::vector<Group> groups{Measure(list, 0, list.size())};
    while (static_cast<int>(groups.size()) < colours) {
        auto largest = groups.end();
        for (auto it = groups.begin(); it != groups.end(); ++it)
            if (it->end - it->begin > 1 && (largest == groups.end() || it->moments.Error() > largest->moments.Error()))
                largest = it;
        if (largest == groups.end())
            break;
        // The lower half must go into the old slot before push_back, which may reallocate the
        // vector and leave largest dangling.
        auto [low, high] = Split(list, *largest);
        *largest = low;
        groups.push_back(high);
    }
    std::vector<std::array<int, 3>> centres;
    for (const Group& group : groups)
        centres.push_back(Rounded(group.moments));
    Refine(list, centres);
    std::sort(centres.begin(), centres.end());
    // Different groups can round or drift to the same centre; the sort brings such twins together,
    // and the palette may end up smaller than asked.
    centres.erase(std::unique(centres.begin(), centres.end()), centres.end());
    for (const std::array<int, 3>& c : centres)
        palette.push_back(qRgb(c[0], c[1], c[2]));
    return palette;
}

// Sized for every 24-bit colour up front: 16 MiB of indices and 262144 words (2 MiB) of known
// bits. An index is one byte, so the palette may hold at most 256 entries.
PaletteMap::PaletteMap(std::vector<QRgb> palette)
    : palette_(std::move(palette)), index_(1u << 24), known_((1u << 24) / 64)
{
}

std::uint8_t PaletteMap::Index(int r, int g, int b)
{
    const std::uint32_t colour = (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
                                 static_cast<std::uint32_t>(b);
    // The high 18 bits pick the word and the low 6 the bit: colour 65 is bit 1 of word 1. index_
    // alone could not tell an unseen colour from one mapped to entry 0.
    std::uint64_t& word = known_[colour >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (colour & 63);
    if (word & bit)
        return index_[colour];
    int best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        const int dr = qRed(palette_[i]) - r, dg = qGreen(palette_[i]) - g, db = qBlue(palette_[i]) - b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    word |= bit;
    index_[colour] = static_cast<std::uint8_t>(best);
    return index_[colour];
}

// Two extra columns let the first and last pixel push errors sideways without bounds checks. next_
// is copied from here_, so here_ must stay declared first.
PaletteDither::PaletteDither(PaletteMap& map, int width)
    : map_(map), width_(width), here_(static_cast<std::size_t>(3 * (width + 2)), 0), next_(here_)
{
}

void PaletteDither::Reset()
{
    std::fill(here_.begin(), here_.end(), 0);
    std::fill(next_.begin(), next_.end(), 0);
    hereDirty_ = nextDirty_ = false;
}

void PaletteDither::Row(const std::uint32_t* runs, std::uint8_t* indices)
{
    // What the row above sent down is this row's; the row below starts clean.
    std::swap(here_, next_);
    std::swap(hereDirty_, nextDirty_);
    // next_ is now the buffer the previous row used up. Its flag travelled with it, so the
    // clearing is skipped when no error was written there, as in frames made only of palette
    // colours.
    if (nextDirty_)
        std::fill(next_.begin(), next_.end(), 0);
    nextDirty_ = false;
    // One column of room either side.
    int* here = here_.data() + 3;
    int* next = next_.data() + 3;

    for (int x = 0; x < width_;) {
        // The runs must add up to exactly width_, since nothing else bounds the writes. 0x04ff0000
        // is five pixels of pure red.
        const std::uint32_t run = *runs++;
        const std::uint32_t colour = run & 0xffffffu;
        const int length = static_cast<int>(run >> 24) + 1;
        const std::uint8_t exact = map_.Index(static_cast<QRgb>(colour));
        // The nearest entry equals the colour only if the palette holds it. Such a run ignores
        // errors arriving from its neighbours and passes none on.
        if ((map_.Colours()[exact] & 0xffffffu) == colour) {
            std::memset(indices + x, exact, static_cast<std::size_t>(length));
            x += length;
            continue;
        }
        for (const int end = x + length; x < end; ++x) {
            int* e = here + 3 * x;
            const int wanted[3] = {std::clamp(qRed(colour) + e[0] / 16, 0, 255),
                                   std::clamp(qGreen(colour) + e[1] / 16, 0, 255),
                                   std::clamp(qBlue(colour) + e[2] / 16, 0, 255)};
            const std::uint8_t index = map_.Index(wanted[0], wanted[1], wanted[2]);
            indices[x] = index;
            const QRgb chosen = map_.Colours()[index];
            const int left[3] = {wanted[0] - qRed(chosen), wanted[1] - qGreen(chosen), wanted[2] - qBlue(chosen)};
            for (int k = 0; k < 3; ++k) {
                // The shares add up to 16/16: a remainder of 4 sends 28 right, 12 below left, 20
                // below and 4 below right, 64 in all.
                here[3 * (x + 1) + k] += 7 * left[k];
                next[3 * (x - 1) + k] += 3 * left[k];
                next[3 * x + k] += 5 * left[k];
                next[3 * (x + 1) + k] += left[k];
            }
        }
        hereDirty_ = nextDirty_ = true;
    }
}

}  // namespace kalv
