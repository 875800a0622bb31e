// The bound on composed units: one unit line per unit slot of the start-group file.
#pragma once

#include <cstddef>

#include "editor/model/StartGroupFile.h"

namespace vrax {

// The unit-line list never holds more lines than the file has slots.
inline constexpr std::size_t kMaxUnitLines = kUnitSlotCount;

}  // namespace vrax
