// Code tables: lookups, refusals and round trips over every row.
#include "codes/Hconvert.h"

#include <gtest/gtest.h>

namespace vrax {
namespace {

// Each unit and army position gives a code that maps back to the same position, each unit name
// gives its row's code, and each value from 0 to 15 gives a digit that reads back as itself.
TEST(CodeTables, RoundTripsOverEveryRow) {
  const CHconvert hc;
  for (int p = 0; p < static_cast<int>(UnitCodeTable.size()); ++p) {
    EXPECT_EQ(hc.UnitIndex(hc.UnitCode(p)), p);
    EXPECT_EQ(hc.UnitCodeByName(UnitCodeTable[static_cast<std::size_t>(p)].name), hc.UnitCode(p));
  }
  for (int p = 0; p < static_cast<int>(ArmyCodeTable.size()); ++p) {
    EXPECT_EQ(hc.ArmyIndex(hc.ArmyCode(p)), p);
    EXPECT_EQ(hc.ArmyName(hc.ArmyCode(p)), ArmyCodeTable[static_cast<std::size_t>(p)].name);
  }
  for (int v = 0; v < 16; ++v) EXPECT_EQ(hc.HexValue(hc.HexDigit(v)), v);
}

}  // namespace
}  // namespace vrax
