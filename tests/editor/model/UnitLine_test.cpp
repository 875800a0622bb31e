// Unit lines and coordinate words: the edits of the current line, their refusals, and every
// text operation of the foundation fed arbitrary bytes.
#include "editor/model/UnitLine.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codes/CoordText.h"
#include "codes/Hconvert.h"
#include "codes/Numbers.h"
#include "support/CommaLocale.h"

namespace vrax {
namespace {

// kDefault is a std::string copy of kDefaultUnitLine, so it can be compared with LineResult::line
// and used in traces. Its groups 0, 3 and 4 read "0000", because a position edit keeps them and
// the edited default below shows "0000" there.
const std::string kDefault(kDefaultUnitLine);

// Only capital hex digits pass. Lower-case 'a'..'f' fall outside, which matches the readers below
// that treat lower case as 0.
bool IsUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// A coordinate is written as a four-character word: the low hex digit, then "00", then the high
// digit. So 26 = 0x1A gives "A001" and 128 = 0x80 gives "0008". The text is read as a truncated
// decimal ("12.9" gives 12 = C; "1e2" gives 100 = 0x64, which is "4006"). Leading blanks are
// skipped, and reading stops at the comma.
TEST(CoordWord, BothDirections) {
  struct ToWord {
    std::string text;
    std::string word;
  };
  const ToWord kToWord[] = {
      {"26", "A001"},    {"128", "0008"}, {"1", "1000"},    {"16", "0001"},  {"12.9", "C000"},
      {"0", "0000"},     {"255", "F00F"}, {"15", "F000"},   {"17", "1001"},  {" 26", "A001"},
      {"26, 7", "A001"}, {"1e2", "4006"}, {"-0.5", "0000"}, {"abc", "0000"}, {"", "0000"},
  };
  for (const auto& c : kToWord) EXPECT_EQ(CoordToHexWord(c.text), c.word) << '"' << c.text << '"';

  struct ToCoord {
    std::string group;
    int coord;
  };
  // Decoding reads only characters 0 and 3 of the group. "A5F1" ignores "5F" and gives 0xA +
  // 0x1*16 = 26. A missing character 3 counts as 0, so "A" and "A00" both give 10. A lower-case
  // digit reads as 0, so "a001" gives 1*16 = 16.
  const ToCoord kToCoord[] = {
      {"A001", 26}, {"A5F1", 26}, {"0008", 128}, {"1000", 1}, {"FFFF", 255},
      {"0000", 0},  {"", 0},      {"A", 10},     {"A00", 10}, {"a001", 16},
  };
  for (const auto& c : kToCoord) EXPECT_EQ(HexWordToCoord(c.group), c.coord) << c.group;
}

TEST(CoordWord, EveryByteValueRoundTrips) {
  // Every value 0..255 must survive the encode-then-decode round trip and keep the shape digit,
  // "00", digit.
  for (int n = 0; n <= 255; ++n) {
    const std::string word = CoordToHexWord(std::to_string(n));
    ASSERT_EQ(word.size(), 4u) << n;
    EXPECT_TRUE(IsUpperHex(word[0]) && IsUpperHex(word[3])) << word;
    EXPECT_EQ(word.substr(1, 2), "00") << n;
    EXPECT_EQ(HexWordToCoord(word), n);
  }
  // HexDigit has no digit beyond 15, so no value outside 0..255 makes a whole word.
  for (const char* text : {"256", "-1", "-16", "4096", "9999999999", "1e400"})
    EXPECT_NE(CoordToHexWord(text).size(), 4u) << text;
}

// When refusal is set, the expected line field is ignored: the loop then requires the input line
// to come back unchanged.
struct PositionCase {
  std::string text;
  std::string line;  // the new line; empty when refused
  std::optional<FixedMessage> refusal;
};

TEST(UnitLineEdits, PositionOnTheDefaultLine) {
  constexpr auto kX = FixedMessage::MsgOverX128;
  constexpr auto kY = FixedMessage::MsgOverY128;
  // X is checked before Y. When the X text fits in three characters, Y is read from the fourth
  // character on. So "12,3" leaves "3", while "5,7" and "5 7" leave nothing and are refused on Y.
  // Likewise "5 17" leaves "7". " 10, 20" is refused on X, even though CoordToHexWord alone
  // accepts " 26".
  const PositionCase kCases[] = {
      {"10, 20", "0000 A000 4001 0000 0000", {}},
      {"100, 20", "0000 4006 4001 0000 0000", {}},
      {"128, 128", "0000 0008 0008 0000 0000", {}},
      {"12,3", "0000 C000 3000 0000 0000", {}},
      {"12 3", "0000 C000 3000 0000 0000", {}},
      {"1e2, 5", "0000 4006 5000 0000 0000", {}},
      {"12.7, 3", "0000 C000 3000 0000 0000", {}},
      {"000, 000", "", kX},
      {"0, 5", "", kX},
      {"129, 5", "", kX},
      {"-5, 7", "", kX},
      {" 10, 20", "", kX},
      {"5, 0", "", kY},
      {"5, 129", "", kY},
      {"5,7", "", kY},
      {"5 7", "", kY},
      {"10, 255, 1", "", kY},
      {"", kDefault, {}},
      // The fixed three-character cut, in the other places it lands.
      {"1, 2", "0000 1000 2000 0000 0000", {}},
      {"100 7", "0000 4006 7000 0000 0000", {}},
      {"100,7", "", kY},
      {"5 17", "0000 5000 7000 0000 0000", {}},
      {"12, 3x", "0000 C000 3000 0000 0000", {}},
      {"1.9, 2", "0000 1000 2000 0000 0000", {}},
      // An X text longer than three characters is dropped whole: Y never comes out of X.
      {"12.9, 1.9", "0000 C000 1000 0000 0000", {}},
      {"128.9, 1", "0000 0008 1000 0000 0000", {}},
      {"0128, 5", "0000 0008 5000 0000 0000", {}},
      {"1.5e1, 2", "0000 F000 2000 0000 0000", {}},
      {"1.5e1,2", "", kY},
      {"10\t20", "", kY},  // a tab does not end the X text, so there is no Y
      {"10, \t 20", "0000 A000 4001 0000 0000", {}},
      {",", "", kX},
      {"5", "", kY},
      // Numbers that only a narrowing to 32 bits would bring back into range.
      {"9999999999, 5", "", kX},
      {"4294967297, 5", "", kX},
      {"4294967424, 5", "", kX},
      {"5, 9999999999", "", kY},
      {"5, 4294967297", "", kY},
      {"1e400, 5", "", kX},
      {"5, 1e400", "", kY},
      {"1e-400, 5", "", kX},
      {"inf, 5", "", kX},
      {"nan, 5", "", kX},
      {"0x10, 5", "", kX},
      {"5, 0x10", "", kY},
      {"abc, 5", "", kX},
  };
  // Empty text is neither refused nor applied: the line comes back as it was.
  for (const auto& c : kCases) {
    SCOPED_TRACE('"' + c.text + '"');
    // "4294967297" is 2^32 + 1 and "4294967424" is 2^32 + 128. Cut to 32 bits they would read 1
    // and 128, both in range, so the table's refusals prove the full value is checked.
    const LineResult r = SetLinePosition(kDefault, c.text);
    EXPECT_EQ(r.refusal, c.refusal);
    // A refused edit must hand back the original line, so the expected line is kDefault whenever a
    // refusal is expected.
    EXPECT_EQ(r.line, c.refusal ? kDefault : c.line);
  }
}

// Only groups 1 and 2 (characters 5..13) may change. "0A01", "001A" and "0300" must survive, and
// the new words must read back as "10, 20".
TEST(UnitLineEdits, PositionKeepsTheOtherGroups) {
  const std::string line = "0A01 1000 1000 001A 0300";
  const LineResult ok = SetLinePosition(line, "10, 20");
  EXPECT_FALSE(ok.refusal);
  EXPECT_EQ(ok.line, "0A01 A000 4001 001A 0300");
  EXPECT_EQ(LineToCoordText(ok.line), "10, 20");
  for (const char* text : {"0, 5", "5, 0", "5,7"}) {
    const LineResult refused = SetLinePosition(line, text);
    EXPECT_TRUE(refused.refusal) << text;
    EXPECT_EQ(refused.line, line) << text;
  }
}

// The canonical form "X, Y" works for every pair, and is refused exactly outside 1..128.
TEST(UnitLineEdits, PositionOverTheWholeCanonicalRange) {
  // Going two past each end (-2..131) covers 0, 129 and negatives. Because X is checked first, a
  // pair that is bad on both sides reports MsgOverX128.
  for (int x = -2; x <= 131; ++x) {
    for (int y = -2; y <= 131; ++y) {
      const std::string text = std::to_string(x) + ", " + std::to_string(y);
      const LineResult r = SetLinePosition(kDefault, text);
      const bool xOk = x >= 1 && x <= 128;
      const bool yOk = y >= 1 && y <= 128;
      if (!xOk) {
        ASSERT_EQ(r.refusal, FixedMessage::MsgOverX128) << text;
      } else if (!yOk) {
        ASSERT_EQ(r.refusal, FixedMessage::MsgOverY128) << text;
      } else {
        ASSERT_FALSE(r.refusal) << text;
        // For every accepted pair, reading the line back gives the canonical text exactly; for
        // example 100, 20 is stored as "4006" and "4001" and reads back as "100, 20".
        ASSERT_EQ(LineToCoordText(r.line), std::to_string(x) + ", " + std::to_string(y));
        ASSERT_EQ(r.line.size(), kUnitLineLength);
        // Accepted pairs skip the unchanged-line check, which applies only to refusals.
        continue;
      }
      ASSERT_EQ(r.line, kDefault) << text;
    }
  }
}

// SetLineTarget writes one hex digit 0..15 into character 18, the last character of group 3.
// Larger or negative values are refused with MsgBadTarget. Text that reads as 0 ("abc", "", "0x5",
// "F") is accepted and writes '0'.
TEST(UnitLineEdits, Target) {
  struct TargetCase {
    std::string line;
    std::string text;
    std::string result;  // empty when refused
  };
  // k1A has '1' at character 17 and 'A' at 18. Writing 5 therefore gives "0015", and "abc" gives
  // "0010".
  const std::string k1A = "0000 0000 0000 001A 0000";
  const TargetCase kCases[] = {
      {kDefault, "15", "0000 0000 0000 000F 0000"},
      {kDefault, "0", kDefault},
      {kDefault, "10", "0000 0000 0000 000A 0000"},
      {kDefault, "16", ""},
      {kDefault, "-1", ""},
      {kDefault, "abc", kDefault},
      {kDefault, "", kDefault},
      {kDefault, " \t7", "0000 0000 0000 0007 0000"},
      {kDefault, "+7", "0000 0000 0000 0007 0000"},
      {kDefault, "-0", kDefault},
      {kDefault, "7.9", "0000 0000 0000 0007 0000"},
      {kDefault, "0x5", kDefault},
      {kDefault, "F", kDefault},
      {kDefault, "4294967296", ""},  // 2^32: 0 after a narrowing to 32 bits
      {kDefault, "4294967301", ""},
      {kDefault, "99999999999999999999", ""},
      {kDefault, "-99999999999999999999", ""},
      {k1A, "5", "0000 0000 0000 0015 0000"},
      {k1A, "abc", "0000 0000 0000 0010 0000"},
      {"0A01 A000 4001 FF1A 0300", "3", "0A01 A000 4001 FF13 0300"},
      // Lines cut short: a target is written only where character 18 exists, so no line changes
      // its length.
      {"0000 0000 0000 00", "5", "0000 0000 0000 00"},
      {"0000 0000 0000 000", "5", "0000 0000 0000 000"},
      {"0000 0000 0000 0000", "5", "0000 0000 0000 0005"},
      {"0000 0000 0000 000", "16", ""},
  };
  // "4294967301" is 2^32 + 5 and would read 5 after a narrowing to 32 bits; it must still be
  // refused.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line + " <- \"" + c.text + '"');
    const LineResult r = SetLineTarget(c.line, c.text);
    // The length never changes, whether the edit is refused or not. This includes lines shorter
    // than 19 characters, where nothing is written.
    EXPECT_EQ(r.line.size(), c.line.size());
    if (c.result.empty()) {
      EXPECT_EQ(r.refusal, FixedMessage::MsgBadTarget);
      EXPECT_EQ(r.line, c.line);
    } else {
      EXPECT_FALSE(r.refusal);
      EXPECT_EQ(r.line, c.result);
    }
  }
}

// Character 17 of this line is '1'. The target text reads characters 17 and 18 as two hex digits
// with 17 the high one, so it is 16 + n; for example n = 10 gives "1A" = 26.
TEST(UnitLineEdits, TargetChangesOnlyCharacter18) {
  const std::string line = "0A01 A000 4001 001A 0300";
  for (int n = -5; n <= 300; ++n) {
    const LineResult r = SetLineTarget(line, std::to_string(n));
    if (n < 0 || n > 15) {
      ASSERT_EQ(r.refusal, FixedMessage::MsgBadTarget) << n;
      ASSERT_EQ(r.line, line);
      continue;
    }
    ASSERT_FALSE(r.refusal) << n;
    std::string expected = line;
    // HexDigitTable is indexed by value, and n is already within 0..15 here.
    expected[18] = HexDigitTable[static_cast<std::size_t>(n)];
    ASSERT_EQ(r.line, expected);
    ASSERT_EQ(LineToTargetText(r.line), std::to_string(16 + n));
  }
}

// The target text reads characters 17 and 18 as one byte ("12C4" gives 0xC4 = 196). Coordinates
// come from groups 1 and 2 through the word decoding. Missing characters read as 0: "" gives "0"
// and "0, 0", and "0000 A0" takes X from its 'A' and Y as 0.
TEST(UnitLineEdits, LineToTexts) {
  struct TextCase {
    std::string line;
    std::string target;
    std::string coords;
  };
  const TextCase kCases[] = {
      {"0000 0000 0000 001A 0000", "26", "0, 0"},
      {kDefault, "0", "0, 0"},
      {"0000 A000 4001 0000 0000", "0", "10, 20"},
      {"0A01 0008 0008 00FF 0300", "255", "128, 128"},
      {"0A01 A5F1 1FF0 12C4 0300", "196", "26, 1"},  // middle digits of a word are not read
      {"0000 a000 4001 00fa 0000", "0", "0, 20"},    // lower case reads as 0
      {"", "0", "0, 0"},
      {"0000 A0", "0", "10, 0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(LineToTargetText(c.line), c.target);
    EXPECT_EQ(LineToCoordText(c.line), c.coords);
  }
}

// The one builder of a line and the one reader of "X, Y" from two words: the loaded units, the
// towers and the load-back all go through them.
TEST(UnitLineTexts, JoinAndCoordTextOfWords) {
  // Each Join holds five groups and the line JoinUnitLine must build from them: the groups copied
  // as they are, with single spaces between them.
  struct Join {
    std::string_view groups[5];
    std::string_view line;
  };
  constexpr Join kJoins[] = {
      {{"0701", "A000", "0001", "0003", "0100"}, "0701 A000 0001 0003 0100"},
      {{"0E01", "0001", "7001", "0000", "0000"}, "0E01 0001 7001 0000 0000"},
      // Groups are taken as given: an empty army leaves the line short, never a group short.
      {{"0001", "A000", "7001", "0000", ""}, "0001 A000 7001 0000 "},
      {{"", "", "", "", ""}, "    "},
  };
  // An all-empty set yields four spaces, one per separator.
  for (const auto& c : kJoins) {
    const auto& g = c.groups;
    EXPECT_EQ(JoinUnitLine(g[0], g[1], g[2], g[3], g[4]), c.line) << c.line;
  }

  struct Coords {
    std::string_view x;
    std::string_view y;
    std::string_view text;
  };
  // WordsToCoordText decodes each word the way HexWordToCoord does. "0001" is 1*16 = 16, and
  // "F00F" is 15 + 15*16 = 255.
  constexpr Coords kCoords[] = {
      {"A000", "0001", "10, 16"}, {"0008", "F00F", "128, 255"},
      {"1000", "A001", "1, 26"},  {"0000", "0000", "0, 0"},
      {"", "", "0, 0"},           {"A5F1", "a001", "26, 16"},
  };
  for (const auto& c : kCoords) EXPECT_EQ(WordsToCoordText(c.x, c.y), c.text) << c.text;
}

// SetLineUnitCode replaces characters 0..3, and SetLineArmyCode characters 20..23, with the code
// at the given table position. CHconvert supplies the expected codes.
TEST(UnitLineEdits, UnitKindAndArmy) {
  const std::string line = "0A01 A000 4001 001A 0300";
  const CHconvert hc;
  for (int k = 0; k < static_cast<int>(UnitCodeTable.size()); ++k) {
    const std::string r = SetLineUnitCode(line, k);
    EXPECT_EQ(r, hc.UnitCode(k) + line.substr(4)) << k;
  }
  for (int a = 0; a < static_cast<int>(ArmyCodeTable.size()); ++a) {
    const std::string r = SetLineArmyCode(line, a);
    EXPECT_EQ(r, line.substr(0, 20) + hc.ArmyCode(a)) << a;
  }
  // Position 3 of the unit table is "0001"; position 2 of the army table is "0000".
  EXPECT_EQ(SetLineUnitCode(kDefault, 3).substr(0, 4), "0001");
  EXPECT_EQ(SetLineArmyCode(line, 2).substr(20), "0000");
  // A list without a selection reports -1; the line must keep its fixed columns.
  for (int bad : {-1, 17, 5000}) EXPECT_EQ(SetLineUnitCode(line, bad), line) << bad;
  // 5 is the first position past the army table, whose valid positions are 0..4.
  for (int bad : {-1, 5, 5000}) EXPECT_EQ(SetLineArmyCode(line, bad), line) << bad;

  // Lines cut short: a code is written only over the characters the line has.
  struct ShortCase {
    std::string line;
    std::string withGun;  // unit-kind position 3, code 0001
    std::string withRed;  // army position 2, code 0000
  };
  const ShortCase kShort[] = {
      {"", "", ""},
      {"0A", "00", "0A"},
      {"0A01 A000 4001 001A 03", "0001 A000 4001 001A 03", "0A01 A000 4001 001A 00"},
      {"0A01 A000 4001 001A 030", "0001 A000 4001 001A 030", "0A01 A000 4001 001A 000"},
  };
  // A 22-character line takes only the first two characters of the army code, at positions 20 and
  // 21. "0A" takes the first two characters of "0001", becoming "00".
  for (const auto& c : kShort) {
    SCOPED_TRACE('"' + c.line + '"');
    EXPECT_EQ(SetLineUnitCode(c.line, 3), c.withGun);
    EXPECT_EQ(SetLineArmyCode(c.line, 2), c.withRed);
  }
}

// LineGroup returns the up to four characters starting at 5*g, cut at the line's end. A group
// outside 0..4, or one that starts past the end, gives "". So group 2 of the 7-character "0A01 A0"
// would start at 10 and is empty.
TEST(UnitLineEdits, Groups) {
  const std::string line = "0A01 A000 4001 001A 0300";
  const char* kGroups[] = {"0A01", "A000", "4001", "001A", "0300"};
  for (int g = 0; g < 5; ++g) EXPECT_EQ(LineGroup(line, g), kGroups[g]);
  EXPECT_EQ(LineGroup(line, -1), "");
  EXPECT_EQ(LineGroup(line, 5), "");
  EXPECT_EQ(LineGroup("0A01 A0", 1), "A0");
  EXPECT_EQ(LineGroup("0A01 A0", 2), "");
}

// ---------------------------------------------------------------- arbitrary input

// Texts no user would type: every byte, every short string over the characters the readers
// care about, random strings from a fixed seed, embedded NULs and very long texts.
std::vector<std::string> ArbitraryTexts() {
  // The texts are 256 single bytes, 225 pairs, 512 prefixed texts, 3000 random strings, and the
  // fixed texts added at the end.
  std::vector<std::string> texts;
  // Every byte value is included, NUL and bytes above 0x7F among them.
  for (int b = 0; b < 256; ++b) texts.emplace_back(1, static_cast<char>(b));
  const std::string alphabet{' ', ',', '\t', '0', '1', '9',  '-',   '+',
                             '.', 'e', 'x',  'A', 'f', '\0', '\xff'};
  // 15 × 15 = 225 two-character pairs.
  for (char a : alphabet)
    for (char b : alphabet) texts.push_back({a, b});
  const std::string small{' ', ',', '1', '2', '.', 'e', '-', '\t'};
  // 8 × 8 × 8 = 512 texts, each a three-character prefix followed by " 5", so the Y readers always
  // have a number somewhere to find.
  for (char a : small)
    for (char b : small)
      for (char c : small) texts.push_back({a, b, c, ' ', '5'});
  std::mt19937 rng(20240611u);  // fixed: a failure must come back on the next run
  for (int i = 0; i < 3000; ++i) {
    // Lengths run from 0 to 40.
    const std::size_t length = rng() % 41;
    std::string t;
    for (std::size_t j = 0; j < length; ++j) {
      // Half from the interesting characters, half any byte at all.
      t += (rng() % 2) ? alphabet[rng() % alphabet.size()] : static_cast<char>(rng() % 256);
    }
    texts.push_back(t);
  }
  // The lengths are given explicitly so the embedded NULs are kept; a plain C string would end at
  // the first one.
  texts.push_back(std::string("10\0, 20", 7));
  texts.push_back(std::string("\0\0\0\0\0", 5));
  texts.push_back(std::string("0000 0000 0000 0000 000\0", 24));
  // big is 1 << 20 = 1,048,576 characters, far more digits than any integer reading can hold.
  const std::size_t big = 1 << 20;
  texts.push_back(std::string(big, '9'));
  texts.push_back(std::string(big, ' '));
  texts.push_back(std::string(big, ','));
  texts.push_back(std::string(big, '\0'));
  // "1" followed by 1,048,576 zeros and then "e-1048575" is exactly 10, spelled with a huge
  // mantissa and a huge negative exponent.
  texts.push_back("1" + std::string(big, '0') + "e-1048575");
  texts.push_back("0." + std::string(big, '0') + "1");
  texts.push_back("1e" + std::string(big, '9'));
  texts.push_back("1e-" + std::string(big, '9'));
  texts.push_back("10, " + std::string(big, '2'));
  return texts;
}

// The texts are built on the first call and kept for the rest of the process, shared by every
// arbitrary-input test. Several of them are a megabyte long.
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = ArbitraryTexts();
  return texts;
}

// Shown gives the trace form of a text: the first 40 bytes, with printable ASCII as is and any
// other byte as \xHH (a newline shows as "\x0A"). When the text is longer, the full byte count is
// appended.
std::string Shown(const std::string& t) {
  std::string s;
  for (unsigned char c : t.substr(0, 40)) {
    if (c >= 0x20 && c < 0x7f) {
      s += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      s += "\\x";
      s += kHex[c >> 4];
      s += kHex[c & 15];
    }
  }
  return s + (t.size() > 40 ? "... (" + std::to_string(t.size()) + " bytes)" : "");
}

// Each lookup either finds nothing or finds an entry that maps back to exactly the input text.
// HexValue stays within 0..15 for any text, with 0 also standing for no match.
TEST(ArbitraryInput, CodeLookups) {
  const CHconvert hc;
  for (const auto& t : Texts()) {
    SCOPED_TRACE(Shown(t));
    const int v = hc.HexValue(t);
    ASSERT_TRUE(v >= 0 && v <= 15);
    if (v != 0) {
      ASSERT_EQ(hc.HexDigit(v), t);
    }
    const int unit = hc.UnitIndex(t);
    if (unit != kNoMatch) {
      ASSERT_EQ(hc.UnitCode(unit), t);
    }
    const int army = hc.ArmyIndex(t);
    if (army != kNoMatch) {
      ASSERT_EQ(hc.ArmyCode(army), t);
    }
    const std::string byName = hc.UnitCodeByName(t);
    if (!byName.empty()) {
      ASSERT_EQ(UnitNameAt(hc.UnitIndex(byName)), t);
    }
    // ArmyName may give a name only for a text that ArmyIndex also recognises.
    const std::string colour = hc.ArmyName(t);
    if (!colour.empty()) {
      ASSERT_NE(hc.ArmyIndex(t), kNoMatch);
    }
  }
  // The valid ranges are hex digits 0..15, unit codes and names 0..16, and army codes 0..4.
  // Outside them each lookup must answer empty.
  for (int v = -1000; v <= 1000; ++v) {
    ASSERT_EQ(hc.HexDigit(v).size(), (v >= 0 && v <= 15) ? 1u : 0u) << v;
    ASSERT_EQ(hc.UnitCode(v).size(), (v >= 0 && v <= 16) ? 4u : 0u) << v;
    ASSERT_EQ(hc.ArmyCode(v).size(), (v >= 0 && v <= 4) ? 4u : 0u) << v;
    ASSERT_EQ(UnitNameAt(v).empty(), v < 0 || v > 16) << v;
  }
}

// GetCoordX must yield a part of the text with no space or comma and no leading white space.
// GetCoordY must yield a tail of the text with no leading white space.
TEST(ArbitraryInput, Splitters) {
  for (const auto& t : Texts()) {
    SCOPED_TRACE(Shown(t));
    const std::string x = GetCoordX(t);
    const std::string y = GetCoordY(t);
    ASSERT_EQ(x.find_first_of(" ,"), std::string::npos);
    ASSERT_TRUE(x.empty() || !IsWhiteSpace(x[0]));
    ASSERT_NE(t.find(x), std::string::npos);
    ASSERT_LE(y.size(), t.size());
    ASSERT_EQ(t.compare(t.size() - y.size(), y.size(), y), 0);  // the Y part is the text's tail
    ASSERT_TRUE(y.empty() || !IsWhiteSpace(y[0]));
    const std::string_view skipped = SkipWhiteSpace(t);
    ASSERT_TRUE(skipped.empty() || !IsWhiteSpace(skipped[0]));
    ASSERT_LE(CoordYAfterX(t).size(), t.size());
  }
}

TEST(ArbitraryInput, NumberReadings) {
  // kFar is 10^18. The truncated decimal reading must stay within it, even for texts such as "1e"
  // followed by a million nines.
  constexpr std::int64_t kFar = 1'000'000'000'000'000;
  for (const auto& t : Texts()) {
    SCOPED_TRACE(Shown(t));
    const std::int64_t i = ReadInteger(t);
    const std::int64_t h = ReadHexInteger(t);
    const std::int64_t d = ReadDecimalTruncated(t);
    // A reading ends where the number does: what follows cannot change it.
    ASSERT_EQ(ReadInteger(t + "x"), i);
    ASSERT_EQ(ReadHexInteger(t + "x"), h);
    ASSERT_EQ(ReadDecimalTruncated(t + "x"), d);
    ASSERT_TRUE(d >= -kFar && d <= kFar);
  }
}

TEST(ArbitraryInput, UnitLineOperations) {
  const std::string line = "0A01 A000 4001 001A 0300";
  for (const auto& t : Texts()) {
    SCOPED_TRACE(Shown(t));
    // A word is never longer than four characters. For readings 0..255 it is exactly four and
    // decodes back to the reading.
    const std::string word = CoordToHexWord(t);
    ASSERT_LE(word.size(), 4u);
    const std::int64_t n = ReadDecimalTruncated(t);
    if (n >= 0 && n <= 255) {
      ASSERT_EQ(word.size(), 4u);
      ASSERT_EQ(HexWordToCoord(word), n);
    }
    // Decoding any text, even one that is not a word, stays within 0..255.
    const int back = HexWordToCoord(t);
    ASSERT_TRUE(back >= 0 && back <= 255);

    // An accepted position must keep characters 0..4 and 14 onward and the space at 9. It must
    // write two words in the digit-"00"-digit shape, each decoding into 1..128.
    const LineResult p = SetLinePosition(line, t);
    if (p.refusal) {
      ASSERT_TRUE(*p.refusal == FixedMessage::MsgOverX128 ||
                  *p.refusal == FixedMessage::MsgOverY128);
      ASSERT_EQ(p.line, line);
    } else if (t.empty()) {
      ASSERT_EQ(p.line, line);
    } else {
      ASSERT_EQ(p.line.size(), kUnitLineLength);
      ASSERT_EQ(p.line.substr(0, 5), line.substr(0, 5));
      ASSERT_EQ(p.line.substr(14), line.substr(14));
      ASSERT_EQ(p.line[9], ' ');
      for (int g : {1, 2}) {
        const std::string_view group = LineGroup(p.line, g);
        ASSERT_TRUE(IsUpperHex(group[0]) && group.substr(1, 2) == "00" && IsUpperHex(group[3]));
        const int coord = HexWordToCoord(group);
        ASSERT_TRUE(coord >= 1 && coord <= 128) << coord;
      }
    }

    // An accepted target may change only character 18, and only to an upper-case hex digit.
    const LineResult r = SetLineTarget(line, t);
    if (r.refusal) {
      ASSERT_EQ(*r.refusal, FixedMessage::MsgBadTarget);
      ASSERT_EQ(r.line, line);
    } else {
      ASSERT_EQ(r.line.size(), kUnitLineLength);
      ASSERT_EQ(r.line.substr(0, 18), line.substr(0, 18));
      ASSERT_EQ(r.line.substr(19), line.substr(19));
      ASSERT_TRUE(IsUpperHex(r.line[18]));
    }

    // The text as the line itself: nothing may read past its end or grow a 24-character line.
    const int target = std::stoi(LineToTargetText(t));
    ASSERT_TRUE(target >= 0 && target <= 255);
    const std::string coords = LineToCoordText(t);
    // The coordinate text always contains the ", " separator, even for empty or binary text.
    ASSERT_NE(coords.find(", "), std::string::npos);
    for (int g = -1; g <= 5; ++g) ASSERT_LE(LineGroup(t, g).size(), kGroupLength);
    const std::string kind = SetLineUnitCode(t, 3);
    const std::string army = SetLineArmyCode(t, 2);
    const LineResult onText = SetLinePosition(t, "10, 20");
    const LineResult targetOnText = SetLineTarget(t, "5");
    // Only texts of exactly 24 characters must keep their length through each edit. Shorter and
    // longer texts are only run through the edits.
    if (t.size() == kUnitLineLength) {
      ASSERT_EQ(kind.size(), kUnitLineLength);
      ASSERT_EQ(army.size(), kUnitLineLength);
      ASSERT_EQ(onText.line.size(), kUnitLineLength);
      ASSERT_EQ(targetOnText.line.size(), kUnitLineLength);
    }
  }
}

// Arbitrary 24-character lines (not only hexadecimal ones) keep their length through every edit.
TEST(ArbitraryInput, EditsKeepTheLineLength) {
  // A separate fixed seed keeps these lines and text choices the same on every run.
  std::mt19937 rng(7u);
  const auto& texts = Texts();
  for (int i = 0; i < 2000; ++i) {
    std::string line(kUnitLineLength, ' ');
    for (char& c : line) c = static_cast<char>(rng() % 256);
    const std::string& text = texts[rng() % texts.size()];
    SCOPED_TRACE(Shown(line) + " <- " + Shown(text));
    const LineResult p = SetLinePosition(line, text);
    ASSERT_EQ(p.line.size(), kUnitLineLength);
    if (p.refusal) {
      ASSERT_EQ(p.line, line);
    }
    const LineResult r = SetLineTarget(line, text);
    ASSERT_EQ(r.line.size(), kUnitLineLength);
    // rng() % 21 gives 0..20, so k covers -2..18. That spans -1, every valid position of both
    // tables, and positions just past them.
    const int k = static_cast<int>(rng() % 21) - 2;
    ASSERT_EQ(SetLineUnitCode(line, k).size(), kUnitLineLength);
    ASSERT_EQ(SetLineArmyCode(line, k).size(), kUnitLineLength);
  }
}

using CommaLocale = test::CommaLocale;

// Under the CommaLocale fixture the results equal the default-locale cases: "12.7" truncates to
// 12, the dot still marks decimals, and "1.5e1" reads as 15 = F.
TEST_F(CommaLocale, UnitLinesReadAndWriteNumbersTheCWay) {
  const LineResult r = SetLinePosition(kDefaultUnitLine, "12.7, 3");
  ASSERT_FALSE(r.refusal.has_value());
  EXPECT_EQ(LineToCoordText(r.line), "12, 3");
  EXPECT_EQ(r.line, "0000 C000 3000 0000 0000");
  EXPECT_EQ(CoordToHexWord("1.5e1"), "F000");
  EXPECT_EQ(LineToTargetText("0000 0000 0000 00FF 0000"), "255");
}

}  // namespace
}  // namespace vrax
