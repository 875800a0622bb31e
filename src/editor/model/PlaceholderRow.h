// The row every list view of the main dialog shows until its first real row.
#pragma once

#include <string>
#include <string_view>

#include "codes/ListRow.h"

namespace vrax {

inline constexpr std::string_view kPlaceholderText = "Empty";
inline constexpr std::string_view kPlaceholderXY = "00 00";
inline constexpr int kPlaceholderImage = 0;

// "Empty", "00 00" in the second column, the placeholder picture; inserted at row 0 and not
// selected.
inline ListRow PlaceholderRow() {
  return {std::string(kPlaceholderText), std::string(kPlaceholderXY), kPlaceholderImage};
}

}  // namespace vrax
