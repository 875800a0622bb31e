// Unit lines: the 24-character text of one unit slot, and the coordinate words inside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "codes/MessageProg.h"

namespace vrax {

inline constexpr std::string_view kDefaultUnitLine = "0000 0000 0000 0000 0000";
inline constexpr std::size_t kUnitLineLength = 24;
// Where the five groups of a line begin: unit code, X word, Y word, target word, army code.
inline constexpr std::size_t kGroupStarts[5] = {0, 5, 10, 15, 20};
inline constexpr std::size_t kGroupLength = 4;

// A new line, or the fixed box that refuses the change (the line then stays as it was).
struct LineResult {
  std::string line;
  std::optional<FixedMessage> refusal;
};

// A coordinate as four hex digits: digit of n mod 16, "00", digit of n div 16 (26 gives A001).
std::string CoordToHexWord(std::string_view decimalText);
// Back from a group: first digit + 16 × fourth digit; the middle two are not read.
int HexWordToCoord(std::string_view group);

// The edits write only over characters the line has, so no edit changes a line's length. A
// position outside its table leaves the line as it is.
std::string SetLineUnitCode(std::string_view line, int unitPosition);
std::string SetLineArmyCode(std::string_view line, int armyPosition);
LineResult SetLineTarget(std::string_view line, std::string_view targetText);
// The main dialog's "X, Y" field, read by fixed columns; an empty text changes nothing.
LineResult SetLinePosition(std::string_view line, std::string_view positionText);
std::string LineToTargetText(std::string_view line);
std::string LineToCoordText(std::string_view line);

// The five groups joined by single blanks, each as given: a line is built here and nowhere else.
std::string JoinUnitLine(std::string_view code, std::string_view xWord, std::string_view yWord,
                         std::string_view targetWord, std::string_view army);
// The "X, Y" text of two coordinate words: decimal X, ", ", decimal Y.
std::string WordsToCoordText(std::string_view xWord, std::string_view yWord);

// Group g (0..4) of a line, as far as the line has it.
std::string_view LineGroup(std::string_view line, int group);

}  // namespace vrax
