#include "codes/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "codes/CoordText.h"

namespace vrax {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9')
    v = c - '0';
  else if (c >= 'a' && c <= 'f')
    v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    v = c - 'A' + 10;
  return v < base ? v : -1;
}

std::int64_t ReadInBase(std::string_view text, int base) {
  text = SkipWhiteSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  bool saturated = false;
  for (char c : text) {
    const int d = DigitValue(c, base);
    if (d < 0) break;
    if (!saturated && value > (kMax - d) / base) saturated = true;
    if (!saturated) value = value * base + d;
  }
  if (saturated) value = kMax;
  return negative ? -value : value;
}

}  // namespace

std::int64_t ReadInteger(std::string_view text) { return ReadInBase(text, 10); }

std::int64_t ReadHexInteger(std::string_view text) { return ReadInBase(text, 16); }

std::int64_t ReadDecimalTruncated(std::string_view text) {
  text = SkipWhiteSpace(text);
  std::size_t i = 0;
  const auto digitsAt = [&](std::size_t from) {
    std::size_t n = 0;
    while (from + n < text.size() && IsDigit(text[from + n])) ++n;
    return n;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t numberStart = i;
  const std::size_t integerDigits = digitsAt(i);
  i += integerDigits;
  std::size_t fractionDigits = 0;
  if (i < text.size() && text[i] == '.') {
    fractionDigits = digitsAt(i + 1);
    if (integerDigits + fractionDigits > 0) i += 1 + fractionDigits;
  }
  if (integerDigits + fractionDigits == 0) return 0;
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponentDigits = digitsAt(j);
    if (exponentDigits > 0) {
      exponent = ReadInteger(text.substr(i + 1, j + exponentDigits - i - 1));
      i = j + exponentDigits;
    }
  }
  // from_chars does not know a leading '+'; the sign is applied afterwards.
  const bool negative = text[0] == '-';
  const std::string_view number = text.substr(numberStart, i - numberStart);
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                      std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Beyond a double either way. Whether it is tiny or huge depends on where the first
    // significant digit sits as well as on the exponent ("0.000...1" has no exponent at all, and
    // "1000...0e-1" is huge despite its minus), so work out its decimal order.
    const std::string_view integer = number.substr(0, integerDigits);
    const std::string_view fraction =
        fractionDigits > 0 ? number.substr(integerDigits + 1, fractionDigits) : std::string_view{};
    std::int64_t order = 0;
    if (const auto k = integer.find_first_not_of('0'); k != std::string_view::npos) {
      order = static_cast<std::int64_t>(integerDigits - k - 1);
    } else if (const auto f = fraction.find_first_not_of('0'); f != std::string_view::npos) {
      order = -static_cast<std::int64_t>(f + 1);
    }
    // Capped so that adding the order (bounded by the text's length) cannot overflow.
    constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;
    exponent = std::clamp(exponent, -kExponentCap, kExponentCap);
    value = order + exponent < 0 ? 0.0 : std::numeric_limits<double>::infinity();
  }
  if (negative) value = -value;
  constexpr double kFar = 1e15;  // far outside every 32-bit value, still exact as an int64
  if (value > kFar) return static_cast<std::int64_t>(kFar);
  if (value < -kFar) return -static_cast<std::int64_t>(kFar);
  return static_cast<std::int64_t>(std::trunc(value));
}

}  // namespace vrax
