// Code tables: lookups, refusals and round trips over every row.
#include "codes/Hconvert.h"

#include <array>
#include <climits>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace vrax {
namespace {

TEST(CodeTables, RoundTripsOverEveryRow) {
  const CHconvert hc;
  for (int p = 0; p < static_cast<int>(UnitCodeTable.size()); ++p) {
    EXPECT_EQ(hc.UnitIndex(hc.UnitCode(p)), p);
    EXPECT_EQ(hc.UnitCodeByName(UnitCodeTable[static_cast<std::size_t>(p)].name), hc.UnitCode(p));
  }
  for (int p = 0; p < static_cast<int>(ArmyCodeTable.size()); ++p) {
    EXPECT_EQ(hc.ArmyIndex(hc.ArmyCode(p)), p);
    EXPECT_EQ(hc.ArmyName(hc.ArmyCode(p)), ArmyCodeTable[static_cast<std::size_t>(p)].name);
  }
  for (int v = 0; v < 16; ++v) EXPECT_EQ(hc.HexValue(hc.HexDigit(v)), v);
}

// The rows are typed out again here: their order is the order of the lists and enters every
// picture index, so a swapped or mistyped row must fail.
TEST(CodeTables, RowsAreExactlyTheseInThisOrder) {
  struct Row {
    const char* name;
    const char* code;
  };
  constexpr Row kUnits[] = {
      {"APC", "FF01"},        {"Gatling", "0A01"},     {"Grunts(3)", "0201"},
      {"Gun", "0001"},        {"GunMissile", "0801"},  {"Heavy Tank", "0501"},
      {"Howitzer", "0E01"},   {"Jeep", "0B01"},        {"Lasers(4)", "1201"},
      {"Light Tank", "0701"}, {"Medium Tank", "0101"}, {"Mobile Missile", "FF02"},
      {"Psychos(3)", "0601"}, {"Pyros(4)", "1101"},    {"Snipers(3)", "0401"},
      {"Toughs(2)", "0301"},  {"Crane", "1001"},
  };
  constexpr Row kArmies[] = {
      {"Blue", "0100"}, {"Green", "0200"}, {"Red", "0000"}, {"Yellow", "0300"}, {"Neutral", "0400"},
  };
  const CHconvert hc;
  ASSERT_EQ(UnitCodeTable.size(), std::size(kUnits));
  for (int p = 0; p < static_cast<int>(std::size(kUnits)); ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(hc.UnitCode(p), kUnits[p].code);
    EXPECT_EQ(UnitNameAt(p), kUnits[p].name);
  }
  ASSERT_EQ(ArmyCodeTable.size(), std::size(kArmies));
  for (int p = 0; p < static_cast<int>(std::size(kArmies)); ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(hc.ArmyCode(p), kArmies[p].code);
    EXPECT_EQ(hc.ArmyName(kArmies[p].code), kArmies[p].name);
  }
  EXPECT_EQ(HexDigitTable, "0123456789ABCDEF");
}

TEST(CodeTables, NoNameOrCodeTwice) {
  std::set<std::string_view> names, codes, armyNames, armyCodes;
  for (const auto& row : UnitCodeTable) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_TRUE(codes.insert(row.code).second) << row.code;
  }
  for (const auto& row : ArmyCodeTable) {
    EXPECT_TRUE(armyNames.insert(row.name).second) << row.name;
    EXPECT_TRUE(armyCodes.insert(row.code).second) << row.code;
  }
}

