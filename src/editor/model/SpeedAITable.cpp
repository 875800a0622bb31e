/*
 * Maps slider positions to hex level words and back: an incoming word is read in base 16, rejected
 * outside the first-to-last span, then rounded to the nearer level of its surrounding pair.
 */
#include "editor/model/SpeedAITable.h"

#include "codes/Numbers.h"

namespace vrax {

std::string_view LevelWord(int position) {
  if (position < kFirstLevelPosition || position > kLastLevelPosition) return kNoIntelligence;
  return SpeedAITable[static_cast<std::size_t>(position - 1)];
}

std::int64_t LevelValue(int position) { return ReadHexInteger(LevelWord(position)); }

bool InLevelSpan(std::int64_t value) {
  return value >= LevelValue(kFirstLevelPosition) && value <= LevelValue(kLastLevelPosition);
}

int NearestLevelPosition(std::int64_t value) {
  int k = kFirstLevelPosition;
  // The last pair includes its upper end, so the top level word is found as well.
  while (k < kLastLevelPosition - 1 && value >= LevelValue(k + 1)) ++k;
  // Example: 0x3C30 stops at k=2; the midpoint of 0x3C28 and 0x3C46 is 0x3C37, so position 2.
  const std::int64_t midpoint = (LevelValue(k) + LevelValue(k + 1)) / 2;
  return value - midpoint >= 0 ? k + 1 : k;
}

std::optional<int> LevelPositionOfWord(std::string_view word) {
  const std::int64_t value = ReadHexInteger(word);
  if (!InLevelSpan(value)) return std::nullopt;
  return NearestLevelPosition(value);
}

}  // namespace vrax
