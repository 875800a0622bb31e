// Tower corners: start check, corner computation and the corner move.
#include "towers/model/TowerCorners.h"

#include <cstdint>
#include <string>

#include "codes/CoordText.h"
#include "codes/Numbers.h"

namespace vrax {
namespace {

std::string Join(std::string_view x, std::string_view y) {
  std::string text(x);
  text += ", ";
  text += y;
  return text;
}

bool OnlyDigitsCommasBlanks(std::string_view text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == ',' || c == ' ')) return false;
  return true;
}

// The move visits the top pair before the bottom pair, which decides where a refused move stops.
constexpr std::array<std::size_t, kCornerCount> kMoveOrder{kCornerLT, kCornerRT, kCornerLB,
                                                           kCornerRB};

}  // namespace

std::optional<FixedMessage> CheckStartText(std::string_view text) {
  if (text.empty()) return FixedMessage::MsgNoStartCoords;
  const std::string_view xPart = text.substr(0, text.find_first_of(" ,"));
  const std::int64_t x = ReadInteger(xPart);
  const std::int64_t y = ReadInteger(CoordYAfterX(text.substr(xPart.size())));
  if (x > kMapLimit || y > kMapLimit) return FixedMessage::MsgOver128;
  if (x <= 0 || y <= 0) return FixedMessage::MsgNoStartCoords;
  return std::nullopt;
}

CornerComputation ComputeCorners(std::string_view start) {
  if (!OnlyDigitsCommasBlanks(start)) return {{}, FixedMessage::CornerLetters};
  const std::string xPart = GetCoordX(start);
  const std::string yPart = GetCoordY(start);
  // Saturated readings keep over-long digit strings above the limit instead of wrapping.
  const std::int64_t x = ReadInteger(xPart);
  const std::int64_t y = ReadInteger(yPart);
  if (x > kMapLimit || y > kMapLimit) return {{}, FixedMessage::MsgOver128};
  if (x <= 0 || y <= 0) return {{}, FixedMessage::MsgNoStartCoords};
  if (x + kGroupWidth > kMapLimit) return {{}, FixedMessage::CornerRightLimit};
  if (y + kGroupHeight > kMapLimit) return {{}, FixedMessage::CornerBottomLimit};

  const std::string right = std::to_string(x + kGroupWidth);
  const std::string bottom = std::to_string(y + kGroupHeight);
  CornerComputation result;
  result.corners[kCornerLT] = Join(xPart, yPart);
  result.corners[kCornerLB] = Join(xPart, bottom);
  result.corners[kCornerRT] = Join(right, yPart);
  result.corners[kCornerRB] = Join(right, bottom);
  return result;
}

MoveResult MoveCorners(const CornerTexts& corners, const CornerChecks& checked, CornerMove move) {
  MoveResult result{corners, {}, std::nullopt};
  const bool alongX = move.axis == MoveAxis::X;
  bool anyPosition = false;
  for (std::size_t c = 0; c < kCornerCount; ++c) {
    result.parts[c] = alongX ? GetCoordX(corners[c]) : GetCoordY(corners[c]);
    if (ReadInteger(result.parts[c]) != 0) anyPosition = true;
  }
  // All parts at 0: the corners were never computed, whichever boxes are checked.
  if (!anyPosition) {
    result.refusal = FixedMessage::MsgNoStartCoords;
    return result;
  }
  for (const std::size_t c : kMoveOrder) {
    if (!checked[c]) continue;
    // The limits are tested before the step is added, so a saturated reading cannot overflow.
    const std::int64_t value = ReadInteger(result.parts[c]);
    if (move.step > 0 && value > kMapLimit - move.step) {
      result.refusal = FixedMessage::MsgOver128;
      return result;
    }
    if (move.step < 0 && value <= -move.step) {
      result.refusal = FixedMessage::MsgNoStartCoords;
      return result;
    }
    const std::int64_t v = value + move.step;
    result.parts[c] = std::to_string(v);
    result.corners[c] = alongX ? Join(result.parts[c], GetCoordY(corners[c]))
                               : Join(GetCoordX(corners[c]), result.parts[c]);
  }
  return result;
}

}  // namespace vrax
