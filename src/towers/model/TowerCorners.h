// Tower corners: the start position's check, the four corners computed from it, and the one
// move that shifts the checked corners a step along an axis; all on texts, without a window.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "codes/MessageBox.h"
#include "codes/MessageProg.h"
#include "towers/model/TowerGroup.h"

namespace vrax {

// What a refused step names: a fixed box (no owner) or one of the dialog's own (owned by it).
using CornerRefusal = FixedMessage;

// The map is 128 x 128; a group spans 6 to the right and 3 down from its start.
inline constexpr int kMapLimit = 128;
inline constexpr int kGroupWidth = 6;
inline constexpr int kGroupHeight = 3;

// The warning when the start field loses the focus, if any. Its X part is cut without skipping
// white space first, so a leading blank leaves it empty and reads as no start.
std::optional<FixedMessage> CheckStartText(std::string_view text);

struct CornerComputation {
  CornerTexts corners;  // LT, LB, RT, RB; empty when refused
  std::optional<CornerRefusal> refusal;
};
// The four corners of a start position; the start's own parts are kept as typed.
CornerComputation ComputeCorners(std::string_view start);

enum class MoveAxis { X, Y };

struct CornerMove {
  MoveAxis axis;
  int step;  // +1 or -1
};
inline constexpr CornerMove kMoveRight{MoveAxis::X, +1};
inline constexpr CornerMove kMoveDown{MoveAxis::Y, +1};
inline constexpr CornerMove kMoveLeft{MoveAxis::X, -1};
inline constexpr CornerMove kMoveUp{MoveAxis::Y, -1};

struct MoveResult {
  CornerTexts corners;  // as the move leaves them: after a refusal, those before it are moved
  CornerTexts parts;    // each corner's coordinate on the axis, the new one where it moved
  std::optional<FixedMessage> refusal;  // none: the move went through and the fields refresh
};
// Shifts the checked corners, visiting LT, RT, LB, RB, and stops at the first one that would
// leave the map.
MoveResult MoveCorners(const CornerTexts& corners, const CornerChecks& checked, CornerMove move);

}  // namespace vrax
