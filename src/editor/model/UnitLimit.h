// The bound on composed units: one unit line per unit slot of the start-group file.
#pragma once

#include <cstddef>

#include "codes/MessageBox.h"
#include "editor/model/StartGroupFile.h"

namespace vrax {

// The unit-line list never holds more lines than the file has slots.
inline constexpr std::size_t kMaxUnitLines = kUnitSlotCount;

// The box that refuses a unit beyond the limit: the application's title as caption, OK, no
// icon and, unlike every other box, not system-modal; owned by the main dialog.
MessageBoxSpec UnitLimitBox(OwnerWindow owner);

}  // namespace vrax
