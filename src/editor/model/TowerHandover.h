// The towers of a closed towers-gun dialog as units of the main dialog: the Output rows and the
// unit lines to append, within the 26 unit slots of the start-group file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "codes/ListRow.h"
#include "editor/model/UnitLimit.h"
#include "towers/model/TowerGroup.h"

namespace vrax {

struct TowerHandover {
  // To append to the Output list, row i with line i: "LT-Howitzer", the record's position text
  // as stored, the picture of the gun's unit.
  std::vector<ListRow> rows;
  std::vector<std::string> lines;  // to append to the unit-line list
  bool overLimit = false;          // usable towers were left out: show the unit-limit box
};

// Every record with a gun kind and a position, in record order, as far as the unit-line list
// (holding linesPresent lines) has room.
TowerHandover HandOverTowers(const TowerGroup& towers, std::size_t linesPresent);

}  // namespace vrax
