// Gun assignment and the close test.
#include "towers/model/GunAssignment.h"

#include "codes/CoordText.h"
#include "codes/Numbers.h"
#include "towers/model/GunKindTable.h"

namespace vrax {

GunAssignment AssignGun(const TowerGroup& towers, const GunClick& click) {
  constexpr int kKinds = static_cast<int>(GunKindTable.size());
  const std::optional<int> position =
      click.gunPosition && *click.gunPosition >= 0 && *click.gunPosition < kKinds
          ? click.gunPosition
          : std::nullopt;
  // Without a marked item the records still take the click, but with no kind and a picture id
  // that names no picture.
  const int bitmap =
      position ? GunBitmapId(click.blue ? *position : *position + kKinds) : kNoGunBitmap;
  const std::string kind = position ? GunKindName(*position) : std::string();

  GunAssignment result{towers, {}};
  for (std::size_t c = 0; c < kCornerCount; ++c) {
    if (!click.checked[c]) continue;
    // Every written record repaints its corner, a gun-less one with no picture, so that an
    // earlier gun's picture never stays over a record that no longer names it.
    result.paintings.push_back({c, bitmap, CornerTable[c].pictureX, CornerTable[c].pictureY});
    TowerGun& tower = result.towers[c];
    tower.m_strPlace = CornerTable[c].place;
    tower.m_nBitmap = bitmap;
    tower.m_bSet = 1;
    tower.m_strKind = kind;
    tower.m_strCoords = click.cornerTexts[c];
    tower.m_strArmy = click.army;
  }
  return result;
}

bool HasPosition(std::string_view coords) {
  return ReadInteger(GetCoordX(coords)) != 0 || ReadInteger(GetCoordY(coords)) != 0;
}

CloseTest TestClose(const TowerGroup& towers) {
  int withoutGun = 0;
  int withoutPosition = 0;
  for (const auto& tower : towers) {
    if (!IsGunKind(tower.m_strKind)) ++withoutGun;
    if (!HasPosition(tower.m_strCoords)) ++withoutPosition;
  }
  CloseTest result;
  result.noGuns = withoutGun == static_cast<int>(kCornerCount);
  result.noCoords = withoutPosition == static_cast<int>(kCornerCount);
  result.closes = !result.noGuns && !result.noCoords;
  return result;
}

}  // namespace vrax
