// Tests of the intelligence levels: every level, every midpoint and both ends of the span,
// the whole span against the nearest level, and the reading of incoming words.
#include "editor/model/SpeedAITable.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace vrax {
namespace {

// The midpoints between neighbouring levels, written out rather than computed.
constexpr std::int64_t kMidpoints[14] = {0x372D, 0x3C37, 0x4137, 0x4637, 0x48B7, 0x4DA8, 0x5037,
                                         0x52BC, 0x57AD, 0x5CAD, 0x66A8, 0x7423, 0x7C2D, 0x7EBC};

TEST(SpeedAITable, FifteenRisingLevels) {
  ASSERT_EQ(kLastLevelPosition, 15);
  EXPECT_EQ(LevelWord(1), "3232");
  EXPECT_EQ(LevelWord(7), "5028");
  EXPECT_EQ(LevelWord(15), "7F46");
  EXPECT_EQ(LevelWord(0), "0000");
  EXPECT_EQ(LevelWord(16), "0000");
  for (int p = 1; p < 15; ++p) EXPECT_LT(LevelValue(p), LevelValue(p + 1)) << p;
}

TEST(NearestLevelPosition, EveryLevelMidpointAndBound) {
  for (int p = 1; p <= 15; ++p) EXPECT_EQ(NearestLevelPosition(LevelValue(p)), p) << p;
  for (int k = 1; k <= 14; ++k) {
    const std::int64_t m = kMidpoints[k - 1];
    EXPECT_EQ(NearestLevelPosition(m - 1), k) << std::hex << m;
    EXPECT_EQ(NearestLevelPosition(m), k + 1) << std::hex << m;
  }
  EXPECT_FALSE(InLevelSpan(0x3231));
  EXPECT_TRUE(InLevelSpan(0x3232));
  EXPECT_TRUE(InLevelSpan(0x7F46));
  EXPECT_FALSE(InLevelSpan(0x7F47));
}

TEST(NearestLevelPosition, WholeSpanShowsTheNearestLevelTiesGoingUp) {
  for (std::int64_t v = 0x3232; v <= 0x7F46; ++v) {
    int best = 1;
    for (int p = 2; p <= 15; ++p)
      if (std::llabs(v - LevelValue(p)) <= std::llabs(v - LevelValue(best))) best = p;
    ASSERT_EQ(NearestLevelPosition(v), best) << std::hex << v;
  }
}

TEST(LevelPositionOfWord, ReadsTheWordInBase16) {
  struct Case {
    const char* word;
    int position;  // 0: shown as "0000"
  };
  const Case cases[] = {
      {"3232", 1},  {"7F46", 15},   {"7f46", 15},
      {"372C", 1},  {"372D", 2},    {"7EBB", 14},
      {"7EBC", 15}, {"5028", 7},    {" 4628", 4},
      {"+4628", 4}, {"4628xyz", 4}, {"0000", 0},
      {"", 0},      {"zz", 0},      {"3231", 0},
      {"7F47", 0},  {"-3232", 0},   {"FFFFFFFFFFFFFFFFFF", 0},
  };
  for (const auto& c : cases) {
    const auto got = LevelPositionOfWord(c.word);
    EXPECT_EQ(got.value_or(0), c.position) << '"' << c.word << '"';
  }
}

}  // namespace
}  // namespace vrax
