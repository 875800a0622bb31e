/*
 * Looks up codes, names and hexadecimal digits in the fixed tables of Hconvert.h, and turns unit
 * and army codes into picture indexes. Lookups by code or name scan their table from the front and
 * return the first exact match, or kNoMatch. Lookups by position return empty text outside the
 * table. The picture functions build a CHconvert of their own, since it holds no state.
 */
#include "codes/Hconvert.h"

namespace vrax {

std::string CHconvert::HexDigit(int value) const {
  // The range check keeps the index inside 0..15: 10 gives "A", while 16 or -1 gives empty text.
  if (value < 0 || value >= static_cast<int>(HexDigitTable.size())) return {};
  return std::string(1, HexDigitTable[static_cast<std::size_t>(value)]);
}

int CHconvert::HexValue(std::string_view text) const {
  if (text.size() != 1) return 0;
  const auto at = HexDigitTable.find(text[0]);
  // A digit's position in the table is its value: 'C' sits at 12.
  return at == std::string_view::npos ? 0 : static_cast<int>(at);
}

std::string CHconvert::UnitCode(int position) const {
  if (position < 0 || position >= static_cast<int>(UnitCodeTable.size())) return {};
  return std::string(UnitCodeTable[static_cast<std::size_t>(position)].code);
}

int CHconvert::UnitIndex(std::string_view code) const {
  for (std::size_t i = 0; i < UnitCodeTable.size(); ++i)
    if (UnitCodeTable[i].code == code) return static_cast<int>(i);
  return kNoMatch;
}

std::string CHconvert::UnitCodeByName(std::string_view name) const {
  // An unknown name gives kNoMatch, which is negative, so UnitCode returns empty text.
  return UnitCode(UnitPositionByName(name));
}

std::string CHconvert::ArmyCode(int position) const {
  if (position < 0 || position >= static_cast<int>(ArmyCodeTable.size())) return {};
  return std::string(ArmyCodeTable[static_cast<std::size_t>(position)].code);
}

int CHconvert::ArmyIndex(std::string_view code) const {
  for (std::size_t i = 0; i < ArmyCodeTable.size(); ++i)
    if (ArmyCodeTable[i].code == code) return static_cast<int>(i);
  return kNoMatch;
}

std::string CHconvert::ArmyName(std::string_view code) const {
  for (const auto& row : ArmyCodeTable)
    if (row.code == code) return std::string(row.name);
  return {};
}

int UnitPicture(std::string_view unitCode, std::string_view armyCode) {
  const CHconvert hc;
  const int unit = hc.UnitIndex(unitCode);
  const int army = hc.ArmyIndex(armyCode);
  // Both codes must match a row. For example, "0701" with "0000" is Light Tank at position 9 and
  // Red at position 2, so 1 + 9 + 17 * 2 = 44.
  if (unit == kNoMatch || army == kNoMatch) return kNoPicture;
  return UnitImageIndex(unit, army);
}

int ListedUnitPicture(int kindRow, int armyRow, std::string_view unitCode,
                      std::string_view armyCode) {
  // No picture exactly where the codes themselves have none for want of a table row.
  if (UnitPicture(unitCode, armyCode) == kNoPicture) return kNoPicture;
  // The index follows the list rows rather than the codes, so when the rows and the codes
  // disagree, the rows choose the picture.
  return UnitImageIndex(kindRow, armyRow);
}

std::string UnitNameAt(int position) {
  if (position < 0 || position >= static_cast<int>(UnitCodeTable.size())) return {};
  return std::string(UnitCodeTable[static_cast<std::size_t>(position)].name);
}

}  // namespace vrax
