// The four gun kinds of a tower group with their 16 x 16 pictures, and the gun list's images,
// derived from the unit tables so that a gun shows the same icon as the unit it becomes.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "codes/Hconvert.h"
#include "codes/UnitPictures.h"

namespace vrax {

struct GunKindRow {
  std::string_view kind;
  int blueBitmap;  // 16 x 16 bitmap ids
  int redBitmap;
};

// Row order is binding: a row's position is the position of its item in the gun list.
inline constexpr std::array<GunKindRow, 4> GunKindTable{{
    {"Howitzer", 137, 360},
    {"GunMissile", 352, 359},
    {"Gun", 355, 358},
    {"Gatling", 354, 357},
}};

// A picture id that names no bitmap: what GunBitmapId answers outside its range, so a record
// written without a gun never points at a real picture and its corner shows none.
inline constexpr int kNoGunBitmap = 0;

// The kind at a gun-list position 0..3; empty for any other position.
std::string GunKindName(int position);
// Positions 0..3 give the blue picture of that kind, 4..7 the red picture of position - 4;
// any other position gives kNoGunBitmap.
int GunBitmapId(int position);
// Exactly one of the four kind texts (case-sensitive): a record with anything else has no gun.
bool IsGunKind(std::string_view kind);

// The gun list's picture lists hold eight images in the reverse kind order (Gatling first),
// blue ones 0..3 and red ones 4..7.
inline constexpr int kGunImageCount = 8;

// The armies a tower gun can belong to, by their place in the army table.
inline constexpr int kGunBlueArmyPosition = ArmyPositionByName("Blue");
inline constexpr int kGunRedArmyPosition = ArmyPositionByName("Red");

// The image a gun-list item at position 0..3 shows for the army.
constexpr int GunListImage(int position, bool blue) { return (blue ? 3 : 7) - position; }

// The icon ids of gun image 0..7: the unit icons of that kind and army.
constexpr UnitIconIds GunIconIds(int image) {
  const auto row = static_cast<std::size_t>(3 - image % 4);
  const int unit = UnitPositionByName(GunKindTable[row].kind);
  const int army = image < 4 ? kGunBlueArmyPosition : kGunRedArmyPosition;
  return UnitIconTable[static_cast<std::size_t>(unit)][static_cast<std::size_t>(army)];
}

}  // namespace vrax