TEST(CodeTables, HexDigitAndHexValue) {
  const CHconvert hc;
  struct DigitCase {
    int value;
    const char* digit;
  };
  constexpr DigitCase kDigits[] = {{0, "0"}, {9, "9"},  {10, "A"},     {15, "F"},     {16, ""},
                                   {-1, ""}, {255, ""}, {INT_MAX, ""}, {INT_MIN, ""}, {-16, ""}};
  for (const auto& c : kDigits) EXPECT_EQ(hc.HexDigit(c.value), c.digit) << c.value;

  // Anything but one upper-case digit reads 0, so a stray character adds nothing to a sum.
  struct ValueCase {
    std::string text;
    int value;
  };
  const ValueCase kValues[] = {
      {"0", 0},    {"9", 9},  {"A", 10}, {"F", 15}, {"a", 0},
      {"f", 0},    {"G", 0},  {"", 0},   {"00", 0}, {"1A", 0},
      {" A", 0},   {"A ", 0}, {"-", 0},  {"x", 0},  {std::string(1, '\0'), 0},
      {"\xff", 0}, {"AF", 0},
  };
  for (const auto& c : kValues) EXPECT_EQ(hc.HexValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(CodeTables, UnitLookups) {
  const CHconvert hc;
  struct CodeCase {
    int position;
    const char* code;
  };
  constexpr CodeCase kCodes[] = {{0, "FF01"}, {16, "1001"}, {11, "FF02"},  {17, ""},
                                 {-1, ""},    {-10, ""},    {INT_MAX, ""}, {INT_MIN, ""}};
  for (const auto& c : kCodes) EXPECT_EQ(hc.UnitCode(c.position), c.code) << c.position;

  struct IndexCase {
    std::string code;
    int position;
  };
  const IndexCase kIndexes[] = {
      {"0E01", 6},         {"FF02", 11},       {"FF01", 0},
      {"1001", 16},        {"0e01", kNoMatch}, {"ff02", kNoMatch},
      {"", kNoMatch},      {"1900", kNoMatch}, {" 0E01", kNoMatch},
      {"0E01 ", kNoMatch}, {"0E0", kNoMatch},  {"0E011", kNoMatch},
      {"Gun", kNoMatch},   {"0100", kNoMatch}, {std::string("0E01\0", 5), kNoMatch},
  };
  for (const auto& c : kIndexes) EXPECT_EQ(hc.UnitIndex(c.code), c.position) << c.code;

  struct NameCase {
    const char* name;
    const char* code;
  };
  constexpr NameCase kNames[] = {
      {"Gun", "0001"},
      {"GunMissile", "0801"},
      {"Mobile Missile", "FF02"},
      {"Crane", "1001"},
      {"gun", ""},
      {"Heavy Tank ", ""},
      {" Heavy Tank", ""},
      {"HeavyTank", ""},
      {"GUN", ""},
      {"Gu", ""},
      {"", ""},
      {"0001", ""},
      {"Grunts", ""},
      {"Grunts(3)", "0201"},
  };
  for (const auto& c : kNames) EXPECT_EQ(hc.UnitCodeByName(c.name), c.code) << c.name;
}

TEST(CodeTables, ArmyLookups) {
  const CHconvert hc;
  struct CodeCase {
    int position;
    const char* code;
  };
  constexpr CodeCase kCodes[] = {{0, "0100"}, {2, "0000"}, {4, "0400"},
                                 {5, ""},     {-1, ""},    {INT_MIN, ""}};
  for (const auto& c : kCodes) EXPECT_EQ(hc.ArmyCode(c.position), c.code) << c.position;

  struct TextCase {
    const char* code;
    int position;
    const char* name;
  };
  constexpr TextCase kTexts[] = {
      {"0000", 2, "Red"},      {"0400", 4, "Neutral"}, {"0100", 0, "Blue"},
      {"0300", 3, "Yellow"},   {"0500", kNoMatch, ""}, {"", kNoMatch, ""},
      {"0001", kNoMatch, ""},  {"000", kNoMatch, ""},  {"00000", kNoMatch, ""},
      {" 0000", kNoMatch, ""}, {"Red", kNoMatch, ""},  {"0A00", kNoMatch, ""},
  };
  for (const auto& c : kTexts) {
    EXPECT_EQ(hc.ArmyIndex(c.code), c.position) << c.code;
    EXPECT_EQ(hc.ArmyName(c.code), c.name) << c.code;
  }
}

// An unknown army keeps every picture index negative, so the loader shows no row for it.
TEST(CodeTables, UnknownArmyGivesNoPicture) {
  for (int unit = -1; unit < static_cast<int>(UnitCodeTable.size()); ++unit) {
    EXPECT_LT(UnitImageIndex(unit, kNoMatch), 0) << unit;
    EXPECT_FALSE(HasPicture(UnitImageIndex(unit, kNoMatch)));
  }
  EXPECT_EQ(UnitImageIndex(0, 0), 1);
  EXPECT_TRUE(HasPicture(UnitImageIndex(16, 3)));    // 68: the last picture
  EXPECT_FALSE(HasPicture(UnitImageIndex(0, 4)));    // Neutral: 69 and on
  EXPECT_FALSE(HasPicture(UnitImageIndex(-1, -1)));  // neither list has a selection
}

// A unit's picture from the codes of its line: a code that is not in its table gives no
// picture, where the arithmetic on its position would have shown another unit's.
TEST(CodeTables, PictureOfAUnitsCodes) {
  struct Case {
    std::string_view unit;
    std::string_view army;
    int picture;
  };
  constexpr Case kCases[] = {
      {"FF01", "0100", 1},           // Blue APC
      {"0501", "0000", 40},          // Red Heavy Tank
      {"0B01", "0200", 25},          // Green Jeep
      {"1001", "0300", 68},          // Yellow Crane, the last picture
      {"0001", "0400", 72},          // Neutral Gun: beyond the pictures
      {"1001", "0400", 85},          // Neutral Crane
      {"0000", "0000", kNoPicture},  // the default line (the arithmetic gave 25, a Green Jeep)
      {"0000", "0300", kNoPicture},  // (42, a Red Jeep)
      {"0000", "0100", kNoPicture},  // (-8)
      {"7777", "0200", kNoPicture},  // (8, a Blue Jeep)
      {"0a01", "0100", kNoPicture},  // a code in lower case is no code
      {"", "0200", kNoPicture},     {"0001", "0500", kNoPicture}, {"0001", "9999", kNoPicture},
      {"0001", "", kNoPicture},     {"0000", "0500", kNoPicture},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.unit) + " " + std::string(c.army));
    EXPECT_EQ(UnitPicture(c.unit, c.army), c.picture);
  }
  EXPECT_FALSE(HasPicture(kNoPicture));
}

