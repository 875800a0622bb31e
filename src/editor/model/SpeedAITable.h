// The 15 intelligence levels of the computer player and the rule that shows any incoming
// intelligence word at its nearest level.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vrax {

// Level words for slider positions 1..15, rising.
inline constexpr std::array<std::string_view, 15> SpeedAITable{
    "3232", "3C28", "3C46", "4628", "4646", "4B28", "5028", "5046",
    "5532", "5A28", "5F32", "6E1E", "7A28", "7E32", "7F46",
};
inline constexpr int kFirstLevelPosition = 1;
inline constexpr int kLastLevelPosition = static_cast<int>(SpeedAITable.size());
// The word shown when no level is: no intelligence.
inline constexpr std::string_view kNoIntelligence = "0000";

// The level word of a position 1..15; kNoIntelligence outside.
std::string_view LevelWord(int position);
// The level word of a position read as a number.
std::int64_t LevelValue(int position);

// Whether a value lies within the span of the levels (first to last level word).
bool InLevelSpan(std::int64_t value);

// The nearest level of a value within the span: between two neighbouring levels the lower
// one up to the midpoint, the upper one from the midpoint on.
int NearestLevelPosition(std::int64_t value);

// An incoming word read in base 16: its position, or nothing when it is shown as "0000".
std::optional<int> LevelPositionOfWord(std::string_view word);

}  // namespace vrax
