// Code tables: unit kinds, army colours and hexadecimal digits, with their lookups.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vrax {

struct UnitKindRow {
  std::string_view name;
  std::string_view code;
};

// Row order is binding: it is the row order of the unit-kind list and enters every picture index.
inline constexpr std::array<UnitKindRow, 17> UnitCodeTable{{
    {"APC", "FF01"},
    {"Gatling", "0A01"},
    {"Grunts(3)", "0201"},
    {"Gun", "0001"},
    {"GunMissile", "0801"},
    {"Heavy Tank", "0501"},
    {"Howitzer", "0E01"},
    {"Jeep", "0B01"},
    {"Lasers(4)", "1201"},
    {"Light Tank", "0701"},
    {"Medium Tank", "0101"},
    {"Mobile Missile", "FF02"},
    {"Psychos(3)", "0601"},
    {"Pyros(4)", "1101"},
    {"Snipers(3)", "0401"},
    {"Toughs(2)", "0301"},
    {"Crane", "1001"},
}};

struct ArmyRow {
  std::string_view code;
  std::string_view name;
};

// Row order is binding: it is the row order of the army list (Neutral is never offered there).
inline constexpr std::array<ArmyRow, 5> ArmyCodeTable{{
    {"0100", "Blue"},
    {"0200", "Green"},
    {"0000", "Red"},
    {"0300", "Yellow"},
    {"0400", "Neutral"},
}};

inline constexpr std::string_view HexDigitTable = "0123456789ABCDEF";

// Position lookups answer this when nothing matches (not -1: a negative army position must
// keep every picture index negative).
inline constexpr int kNoMatch = -10;

// Stateless lookups; every text comparison is exact and case-sensitive.
class CHconvert {
 public:
  std::string HexDigit(int value) const;
  // The value of one upper-case digit. Any other text (lower case, empty, longer) gives 0: the
  // callers add digit values into coordinates and target numbers, and a stray character then
  // contributes nothing instead of making the sum negative.
  int HexValue(std::string_view text) const;
  std::string UnitCode(int position) const;
  int UnitIndex(std::string_view code) const;
  std::string UnitCodeByName(std::string_view name) const;
  std::string ArmyCode(int position) const;
  int ArmyIndex(std::string_view code) const;
  std::string ArmyName(std::string_view code) const;
};

// Positions by name, for tables that name units and armies (kNoMatch when nothing matches).
constexpr int UnitPositionByName(std::string_view name) {
  for (std::size_t p = 0; p < UnitCodeTable.size(); ++p)
    if (UnitCodeTable[p].name == name) return static_cast<int>(p);
  return kNoMatch;
}
constexpr int ArmyPositionByName(std::string_view name) {
  for (std::size_t a = 0; a < ArmyCodeTable.size(); ++a)
    if (ArmyCodeTable[a].name == name) return static_cast<int>(a);
  return kNoMatch;
}

// The name at a unit-kind position, empty outside 0..16.
std::string UnitNameAt(int position);

// Picture index of a unit in the main dialog's picture lists; only 0..68 name a picture.
inline constexpr int kPictureCount = 69;
constexpr int UnitImageIndex(int unitPosition, int armyPosition) {
  return 1 + unitPosition + 17 * armyPosition;
}
constexpr bool HasPicture(int imageIndex) { return imageIndex >= 0 && imageIndex < kPictureCount; }

// The index of a row that shows no picture.
inline constexpr int kNoPicture = -1;

// The picture of a unit given by the codes of its line: UnitImageIndex of their positions (for a
// Neutral unit beyond the pictures), or kNoPicture when either code is not in its table. The
// arithmetic on a position that matched nothing would land on another unit's picture: an unknown
// unit code with the Red army gives 25, a Green Jeep.
int UnitPicture(std::string_view unitCode, std::string_view armyCode);

// The picture of a unit as the unit-kind and army lists show it, rows kindRow and armyRow (-1,
// for a list without a selection or a colour the list does not offer, enters the index as it
// is), whose line holds unitCode and armyCode: kNoPicture when either code is not in its table,
// whatever the lists show.
int ListedUnitPicture(int kindRow, int armyRow, std::string_view unitCode,
                      std::string_view armyCode);

}  // namespace vrax
