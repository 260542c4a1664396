/*
 * Codes strings of pixels with a table that grows as it goes and starts over after each clear
 * code. Encode walks the pixels, Put packs codes into bytes, and Clear resets the table and the
 * code width. One instance can code frame after frame, since Encode begins by resetting the state
 * they share.
 */
#include "GifLzw.h"

namespace kalv {
namespace {

constexpr int kMostCodes = 4096;  // 12 bits
constexpr int kLastCode = kMostCodes - 1;

}  // namespace

GifLzw::GifLzw(int minimumCodeSize)
    : minimumCodeSize_(minimumCodeSize), clearCode_(1 << minimumCodeSize),
      continuation_(static_cast<std::size_t>(kMostCodes) << minimumCodeSize, 0)
{
    used_.reserve(kMostCodes);
}

void GifLzw::Put(int code, std::vector<std::uint8_t>& bytes)
{
    // Fewer than 8 bits are left over between calls, so at most 7 + 12 are held here.
    bits_ |= static_cast<std::uint32_t>(code) << bitCount_;
    bitCount_ += width_;
    while (bitCount_ >= 8) {
        bytes.push_back(static_cast<std::uint8_t>(bits_));
        bits_ >>= 8;
        bitCount_ -= 8;
    }
}

void GifLzw::Clear()
{
    // Zeroing only the noted entries spares a pass over the whole table, about a million entries
    // for 8-bit indices.
    for (const std::uint32_t entry : used_)
        continuation_[entry] = 0;
    used_.clear();
    nextCode_ = clearCode_ + 2;
    width_ = minimumCodeSize_ + 1;
}

void GifLzw::Encode(const std::uint8_t* pixels, std::size_t count, std::vector<std::uint8_t>& bytes)
{
    bits_ = 0;
    bitCount_ = 0;
    width_ = minimumCodeSize_ + 1;
    Put(clearCode_, bytes);
    Clear();
    if (count > 0) {
        int code = pixels[0];
        // The code width grows as a decoder's does: once the next code to be
        // made no longer fits, from the code after the one just put.
        auto putCode = [&](int c) {
            Put(c, bytes);
            // With 2-bit indices, the third code after a clear finds nextCode_ at 8, so the fourth
            // takes 4 bits.
            if (nextCode_ >= (1 << width_) && width_ < 12)
                ++width_;
        };
        for (std::size_t i = 1; i < count; ++i) {
            const int pixel = pixels[i];
            const std::uint32_t entry = (static_cast<std::uint32_t>(code) << minimumCodeSize_) | static_cast<std::uint32_t>(pixel);
            const int longer = continuation_[entry];
            if (longer != 0) {
                code = longer;
                continue;
            }
            putCode(code);
            if (nextCode_ >= kLastCode) {
                // Put before Clear, as the decoder still reads this code at the current width.
                Put(clearCode_, bytes);
                Clear();
            } else {
                continuation_[entry] = static_cast<std::uint16_t>(nextCode_++);
                used_.push_back(entry);
            }
            code = pixel;
        }
        putCode(code);
    }
    Put(clearCode_ + 1, bytes);
    if (bitCount_ > 0)
        bytes.push_back(static_cast<std::uint8_t>(bits_));
}

}  // namespace kalv