// The picture of what the two lists show, for a unit whose line holds the given codes.
TEST(CodeTables, PictureOfTheListedUnit) {
  struct Case {
    int kindRow;
    int armyRow;
    std::string_view unit;
    std::string_view army;
    int picture;
  };
  constexpr Case kCases[] = {
      {3, 2, "0001", "0000", 38},            // Red Gun
      {16, 3, "1001", "0300", 68},           // Yellow Crane
      {3, -1, "0001", "0400", -13},          // Neutral Gun, the army list keeping its selection
      {16, -1, "1001", "0400", 0},           // Neutral Crane: the placeholder picture
      {16, -1, "1001", "0000", 0},           // a Crane before a colour is chosen
      {3, 0, "0001", "0400", 4},             // Neutral Gun while the army list shows Blue
      {-1, -1, "0000", "0000", kNoPicture},  // nothing chosen
      {-1, 2, "0000", "0000", kNoPicture},   // only a colour chosen (the arithmetic gave 34)
      {-1, 0, "0000", "0100", kNoPicture},   // (0, the placeholder picture)
      {3, -1, "0001", "0500", kNoPicture},   // an army code that is in no table
      {16, -1, "1001", "0500", kNoPicture},  // (0, the placeholder picture)
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.kindRow) + " " + std::to_string(c.armyRow) + " " +
                 std::string(c.unit) + " " + std::string(c.army));
    EXPECT_EQ(ListedUnitPicture(c.kindRow, c.armyRow, c.unit, c.army), c.picture);
  }
}

}  // namespace
}  // namespace vrax
