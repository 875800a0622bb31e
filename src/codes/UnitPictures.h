// Picture ids of the unit pictures: one table, from which both picture lists are filled.
#pragma once

#include <array>

#include "codes/Hconvert.h"

namespace vrax {

// Placeholder picture of "Empty" rows (index 0 of both lists).
inline constexpr int kPlaceholderIconLarge = 312;
inline constexpr int kPlaceholderIconSmall = 313;
inline constexpr int kAboutIcon = 310;

struct UnitIconIds {
  int large;  // 32 x 32
  int small;  // 16 x 16
};

// [unit position][army position], armies in list order Blue, Green, Red, Yellow.
inline constexpr std::array<std::array<UnitIconIds, 4>, 17> UnitIconTable{{
    {{{231, 271}, {241, 281}, {251, 291}, {261, 301}}},  // APC
    {{{237, 272}, {243, 282}, {252, 292}, {262, 302}}},  // Gatling
    {{{206, 181}, {212, 187}, {218, 196}, {227, 200}}},  // Grunts(3)
    {{{238, 273}, {244, 283}, {253, 293}, {263, 303}}},  // Gun
    {{{232, 274}, {245, 284}, {254, 294}, {264, 304}}},  // GunMissile
    {{{233, 275}, {246, 285}, {255, 295}, {265, 305}}},  // Heavy Tank
    {{{234, 276}, {247, 286}, {256, 296}, {266, 306}}},  // Howitzer
    {{{235, 277}, {248, 287}, {257, 297}, {267, 307}}},  // Jeep
    {{{207, 182}, {213, 188}, {219, 193}, {228, 201}}},  // Lasers(4)
    {{{236, 278}, {230, 288}, {258, 298}, {268, 308}}},  // Light Tank
    {{{239, 279}, {249, 289}, {259, 299}, {269, 309}}},  // Medium Tank
    {{{240, 270}, {242, 280}, {250, 290}, {260, 300}}},  // Mobile Missile
    {{{208, 183}, {214, 189}, {220, 194}, {229, 202}}},  // Psychos(3)
    {{{209, 184}, {215, 190}, {221, 195}, {222, 203}}},  // Pyros(4)
    {{{210, 185}, {216, 191}, {225, 198}, {223, 204}}},  // Snipers(3)
    {{{211, 186}, {217, 192}, {226, 199}, {224, 197}}},  // Toughs(2)
    {{{319, 316}, {320, 317}, {321, 314}, {318, 315}}},  // Crane
}};

// The icon ids of a picture index 0..68 (0 is the placeholder); {0, 0} outside.
constexpr UnitIconIds IconIdsOfImage(int imageIndex) {
  if (imageIndex == 0) return {kPlaceholderIconLarge, kPlaceholderIconSmall};
  if (!HasPicture(imageIndex)) return {0, 0};
  const int n = imageIndex - 1;
  return UnitIconTable[static_cast<std::size_t>(n % 17)][static_cast<std::size_t>(n / 17)];
}

// Which unit and army an icon id shows; false for ids that are no unit icon.
struct UnitIconOwner {
  int unitPosition = -1;
  int armyPosition = -1;
  bool large = false;
};
constexpr bool FindUnitIcon(int iconId, UnitIconOwner& owner) {
  for (int p = 0; p < 17; ++p)
    for (int a = 0; a < 4; ++a) {
      const auto ids = UnitIconTable[static_cast<std::size_t>(p)][static_cast<std::size_t>(a)];
      if (ids.large == iconId || ids.small == iconId) {
        owner = {p, a, ids.large == iconId};
        return true;
      }
    }
  return false;
}

}  // namespace vrax
