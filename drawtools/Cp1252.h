#pragma once
// Windows-1252, the 8-bit code page of every text this program draws.

#include <cstdint>
#include <string>
#include <string_view>

namespace kalv {

// The Unicode code point of a Windows-1252 byte, or 0 where the code page
// leaves the byte undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
char32_t Cp1252ToUnicode(std::uint8_t byte);

// Converts UTF-8 text to Windows-1252 bytes. Characters the code page lacks
// become '?', so a string can never select a glyph it did not mean. The
// decoding is strict: an overlong form, a surrogate, a code point above
// U+10FFFF, a truncated sequence or a stray continuation byte becomes one
// '?' per broken piece, and never swallows the valid byte after it.
std::string ToCp1252(std::string_view utf8);

}  // namespace kalv
