#pragma once
// The variable-length LZW coding of an animated picture file's image data,
// written here instead of pixel by pixel through giflib: a direct table of
// each code's continuations finds a string's next code in one lookup where
// giflib's hash table probes, and the encoding is most of a frame's cost
// after drawing it.

#include <cstdint>
#include <vector>

namespace kalv {

class GifLzw {
public:
    // minimumCodeSize: the bits of a palette index, at least 2.
    explicit GifLzw(int minimumCodeSize);
    // The codes of `pixels`, least significant bit first, from a clear code
    // to the end code. Appends to `bytes` (not yet cut into blocks).
    void Encode(const std::uint8_t* pixels, std::size_t count, std::vector<std::uint8_t>& bytes);

private:
    void Put(int code, std::vector<std::uint8_t>& bytes);
    void Clear();

    int minimumCodeSize_;
    int clearCode_;
    int nextCode_ = 0;
    int width_ = 0;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;
    std::vector<std::uint16_t> continuation_;  // [code][index]: the longer string's code, or 0
    std::vector<std::uint32_t> used_;          // entries of continuation_ set since the last clear
};

}  // namespace kalv
