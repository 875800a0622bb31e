// Tower corners: the start position's check, the four corners computed from it, and the one
// move that shifts the checked corners a step along an axis; all on texts, without a window.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <variant>

#include "codes/MessageBox.h"
#include "codes/MessageProg.h"
#include "towers/model/TowerGroup.h"

namespace vrax {

// The boxes the towers-gun dialog shows itself (owned by it), next to the fixed ones.
enum class CornerBox { Letters, RightLimit, BottomLimit };

struct CornerBoxRow {
  CornerBox id;
  std::string_view caption;
  std::string_view text;
};

inline constexpr std::array<CornerBoxRow, 3> CornerBoxTable{{
    {CornerBox::Letters, "Block-letter!",
     "The printed letters are inadmissible!\nThe data enter the name in figures."},
    {CornerBox::RightLimit, "To excess",
     "Tolerance buildup! Maximal allowable\nvalue right X towers > 128!"},
    {CornerBox::BottomLimit, "To excess",
     "Tolerance buildup! Maximal allowable\nvalue bottom Y towers > 128!"},
}};

// Stop icon, OK, system-modal; the owner is the dialog that shows it.
MessageBoxSpec CornerBoxSpec(CornerBox box, OwnerWindow owner);

// What a refused step names: a fixed box or one of the dialog's own.
using CornerRefusal = std::variant<FixedMessage, CornerBox>;
// Shows the box a refusal names (fixed boxes have no owner).
void ShowCornerRefusal(const CornerRefusal& refusal, OwnerWindow owner);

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
