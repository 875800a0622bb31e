// The Output list and unit-line list operations on plain data: composing, copying loaded
// units, the two menus' graying and actions, and loading a row back.
#include "editor/model/OutputList.h"

#include <gtest/gtest.h>

#include "codes/Hconvert.h"

namespace vrax {
namespace {

const ListRow kPlaceholder{"Empty", "00 00", 0};

// A composed unit at the given index, its row and line agreeing.
ListRow Row(std::string name, int image, std::string xy = "1, 1") {
  return {std::move(name), std::move(xy), image};
}

LoadedUnit Unit(std::string code, std::string x, std::string y, std::string target,
                std::string army) {
  return {std::move(code), std::move(x), std::move(y), std::move(target), std::move(army)};
}

std::vector<std::string> Lines(int n, std::string_view line = "0001 1000 1000 0000 0100") {
  return std::vector<std::string>(static_cast<std::size_t>(n), std::string(line));
}

TEST(SelectByPrefix, FirstMatchFromStartThenFromTheTop) {
  const std::vector<std::string> lines{"0801 1000", "0001 2000", "0801 3000", "0a01 4000"};
  struct Case {
    int start;
    std::string_view prefix;
    int found;
  };
  constexpr Case cases[] = {
      {0, "0801", 0}, {1, "0801", 2},   {3, "0801", 0},  {2, "0001", 1},
      {0, "0A01", 3}, {0, "0a01 4", 3}, {0, "FF01", -1}, {0, "", 0},
      {2, "", 2},     {-1, "0801", 0},  {4, "0801", 0},  {0, "0801 1000 x", -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindLineByPrefix(lines, c.start, c.prefix), c.found) << c.start << " " << c.prefix;
  EXPECT_EQ(FindLineByPrefix({}, 0, "0801"), -1);
}

// "=Select=>" runs its two steps, the line and then the row.
void SelectUnit(OutputLists& lists, const std::string& line, const ListRow& row) {
  ASSERT_TRUE(AddComposedLine(lists, line));
  AddOutputRowAtTop(lists, row);
}

TEST(Compose, AddsAtTheTopOfBothListsAndDropsThePlaceholder) {
  OutputLists lists{{kPlaceholder}, {}, -1, -1};
  SelectUnit(lists, "0000 0000 0000 0000 0000",
             ComposedRow("", -1, -1, "000, 000", "0000 0000 0000 0000 0000"));
  // Nothing chosen: empty text, no unit picture, the field's start text.
  EXPECT_EQ(lists.rows, (std::vector<ListRow>{{"", "000, 000", kNoPicture}}));

  lists.selectedRow = 0;
  lists.selectedLine = 0;
  SelectUnit(lists, "0001 A000 4001 0005 0000",
             ComposedRow("Gun", 3, 2, "10, 20", "0001 A000 4001 0005 0000"));
  EXPECT_EQ(lists.rows[0], (ListRow{"Gun", "10, 20", 38}));
  EXPECT_EQ(lists.lines,
            (std::vector<std::string>{"0001 A000 4001 0005 0000", "0000 0000 0000 0000 0000"}));
  // The new entries are not selected; the old selection moved down with its entries.
  EXPECT_EQ(lists.selectedRow, 1);
  EXPECT_EQ(lists.selectedLine, 1);
}

// The composed row's picture is the lists' arithmetic for a line whose codes are in the tables,
// and none for any other line, whatever the lists show.
TEST(Compose, TheRowOfALineWithoutAUnitCodeShowsNoPicture) {
  struct Case {
    int kindRow;
    int armyRow;
    std::string_view line;
    int picture;
  };
  constexpr Case kCases[] = {
      {3, 2, "0001 0000 0000 0000 0000", 38},
      {16, -1, "1001 0000 0000 0000 0000", 0},  // a Crane before a colour: the placeholder
      {3, 0, "0001 0000 0000 0000 0400", 4},    // a Neutral Gun loaded back, Blue still shown
      {-1, 2, "0000 0000 0000 0000 0000", kNoPicture},   // only Red chosen (the arithmetic: 34)
      {-1, 3, "0000 0000 0000 0000 0300", kNoPicture},   // (51, a Yellow Crane)
      {16, -1, "1001 0000 0000 0000 0500", kNoPicture},  // an army code loaded back from no table
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ComposedRow("x", c.kindRow, c.armyRow, "1, 1", c.line).image, c.picture);
  }
}

TEST(Compose, TheTwentySeventhLineIsRefused) {
  OutputLists lists;
  for (int n = 0; n < 26; ++n) ASSERT_NO_FATAL_FAILURE(SelectUnit(lists, "L", Row("Gun", 4)));
  lists.selectedLine = 3;
  EXPECT_FALSE(AddComposedLine(lists, "M"));
  EXPECT_EQ(lists.lines, Lines(26, "L"));
  EXPECT_EQ(lists.selectedLine, 3);
}

// The row alone: a placeholder that is not row 0, or not spelt exactly, is an ordinary row.
TEST(Compose, OnlyAnExactPlaceholderAtTheTopGoes) {
  struct Case {
    std::vector<ListRow> before;
    std::size_t after;
  };
  const Case kCases[] = {
      {{}, 1},
      {{kPlaceholder}, 1},
      {{{"EMPTY", "00 00", 0}}, 2},
      {{Row("Gun", 4), kPlaceholder}, 3},
  };
  for (const auto& c : kCases) {
    OutputLists lists{c.before, {}, -1, -1};
    AddOutputRowAtTop(lists, Row("Jeep", 8));
    ASSERT_EQ(lists.rows.size(), c.after) << c.before.size();
    EXPECT_EQ(lists.rows[0], Row("Jeep", 8));
  }
}

TEST(LoadedUnits, CopyOfALightTank) {
  const auto u = Unit("0701", "A000", "0001", "0003", "0100");
  OutputLists lists;
  PerformLoadedMenu(lists, {{"Light Tank", "10, 16", true}}, std::vector<LoadedUnit>{u},
                    kCmdMoveUnit);
  EXPECT_EQ(lists.lines, (std::vector<std::string>{"0701 A000 0001 0003 0100"}));
  EXPECT_EQ(lists.rows, (std::vector<ListRow>{{"Light Tank", "10, 16", 10}}));
  EXPECT_EQ(RowOfLoadedUnit(u, "10, 16"), (ListRow{"Light Tank", "10, 16", 10}));
  // Neutral and Red cranes: beyond the pictures, and the last Red picture.
  EXPECT_EQ(RowOfLoadedUnit(Unit("0001", "1000", "1000", "0000", "0400"), "1, 1").image, 72);
  EXPECT_EQ(RowOfLoadedUnit(Unit("1001", "1000", "1000", "0000", "0000"), "1, 1").image, 51);
}

// Three loaded units and the loaded-units list that shows them, and their lines.
const std::string kGatlingLine = "0A01 A000 1000 0003 0100";
const std::string kGunLine = "0001 2000 3000 0000 0000";
const std::string kHowitzerLine = "0E01 5000 A001 0001 0300";
struct LoadedFixture {
  std::vector<LoadedUnit> units{Unit("0A01", "A000", "1000", "0003", "0100"),
                                Unit("0001", "2000", "3000", "0000", "0000"),
                                Unit("0E01", "5000", "A001", "0001", "0300")};
  std::vector<LoadedListRow> rows{
      {"Gatling", "10, 1", false}, {"Gun", "2, 3", false}, {"Howitzer", "5, 26", false}};
};

TEST(LoadedMenu, GrayingTable) {
  struct Case {
    std::vector<LoadedListRow> rows;
    std::array<bool, 2> enabled;
  };
  const Case cases[] = {
      {{{"Empty", "00 00", false}}, {false, false}},
      {{{"Empty", "00 00", true}}, {false, false}},
      {{}, {false, true}},
      {{{"Gun", "1, 1", false}, {"Jeep", "2, 2", false}}, {false, true}},
      {{{"Gun", "1, 1", false}, {"Jeep", "2, 2", true}}, {true, true}},
      // Case matters: only "Empty" is the placeholder.
      {{{"EMPTY", "1, 1", true}}, {true, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadedMenuEnabled(c.rows), c.enabled) << c.rows.size();
}

TEST(LoadedMenu, ClosingWithoutAPickOnlyDropsTheOutputPlaceholder) {
  OutputLists lists{{kPlaceholder}, {}, -1, -1};
  const std::vector<LoadedListRow> loaded{{"Empty", "00 00", false}};
  const auto outcome = PerformLoadedMenu(lists, loaded, {}, std::nullopt);
  EXPECT_TRUE(lists.rows.empty());
  EXPECT_TRUE(lists.lines.empty());
  EXPECT_EQ(outcome.copied, 0);
  // Grayed picks change nothing beyond that either.
  lists.rows = {kPlaceholder};
  PerformLoadedMenu(lists, loaded, {}, kCmdMoveAll);
  EXPECT_TRUE(lists.rows.empty());
}

TEST(LoadedMenu, MoveUnitCopiesTheLastSelectedRow) {
  LoadedFixture f;
  f.rows[0].selected = true;
  f.rows[2].selected = true;
  OutputLists lists{{Row("Jeep", 8)}, {"0B01 1000 1000 0000 0100"}, -1, -1};
  const auto outcome = PerformLoadedMenu(lists, f.rows, f.units, kCmdMoveUnit);
  EXPECT_EQ(outcome.copied, 1);
  EXPECT_FALSE(outcome.limitReached);
  EXPECT_EQ(lists.rows.back(), (ListRow{"Howitzer", "5, 26", 58}));
  EXPECT_EQ(lists.lines,
            (std::vector<std::string>{"0B01 1000 1000 0000 0100", "0E01 5000 A001 0001 0300"}));
}

TEST(LoadedMenu, MoveAllAppendsInListOrderAndAgain) {
  LoadedFixture f;
  OutputLists lists{{Row("Jeep", 8), Row("Jeep", 8)}, Lines(2), 1, 0};
  PerformLoadedMenu(lists, f.rows, f.units, kCmdMoveAll);
  ASSERT_EQ(lists.rows.size(), 5u);
  ASSERT_EQ(lists.lines.size(), 5u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(lists.rows[2 + k].text, f.rows[k].text);
    EXPECT_EQ(lists.rows[2 + k].xy, f.rows[k].xy);
  }
  EXPECT_EQ(lists.lines[2], kGatlingLine);
  EXPECT_EQ(lists.lines[3], kGunLine);
  EXPECT_EQ(lists.lines[4], kHowitzerLine);
  // Entries already there keep their places and their selections.
  EXPECT_EQ(lists.selectedRow, 1);
  EXPECT_EQ(lists.selectedLine, 0);
  PerformLoadedMenu(lists, f.rows, f.units, kCmdMoveAll);
  EXPECT_EQ(lists.lines.size(), 8u);
  EXPECT_EQ(lists.lines[7], kHowitzerLine);
}

TEST(LoadedMenu, CopiesStopAtTwentySixLines) {
  struct Case {
    int linesBefore;
    int command;
    int copied;
    bool limit;
  };
  constexpr Case cases[] = {
      {23, kCmdMoveAll, 3, false},  {24, kCmdMoveAll, 2, true},  {26, kCmdMoveAll, 0, true},
      {25, kCmdMoveUnit, 1, false}, {26, kCmdMoveUnit, 0, true},
  };
  for (const auto& c : cases) {
    LoadedFixture f;
    f.rows[1].selected = true;
    OutputLists lists;
    lists.lines = Lines(c.linesBefore);
    lists.rows.assign(static_cast<std::size_t>(c.linesBefore), Row("Gun", 4));
    const auto outcome = PerformLoadedMenu(lists, f.rows, f.units, c.command);
    EXPECT_EQ(outcome.copied, c.copied) << c.linesBefore << " " << c.command;
    EXPECT_EQ(outcome.limitReached, c.limit) << c.linesBefore << " " << c.command;
    EXPECT_EQ(lists.lines.size(), static_cast<std::size_t>(c.linesBefore + c.copied));
    EXPECT_EQ(lists.rows.size(), lists.lines.size());
  }
}

TEST(LoadedMenu, NoLoadedRowsMoveAllAddsNothing) {
  OutputLists lists{{Row("Gun", 4)}, Lines(1), -1, -1};
  const auto outcome = PerformLoadedMenu(lists, {}, {}, kCmdMoveAll);
  EXPECT_EQ(outcome.copied, 0);
  EXPECT_FALSE(outcome.limitReached);
  EXPECT_EQ(lists.rows.size(), 1u);
}

TEST(OutputMenu, GrayingTable) {
  struct Case {
    std::vector<ListRow> rows;
    int selected;
    std::array<bool, 4> enabled;  // Delete All, Delete Unit, UP, DOWN
  };
  const Case cases[] = {
      {{kPlaceholder}, -1, {false, false, false, false}},
      {{kPlaceholder}, 0, {false, false, false, false}},
      {{}, -1, {true, false, false, false}},
      {{Row("Gun", 4)}, 0, {true, true, false, false}},
      {{Row("Gun", 4)}, -1, {true, false, false, false}},
      {{Row("Gun", 4), Row("Jeep", 8), Row("Crane", 17)}, 0, {true, true, false, true}},
      {{Row("Gun", 4), Row("Jeep", 8), Row("Crane", 17)}, 1, {true, true, true, true}},
      {{Row("Gun", 4), Row("Jeep", 8), Row("Crane", 17)}, 2, {true, true, true, false}},
      {{Row("Gun", 4), Row("Jeep", 8), Row("Crane", 17)}, -1, {true, false, false, false}},
  };
  for (const auto& c : cases) {
    OutputLists lists{c.rows, Lines(static_cast<int>(c.rows.size())), c.selected, -1};
    EXPECT_EQ(OutputMenuEnabled(lists), c.enabled) << c.rows.size() << " " << c.selected;
  }
}

// Four composed units whose rows and lines agree.
OutputLists FourUnits() {
  return {{Row("Gun", 4, "1, 1"), Row("Jeep", 25, "2, 2"), Row("Crane", 51, "3, 3"),
           Row("Howitzer", 58, "4, 4")},
          {"0001 1000 1000 0000 0100", "0B01 2000 2000 0000 0200", "1001 3000 3000 0000 0000",
           "0E01 4000 4000 0000 0300"},
          2,
          2};
}

TEST(OutputMenu, DeleteAllEmptiesBothListsForGood) {
  auto lists = FourUnits();
  PerformOutputMenu(lists, kCmdDeleteAll);
  EXPECT_TRUE(lists.rows.empty());
  EXPECT_TRUE(lists.lines.empty());
  EXPECT_EQ(OutputMenuEnabled(lists), (std::array<bool, 4>{true, false, false, false}));
}

TEST(OutputMenu, DeleteUnitRemovesRowAndLineAtTheSameIndex) {
  auto lists = FourUnits();
  const auto before = lists;
  PerformOutputMenu(lists, kCmdDeleteUnit);
  EXPECT_EQ(lists.rows, (std::vector<ListRow>{before.rows[0], before.rows[1], before.rows[3]}));
  EXPECT_EQ(lists.lines,
            (std::vector<std::string>{before.lines[0], before.lines[1], before.lines[3]}));
  EXPECT_EQ(lists.selectedRow, -1);
}

TEST(OutputMenu, ClosingWithoutAPickOrAGrayedPickChangesNothing) {
  auto lists = FourUnits();
  lists.selectedRow = 0;
  const auto before = lists;
  PerformOutputMenu(lists, std::nullopt);
  PerformOutputMenu(lists, kCmdMoveUp);
  PerformOutputMenu(lists, 9999);
  EXPECT_EQ(lists.rows, before.rows);
  EXPECT_EQ(lists.lines, before.lines);
  EXPECT_EQ(lists.selectedRow, 0);
}

TEST(OutputMenu, MoveUpExchangesRowsAndLinesAndReselectsTheLine) {
  auto lists = FourUnits();
  // The moved row's picture is rebuilt from its line; the row it passes keeps its own.
  lists.rows[2].image = 99;
  lists.rows[1].image = 98;
  PerformOutputMenu(lists, kCmdMoveUp);
  EXPECT_EQ(lists.rows[1], (ListRow{"Crane", "3, 3", 51}));
  EXPECT_EQ(lists.rows[2], (ListRow{"Jeep", "2, 2", 98}));
  EXPECT_EQ(lists.lines[1], "1001 3000 3000 0000 0000");
  EXPECT_EQ(lists.lines[2], "0B01 2000 2000 0000 0200");
  EXPECT_EQ(lists.rows[0].text, "Gun");
  EXPECT_EQ(lists.rows[3].text, "Howitzer");
  EXPECT_EQ(lists.selectedRow, -1);
  EXPECT_EQ(lists.selectedLine, 1);
}

TEST(OutputMenu, MoveDownRebuildsBothRowsFromTheirLines) {
  auto lists = FourUnits();
  lists.selectedRow = 1;
  lists.rows[1].image = 98;
  lists.rows[2].image = 99;
  PerformOutputMenu(lists, kCmdMoveDown);
  EXPECT_EQ(lists.rows[1], (ListRow{"Crane", "3, 3", 51}));
  EXPECT_EQ(lists.rows[2], (ListRow{"Jeep", "2, 2", 25}));
  EXPECT_EQ(lists.lines[2], "0B01 2000 2000 0000 0200");
  EXPECT_EQ(lists.selectedRow, -1);
  EXPECT_EQ(lists.selectedLine, 2);
}

TEST(OutputMenu, AnEqualLineBelowWinsTheReselection) {
  OutputLists lists{{Row("Gun", 4), Row("Jeep", 8), Row("Gun", 4), Row("Jeep", 8)},
                    {"0001 1000 1000 0000 0100", "0B01 2000 2000 0000 0100",
                     "0001 3000 3000 0000 0100", "0B01 2000 2000 0000 0100"},
                    1,
                    1};
  PerformOutputMenu(lists, kCmdMoveDown);
  EXPECT_EQ(lists.lines[2], "0B01 2000 2000 0000 0100");
  EXPECT_EQ(lists.selectedLine, 3);
  // Moving up from the last place: the search below wraps to the top and finds line 0 first.
  OutputLists equal{{Row("Gun", 4), Row("Jeep", 8), Row("Gun", 4)}, Lines(3), 2, -1};
  PerformOutputMenu(equal, kCmdMoveUp);
  EXPECT_EQ(equal.selectedLine, 2);
}

// The snapshot keeps the positions as the lookups give them (no match: -10), and its picture is
// none for a code that is not in its table.
TEST(OutputMenu, SnapshotOfAnUnknownCodeHasNoPicture) {
  struct Case {
    std::string line;
    int unit;
    int army;
    int image;
  };
  const Case kCases[] = {
      {"7777 1000 1000 0000 9999", -9, -10, kNoPicture},
      {"0000 0000 0000 0000 0000", -9, 2, kNoPicture},  // the arithmetic gave 25, a Green Jeep
      {"0B01 1000 1000 0000 0500", 8, -10, kNoPicture},
      {"0B01 1000 1000 0000 0200", 8, 1, 25},
      {"0B01 1000 1000 0000 0400", 8, 4, 76},  // Neutral: beyond the pictures
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    const OutputLists lists{{Row("?", 0)}, {c.line}, 0, -1};
    const OutputRow s = SnapshotRow(lists, 0);
    EXPECT_EQ(s.m_nUnit, c.unit);
    EXPECT_EQ(s.m_nArmy, c.army);
    EXPECT_EQ(s.m_nImage, c.image);
  }
}

// Lines and the picture of a row rebuilt from them: their codes' picture when both codes are
// in the tables, none otherwise.
struct LinePicture {
  std::string_view line;
  int picture;
};
constexpr LinePicture kLinePictures[] = {
    {"0001 1000 1000 0000 0100", 4},           // Blue Gun
    {"0B01 1000 1000 0000 0200", 25},          // Green Jeep
    {"1001 1000 1000 0000 0300", 68},          // Yellow Crane, the last picture
    {"0001 1000 1000 0000 0400", 72},          // Neutral Gun: beyond the pictures
    {"0000 0000 0000 0000 0000", kNoPicture},  // the default line (the arithmetic: 25)
    {"0000 1000 1000 0000 0300", kNoPicture},  // (42, a Red Jeep)
    {"7777 1000 1000 0000 0200", kNoPicture},  // (8, a Blue Jeep)
    {"0a01 1000 1000 0000 0100", kNoPicture},  // lower case is no code
    {"0001 1000 1000 0000 0500", kNoPicture}, {"0001 1000 1000 0000 9999", kNoPicture},
};

TEST(OutputMenu, AMovedRowTakesThePictureOfItsLinesCodes) {
  const std::string other = "0E01 4000 4000 0000 0100";
  for (const auto& c : kLinePictures) {
    SCOPED_TRACE(c.line);
    OutputLists down{{Row("a", 99), Row("b", 98)}, {std::string(c.line), other}, 0, -1};
    PerformOutputMenu(down, kCmdMoveDown);
    ASSERT_EQ(down.rows.size(), 2u);
    EXPECT_EQ(down.rows[1], Row("a", c.picture));
    EXPECT_EQ(down.rows[0], Row("b", 7));

    OutputLists up{{Row("b", 98), Row("a", 99)}, {other, std::string(c.line)}, 1, -1};
    PerformOutputMenu(up, kCmdMoveUp);
    ASSERT_EQ(up.rows.size(), 2u);
    EXPECT_EQ(up.rows[0], Row("a", c.picture));
  }
}

TEST(OutputMenu, DeleteAllOutputThenMoveUnitPairsByIndexAlone) {
  LoadedFixture f;
  f.rows[0].selected = true;
  OutputLists lists{{Row("Gun", 4), Row("Gun", 4), Row("Gun", 4)}, Lines(3), 1, 2};
  DeleteAllOutputRows(lists);
  EXPECT_TRUE(lists.rows.empty());
  EXPECT_EQ(lists.lines.size(), 3u);
  EXPECT_EQ(lists.selectedLine, 2);
  PerformLoadedMenu(lists, f.rows, f.units, kCmdMoveUnit);
  ASSERT_EQ(lists.rows.size(), 1u);
  EXPECT_EQ(lists.rows[0].text, "Gatling");
  EXPECT_EQ(lists.lines[3], kGatlingLine);
  lists.selectedRow = 0;
  PerformOutputMenu(lists, kCmdDeleteUnit);
  EXPECT_TRUE(lists.rows.empty());
  EXPECT_EQ(lists.lines, (std::vector<std::string>{Lines(2)[0], Lines(2)[1], kGatlingLine}));
}

TEST(LoadBack, TableOfClickedRows) {
  const std::vector<ListRow> rows{
      Row("GunMissile", 5),  Row("Gun", 38),      Row("Light Tank", 10), Row("Crane", 0),
      Row("LT-Howitzer", 7), Row("", kNoPicture), Row("Howitzer", 58),   Row("LT-Gun", 4)};
  const std::vector<std::string> lines{
      "0801 1000 1000 0000 0100",  // GunMissile, Blue
      "0001 A000 4001 001A 0000",  // Gun, Red, target byte 1A
      "0701 A000 0001 0003 0100",  // Light Tank, Blue
      "1001 2000 2000 0000 0400",  // Crane, Neutral
      "0E01 5000 A001 0001 0300",  // a tower's Howitzer, Yellow
      "0000 0000 0000 0000 0000",  // "=Select=>" with nothing chosen: no unit code, Red
      "0E01 3000 3000 0002 0500",  // Howitzer, an army code in no table
      "7777 1000 1000 0000 0100",  // a unit code in no table, Blue
  };
  struct Case {
    int row;
    int line;
    int kind;  // -1: no row selected
    int army;  // -1: no row selected, unless keepArmy
    bool keepArmy;
    std::string_view target;
    std::string_view xy;
    int image;
  };
  constexpr Case cases[] = {
      {0, 0, 4, 0, false, "0", "1, 1", 5},
      {1, 1, 3, 2, false, "26", "10, 20", 38},  // Gun, not GunMissile
      {2, 2, 9, 0, false, "3", "10, 16", 10},
      {3, 3, 16, -1, true, "0", "2, 2", 0},   // Neutral: the army list keeps its row; kind - 16
      {4, 4, 6, 3, false, "1", "5, 26", 58},  // no unit kind: the row's own line
      {5, 5, -1, 2, false, "0", "0, 0", kNoPicture},
      {6, 6, 6, -1, false, "2", "3, 3", kNoPicture},
      {7, 7, -1, 0, false, "0", "1, 1", kNoPicture},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const OutputLists lists{rows, lines, c.row, -1};
    const auto load = LoadOutputRow(lists);
    ASSERT_TRUE(load);
    EXPECT_EQ(load->line, c.line);
    EXPECT_EQ(load->unitData, lines[static_cast<std::size_t>(c.line)]);
    EXPECT_EQ(load->unitKindRow, c.kind);
    EXPECT_EQ(load->armyRow, c.army);
    EXPECT_EQ(load->keepArmySelection, c.keepArmy);
    EXPECT_EQ(load->target, c.target);
    EXPECT_EQ(load->xy, c.xy);
    EXPECT_EQ(load->previewImage, c.image);
    EXPECT_EQ(load->previewText, rows[static_cast<std::size_t>(c.row)].text);
  }
}

TEST(LoadBack, SearchesFromTheRowThenFromTheTop) {
  // After "DeleteAll Output" the rows no longer stand beside their lines.
  const OutputLists lists{
      {Row("Gun", 4), Row("Jeep", 8)},
      {"0B01 1000 1000 0000 0100", "0001 1000 1000 0000 0100", "0B01 3000 3000 0000 0200"},
      1,
      -1};
  EXPECT_EQ(LoadOutputRow(lists)->line, 2);
  OutputLists top = lists;
  top.lines = {"0B01 1000 1000 0000 0100", "0001 1000 1000 0000 0100"};
  EXPECT_EQ(LoadOutputRow(top)->line, 0);
}

TEST(LoadBack, NothingForNoSelectionThePlaceholderOrAMissingLine) {
  EXPECT_FALSE(LoadOutputRow({{kPlaceholder}, {}, 0, -1}));
  EXPECT_FALSE(LoadOutputRow({{Row("Gun", 4)}, Lines(1), -1, -1}));
  EXPECT_FALSE(LoadOutputRow({{Row("Gun", 4), Row("LT-Gun", 4)}, Lines(1, "0B01"), 1, -1}));
}

}  // namespace
}  // namespace vrax
