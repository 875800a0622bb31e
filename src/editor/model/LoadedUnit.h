// One unit slot accepted by the last load of a start-group file, as the hex texts of its words.
#pragma once

#include <string>

#include "codes/ListRow.h"

namespace vrax {

// Five texts of four upper-case hex digits each, the slot's words in file order; all empty
// until a load fills them.
struct LoadedUnit {
  std::string m_strCode;
  std::string m_strXWord;
  std::string m_strYWord;
  std::string m_strTargetWord;
  std::string m_strArmy;
};

// The row of a loaded unit in the loaded-units list: its kind's name, "X, Y" from its words, its
// picture (beyond the pictures for a Neutral unit).
ListRow LoadedUnitRow(const LoadedUnit& unit);

}  // namespace vrax
