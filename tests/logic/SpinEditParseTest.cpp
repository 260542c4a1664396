/*
 * Pins which texts ParseInteger turns into a 32-bit integer and which it refuses: an optional sign
 * followed by decimal digits, nothing before or after, and a value in range.
 */
#include "SpinEdit.h"

#include <gtest/gtest.h>

namespace kalv {
namespace {

TEST(ParseInteger, ReadsWhole32BitIntegersAndNothingElse)
{
    struct Case {
        const char* text;
        // nullopt means refused, which keeps a bad text apart from a valid 0.
        std::optional<std::int32_t> expected;
    };
    // The smallest value is written as -2147483647 - 1 because 2147483648 does not fit an int
    // literal. The rows with dozens of zeros rule out judging the range by the length of the text.
    const Case cases[] = {
        {"0", 0},
        {"17", 17},
        {"+17", 17},
        {"-17", -17},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"123456789012", std::nullopt},
        // Leading zeros, however many, do not count towards the range.
        {"00000000000000005", 5},
        {"-0000000000000000000000000000000000000000000000000000000000000002147483648", -2147483647 - 1},
        {"+000000000000000000000000000000000000000000000000000000000000000002147483647", 2147483647},
        {"000000000000000000000000000000000000000000000000000000000000000002147483648", std::nullopt},
        {"-00000000000000000000000000000000000000000000000000000000000000000000000000", 0},
        {"99999999999999999999999999999999999999999999999999999999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"1e5", std::nullopt},
        {"1,5", std::nullopt},
        {"1.5", std::nullopt},
        {" 5", std::nullopt},
        {"5-", std::nullopt},
        {"--5", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseInteger(QString::fromLatin1(c.text)), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace kalv
