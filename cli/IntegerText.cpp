/*
 * Reads a signed 32-bit decimal strictly: the digits are summed in 64 bits, bounded at each step,
 * and the sign is applied last.
 */
#include "IntegerText.h"

#include <limits>

namespace kalv {

std::optional<std::int32_t> ParseInteger(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    int i = 0;
    bool negative = false;
    if (text[0] == u'+' || text[0] == u'-') {
        negative = text[0] == u'-';
        i = 1;
    }
    if (i == text.size())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only ASCII digits pass, so spaces and other scripts' digits are refused.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        // Any number of leading zeros is fine; stop before the sum can overflow.
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // The loop lets 2147483648 through for the sake of "-2147483648"; without the minus it fails
    // here.
    if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace kalv
