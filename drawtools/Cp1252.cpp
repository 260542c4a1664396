#include "Cp1252.h"

#include <algorithm>
#include <array>

namespace kalv {
namespace {

// 0x80..0x9F differ from Latin-1; everything else maps one to one.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char FromUnicode(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

// The bytes a lead byte announces and the range its first continuation byte
// must lie in: the narrow ranges exclude overlong forms (E0, F0),
// surrogates (ED) and code points above U+10FFFF (F4). Length 0: no lead byte
// (a continuation byte, C0, C1, F5-FF).
struct Lead {
    std::size_t length;
    unsigned char secondMin;
    unsigned char secondMax;
};

Lead LeadOf(unsigned char byte)
{
    if (byte < 0x80)
        return {1, 0, 0};
    if (byte >= 0xC2 && byte <= 0xDF)
        return {2, 0x80, 0xBF};
    if (byte == 0xE0)
        return {3, 0xA0, 0xBF};
    if (byte == 0xED)
        return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF)
        return {3, 0x80, 0xBF};
    if (byte == 0xF0)
        return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {4, 0x80, 0xBF};
    if (byte == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// How many bytes from `at` on belong to a well-formed sequence as far as it
// goes (at most its announced length).
std::size_t ValidPrefixLength(std::string_view text, std::size_t at)
{
    const Lead lead = LeadOf(static_cast<unsigned char>(text[at]));
    if (lead.length == 0)
        return 0;
    std::size_t n = 1;
    for (; n < lead.length && at + n < text.size(); ++n) {
        const auto byte = static_cast<unsigned char>(text[at + n]);
        const bool fits = n == 1 ? byte >= lead.secondMin && byte <= lead.secondMax : (byte & 0xC0) == 0x80;
        if (!fits)
            break;
    }
    return n;
}

// The length of the well-formed sequence at `at`, or 0 where there is none.
std::size_t ValidSequenceLength(std::string_view text, std::size_t at)
{
    const std::size_t length = LeadOf(static_cast<unsigned char>(text[at])).length;
    return length != 0 && ValidPrefixLength(text, at) == length ? length : 0;
}

// The code point of one well-formed sequence.
char32_t Decode(std::string_view sequence)
{
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return lead;
    char32_t cp = lead & (0x7F >> sequence.size());
    for (std::size_t k = 1; k < sequence.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(sequence[k]) & 0x3F);
    return cp;
}

}  // namespace

char32_t Cp1252ToUnicode(std::uint8_t byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

std::string ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = ValidSequenceLength(utf8, i);
        if (length == 0) {
            // One '?' for the longest start of a sequence that could still
            // have been valid; the byte that broke it is read afresh.
            out.push_back('?');
            i += std::max<std::size_t>(1, ValidPrefixLength(utf8, i));
            continue;
        }
        out.push_back(FromUnicode(Decode(utf8.substr(i, length))));
        i += length;
    }
    return out;
}

}  // namespace kalv
