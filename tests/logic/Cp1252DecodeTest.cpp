// UTF-8 in, Windows-1252 out: well-formed text converts, anything malformed
// or outside the code page becomes '?' and never eats the valid byte after it.

#include "Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace kalv {
namespace {

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

TEST(ToCp1252, DecodesStrictlyAndMarksEveryBrokenPiece)
{
    struct Case {
        const char* name;
        std::string utf8;
        std::string cp1252;
    };
    using namespace std::string_literals;
    const Case cases[] = {
        // Well-formed text, at the edges of each sequence length.
        {"ASCII with NUL", "a\0b"s, "a\0b"s},
        {"two bytes, lowest", "\xC2\xA0", "\xA0"},
        {"two bytes, y diaeresis", "\xC3\xBF", "\xFF"},
        {"three bytes, euro sign", "\xE2\x82\xAC", "\x80"},
        {"three bytes, highest below surrogates", "\xED\x9F\xBF", "?"},
        {"three bytes, lowest above surrogates", "\xEE\x80\x80", "?"},
        {"four bytes, lowest", "\xF0\x90\x80\x80", "?"},
        {"four bytes, highest code point", "\xF4\x8F\xBF\xBF", "?"},
        {"a C1 control the code page lacks", "\xC2\x81", "?"},
        // A broken sequence never takes the next valid byte with it.
        {"lead followed by ASCII", "\xC3\x41", "?A"},
        {"three-byte lead, one continuation, then ASCII", "\xE2\x82\x41", "?A"},
        {"four-byte lead cut short by a two-byte sequence", "\xF0\x9F\xC3\xA4", "?\xE4"},
        {"truncated at the end", "ab\xE2\x82", "ab?"},
        {"lone lead at the end", "ab\xC3", "ab?"},
        // Bytes that can never start a sequence.
        {"stray continuation bytes", "\x80\xBF" "A", "??A"},
        {"C0 and C1 are overlong leads", "\xC0\x80\xC1\xBF", "????"},
        {"F5 and above", "\xF5\x80\xFF" "A", "???A"},
        // Well-formed in shape, but forbidden values.
        {"overlong NUL in three bytes", "\xE0\x80\x80", "???"},
        {"overlong slash in four bytes", "\xF0\x80\x80\xAF", "????"},
        {"high surrogate", "\xED\xA0\x80", "???"},
        {"low surrogate", "\xED\xBF\xBF", "???"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "????"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(ToCp1252(c.utf8)), Hex(c.cp1252)) << c.name << ": " << Hex(c.utf8);
}

}  // namespace
}  // namespace kalv
