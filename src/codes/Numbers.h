// Reading numbers out of texts, always the C way whatever the user's locale is.
#pragma once

#include <cstdint>
#include <string_view>

namespace vrax {

// Leading white space, an optional sign, decimal digits up to the first other character; no
// digits read as 0. Values beyond the 64-bit range saturate, so they stay out of every range.
std::int64_t ReadInteger(std::string_view text);

// Same in base 16 (digits of either case).
std::int64_t ReadHexInteger(std::string_view text);

// Leading white space, then a decimal number (sign, digits, point, digits, exponent) up to the
// first character that cannot continue it, cut toward zero; no number reads as 0. Only decimal
// notation: "0x10" reads as 0, "inf" and "nan" as 0. Values beyond the 32-bit range come back
// beyond it (clamped far out), so range checks refuse them.
std::int64_t ReadDecimalTruncated(std::string_view text);

}  // namespace vrax
