#include "editor/model/UnitLine.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "codes/CoordText.h"
#include "codes/Hconvert.h"
#include "codes/Numbers.h"

namespace vrax {
namespace {

// Writes `with` over the characters from `at` on, only over those the line has: Save and the
// report read lines by fixed columns, so an edit never changes a line's length.
std::string WriteOver(std::string_view line, std::size_t at, std::string_view with) {
  std::string result(line);
  if (at >= result.size()) return result;
  const std::size_t count = std::min(with.size(), result.size() - at);
  result.replace(at, count, with.substr(0, count));
  return result;
}

std::string_view Substr(std::string_view text, std::size_t at, std::size_t count) {
  if (at >= text.size()) return {};
  return text.substr(at, count);
}

std::string CharAt(std::string_view text, std::size_t at) {
  return at < text.size() ? std::string(1, text[at]) : std::string();
}

}  // namespace

std::string CoordToHexWord(std::string_view decimalText) {
  const std::int64_t n = ReadDecimalTruncated(decimalText);
  const CHconvert hc;
  const auto digit = [&hc](std::int64_t v) {
    return (v >= 0 && v < 16) ? hc.HexDigit(static_cast<int>(v)) : std::string();
  };
  return digit(n % 16) + "00" + digit(n / 16);
}

int HexWordToCoord(std::string_view group) {
  const CHconvert hc;
  return hc.HexValue(CharAt(group, 0)) + 16 * hc.HexValue(CharAt(group, 3));
}

// A position outside the table has no code: its empty code writes nothing, and the line keeps
// the code it had.
std::string SetLineUnitCode(std::string_view line, int unitPosition) {
  return WriteOver(line, 0, CHconvert().UnitCode(unitPosition));
}

std::string SetLineArmyCode(std::string_view line, int armyPosition) {
  return WriteOver(line, 20, CHconvert().ArmyCode(armyPosition));
}

LineResult SetLineTarget(std::string_view line, std::string_view targetText) {
  const std::int64_t n = ReadInteger(targetText);
  if (n < 0 || n > 15) return {std::string(line), FixedMessage::MsgBadTarget};
  return {WriteOver(line, 18, CHconvert().HexDigit(static_cast<int>(n))), std::nullopt};
}

LineResult SetLinePosition(std::string_view line, std::string_view positionText) {
  if (positionText.empty()) return {std::string(line), std::nullopt};
  // X: up to the first blank or comma, without skipping leading blanks.
  const std::string_view xText = positionText.substr(0, positionText.find_first_of(" ,"));
  // Y: the first three characters are dropped whatever they are; this fits "X, Y" with an X of
  // one to three digits, which is the form the field is meant for. A longer X text ("12.7") is
  // dropped whole, so that Y is never read out of the middle of the X number.
  const std::size_t cut = std::max<std::size_t>(3, xText.size());
  std::string_view rest = SkipWhiteSpace(Substr(positionText, cut, std::string_view::npos));
  if (rest.substr(0, 2) == ", ") rest.remove_prefix(2);
  const std::string_view yText = rest;

  const std::int64_t x = ReadDecimalTruncated(xText);
  if (x < 1 || x > 128) return {std::string(line), FixedMessage::MsgOverX128};
  const std::int64_t y = ReadDecimalTruncated(yText);
  if (y < 1 || y > 128) return {std::string(line), FixedMessage::MsgOverY128};

  std::string result(Substr(line, 0, 4));
  result += ' ';
  result += CoordToHexWord(xText);
  result += ' ';
  result += CoordToHexWord(yText);
  result += ' ';
  result += Substr(line, 15, 9);
  return {result, std::nullopt};
}

std::string LineToTargetText(std::string_view line) {
  const CHconvert hc;
  return std::to_string(hc.HexValue(CharAt(line, 17)) * 16 + hc.HexValue(CharAt(line, 18)));
}

std::string LineToCoordText(std::string_view line) {
  return WordsToCoordText(LineGroup(line, 1), LineGroup(line, 2));
}

std::string JoinUnitLine(std::string_view code, std::string_view xWord, std::string_view yWord,
                         std::string_view targetWord, std::string_view army) {
  std::string line;
  line.reserve(kUnitLineLength);
  line += code;
  for (const std::string_view group : {xWord, yWord, targetWord, army}) {
    line += ' ';
    line += group;
  }
  return line;
}

std::string WordsToCoordText(std::string_view xWord, std::string_view yWord) {
  return std::to_string(HexWordToCoord(xWord)) + ", " + std::to_string(HexWordToCoord(yWord));
}

std::string_view LineGroup(std::string_view line, int group) {
  if (group < 0 || group > 4) return {};
  return Substr(line, kGroupStarts[group], kGroupLength);
}

}  // namespace vrax
