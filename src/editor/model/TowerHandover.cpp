// The tower hand-over: records to Output rows and unit lines.
#include "editor/model/TowerHandover.h"

#include <string_view>

#include "codes/CoordText.h"
#include "codes/Hconvert.h"
#include "editor/model/UnitLine.h"
#include "towers/model/GunAssignment.h"
#include "towers/model/GunKindTable.h"

namespace vrax {

namespace {
// A tower has no target of its own.
constexpr std::string_view kTowerTargetWord = "0000";
}  // namespace

TowerHandover HandOverTowers(const TowerGroup& towers, std::size_t linesPresent) {
  const CHconvert hc;
  // room is the number of slots left after the lines already present, and zero once linesPresent
  // reaches kMaxUnitLines. With 26 slots, 24 lines present leave room 2.
  const std::size_t room = linesPresent < kMaxUnitLines ? kMaxUnitLines - linesPresent : 0;
  TowerHandover result;
  for (const auto& tower : towers) {
    // Records without a gun kind or a position are passed over silently: they neither use room nor
    // set overLimit.
    if (!IsGunKind(tower.m_strKind) || !HasPosition(tower.m_strCoords)) continue;
    // Checked only after a usable tower is found, so overLimit means a usable tower really was
    // left out.
    if (result.lines.size() == room) {
      result.overLimit = true;
      break;
    }
    const std::string code = hc.UnitCodeByName(tower.m_strKind);
    // Row and line are appended together, keeping row i paired with line i.
    result.rows.push_back({tower.m_strPlace + "-" + tower.m_strKind, tower.m_strCoords,
                           UnitPicture(code, tower.m_strArmy)});
    result.lines.push_back(JoinUnitLine(code, CoordToHexWord(GetCoordX(tower.m_strCoords)),
                                        CoordToHexWord(GetCoordY(tower.m_strCoords)),
                                        kTowerTargetWord, tower.m_strArmy));
  }
  return result;
}

}  // namespace vrax
