#pragma once
// The one reading of an integer the program has: the fields, the command
// line and a lesson's state all take a whole 32-bit number this way.

#include <QString>

#include <cstdint>
#include <optional>

namespace kalv {

// A whole 32-bit integer: optional sign, digits, nothing else.
std::optional<std::int32_t> ParseInteger(const QString& text);

}  // namespace kalv
