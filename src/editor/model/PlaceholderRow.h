// The row every list view of the main dialog shows until its first real row.
#pragma once

#include <string_view>

namespace vrax {

inline constexpr std::string_view kPlaceholderText = "Empty";
inline constexpr std::string_view kPlaceholderXY = "00 00";
inline constexpr int kPlaceholderImage = 0;

}  // namespace vrax
