// A tower group: the four corner records and the per-corner texts and check states, all indexed
// in the one corner order LT, LB, RT, RB.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "towers/model/TowerGun.h"

namespace vrax {

enum CornerIndex : std::size_t { kCornerLT = 0, kCornerLB = 1, kCornerRT = 2, kCornerRB = 3 };
inline constexpr std::size_t kCornerCount = 4;

using TowerGroup = std::array<TowerGun, kCornerCount>;
using CornerTexts = std::array<std::string, kCornerCount>;
using CornerChecks = std::array<bool, kCornerCount>;

}  // namespace vrax
