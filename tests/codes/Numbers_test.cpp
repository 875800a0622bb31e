// Reading numbers out of texts: integers, hexadecimal words and truncated decimals, in any
// locale.
#include "codes/Numbers.h"

#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "support/CommaLocale.h"

namespace vrax {
namespace {

// Readings saturate here: "9223372036854775808" and 26 nines both read as kMax64, and negative
// overflow clamps to -kMax64 rather than to the int64 minimum.
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
// The 32-bit limits are only the thresholds for "huge" in the beyond-a-double test.
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();

struct ReadCase {
  std::string text;
  std::int64_t value;
};

// Leading white space and one sign are taken, then digits up to the first non-digit. So "12.9"
// reads 12, "1e2" reads 1, "0x10" reads the 0 and stops at x, and an embedded NUL ends "5\0 9" at
// 5.
TEST(Numbers, ReadInteger) {
  const ReadCase kCases[] = {
      {"0", 0},
      {"15", 15},
      {"  \t\n\r\v\f42", 42},
      {"+7", 7},
      {"-1", -1},
      {"-0", 0},
      {"12abc", 12},
      {"12.9", 12},
      {"1e2", 1},
      {"0x10", 0},
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"+", 0},
      {"-", 0},
      {"+-7", 0},
      {"- 7", 0},
      {"00016", 16},
      {"16 17", 16},
      {"2147483648", 2147483648},
      {"9223372036854775807", kMax64},
      {"9223372036854775808", kMax64},
      {"99999999999999999999999999", kMax64},
      {"-99999999999999999999999999", -kMax64},
      {std::string("5\0"
                   "9",
                   3),
       5},
      {std::string(1000, '9'), kMax64},
  };
  for (const auto& c : kCases) EXPECT_EQ(ReadInteger(c.text), c.value) << '"' << c.text << '"';
}

// Both letter cases are accepted and there is no 0x prefix, so "0x10" reads 0. "19 00" stops at
// the blank and reads 0x19, which is 25.
TEST(Numbers, ReadHexInteger) {
  const ReadCase kCases[] = {
      {"0", 0},
      {"FF", 255},
      {"ff", 255},
      {"0A01", 0xA01},
      {" -A", -10},
      {"+1F", 31},
      {"0x10", 0},
      {"G", 0},
      {"", 0},
      {"19 00", 0x19},
      {"7FFFFFFFFFFFFFFF", kMax64},
      {"8000000000000000", kMax64},
      {"FFFFFFFFFFFFFFFFFFFF", kMax64},
      {"-FFFFFFFFFFFFFFFFFFFF", -kMax64},
  };
  for (const auto& c : kCases) EXPECT_EQ(ReadHexInteger(c.text), c.value) << '"' << c.text << '"';
}

// Truncation goes toward zero: -12.9 gives -12 and -0.5 gives 0. An exponent counts only when
// digits follow, so "1e+" reads 1. Hexadecimal, inf and nan forms read 0, and a comma ends the
// number.
TEST(Numbers, ReadDecimalTruncated) {
  const ReadCase kCases[] = {
      {"0", 0},
      {"26", 26},
      {"  \t\n\r\v\f26", 26},
      {"+26", 26},
      {"-26", -26},
      {"12.9", 12},
      {"-12.9", -12},
      {"-0.5", 0},
      {".5", 0},
      {"-.5", 0},
      {"5.", 5},
      {"5.x", 5},
      {".", 0},
      {"-.", 0},
      {"1e2", 100},
      {"1E2", 100},
      {"1.5e2", 150},
      {"128e0", 128},
      {"12800e-2", 128},
      {"1e", 1},
      {"1e+", 1},
      {"1e-", 1},
      {"1ex", 1},
      {"1e+2", 100},
      {"1e-400", 0},
      {"-1e-400", 0},
      {"0e999999999999999999999", 0},
      {"0x10", 0},
      {"0X1A", 0},
      {"inf", 0},
      {"INF", 0},
      {"infinity", 0},
      {"-infinity", 0},
      {"nan", 0},
      {"NAN(123)", 0},
      {"", 0},
      {"abc", 0},
      {"e5", 0},
      {"+-5", 0},
      {"12,7", 12},
      {"12, 7", 12},
      {"9999999999", 9999999999},
      {"4294967297", 4294967297},
      {"2147483648", 2147483648},
      {"-2147483649", -2147483649},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(ReadDecimalTruncated(c.text), c.value) << '"' << c.text << '"';
}

// Values far beyond a double must stay beyond the 32-bit range when huge and read 0 when tiny,
// wherever the magnitude comes from: the exponent, the digits or both.
TEST(Numbers, ReadDecimalTruncatedBeyondADouble) {
  // 500 zeros, far past a double's largest value of about 1.8e308: "1" + zeros is 1e500.
  const std::string zeros(500, '0');
  struct MagnitudeCase {
    std::string text;
    int sign;  // +1 huge, -1 huge negative, 0 reads 0
  };
  // For example, "0." + zeros + "1e600" is 1e-501 times 1e600, which is 1e99, huge. "1" + zeros +
  // "e-600" is 1e500 times 1e-600, which is 1e-100 and reads 0.
  const MagnitudeCase kCases[] = {
      {"1e400", +1},
      {"-1e400", -1},
      {"1e99999999999999999999999", +1},
      {"1e-99999999999999999999999", 0},
      {"1" + zeros, +1},
      {"-1" + zeros, -1},
      {"1" + zeros + ".5", +1},
      {"1" + zeros + "e-1", +1},
      {"1" + zeros + "e-600", 0},
      {"0." + zeros + "1", 0},
      {"-0." + zeros + "1", 0},
      {"0." + zeros + "1e5", 0},
      {"0." + zeros + "1e600", +1},
      {zeros + "1e-1", 0},
      {zeros + "1e400", +1},
  };
  for (const auto& c : kCases) {
    const std::int64_t v = ReadDecimalTruncated(c.text);
    // Only the first 40 characters and the length go into the trace, so a failure message stays
    // readable.
    SCOPED_TRACE(c.text.substr(0, 40) + "... (" + std::to_string(c.text.size()) + " chars)");
    // Only the side of the 32-bit range is checked, not an exact saturated value.
    if (c.sign > 0) {
      EXPECT_GT(v, kMax32);
    } else if (c.sign < 0) {
      EXPECT_LT(v, kMin32);
    } else {
      EXPECT_EQ(v, 0);
    }
  }
}

using CommaLocale = test::CommaLocale;

// The fixture switches to a comma-decimal locale; every reading must still match the C locale.
TEST_F(CommaLocale, ReadingsStayTheCWay) {
  EXPECT_EQ(ReadDecimalTruncated("12.7"), 12);
  EXPECT_EQ(ReadDecimalTruncated("1.5e2"), 150);  // a comma-locale reading stops at the point
  EXPECT_EQ(ReadDecimalTruncated("12,7e1"), 12);  // ... and would read this as 127
  // Integer and hexadecimal readings are checked under the comma locale as well.
  EXPECT_EQ(ReadInteger(" -12"), -12);
  EXPECT_EQ(ReadHexInteger("0A"), 10);
}

}  // namespace
}  // namespace vrax
