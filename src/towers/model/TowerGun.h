// One tower corner of the fortress with the gun chosen for it: what the towers-gun dialog
// hands over to the main dialog.
#pragma once

#include <string>

namespace vrax {

struct TowerGun {
  std::string m_strPlace;  // "LT", "LB", "RT" or "RB"
  int m_nBitmap = 0;
  int m_bSet = 0;
  std::string m_strKind;
  std::string m_strCoords;
  std::string m_strArmy;
};

}  // namespace vrax
