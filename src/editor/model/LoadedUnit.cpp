// One unit slot accepted by the last load of a start-group file, and its row.
#include "editor/model/LoadedUnit.h"

#include "codes/Hconvert.h"
#include "editor/model/UnitLine.h"

namespace vrax {

ListRow LoadedUnitRow(const LoadedUnit& unit) {
  const CHconvert hc;
  const int kind = hc.UnitIndex(unit.m_strCode);
  return {UnitNameAt(kind), WordsToCoordText(unit.m_strXWord, unit.m_strYWord),
          UnitPicture(unit.m_strCode, unit.m_strArmy)};
}

}  // namespace vrax
