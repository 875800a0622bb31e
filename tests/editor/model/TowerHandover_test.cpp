// The tower hand-over: rows and unit lines of the usable towers, the 26-line limit, and the
// change it makes to the Output list and the unit-line list.
#include "editor/model/TowerHandover.h"

#include <gtest/gtest.h>

#include "codes/Hconvert.h"
#include "codes/MessageProg.h"
#include "editor/model/OutputList.h"

namespace vrax {
namespace {

// Builds a tower record from its place, kind, coordinates and army; the two numbers between are
// the same for every record these tests make.
TowerGun Tower(std::string place, std::string kind, std::string coords, std::string army) {
  return {std::move(place), 0, 1, std::move(kind), std::move(coords), std::move(army)};
}

// Each line is kind code, X word, Y word, target 0000 and army. X and Y are multiplied by 16 and
// written low byte first: 10 gives 160 = 0x00A0, "A000", and 20 gives 320 = 0x0140, "4001".
TEST(TowerHandover, UsableTowersBecomeRowsAndLinesInRecordOrder) {
  struct Expected {
    std::string text;
    int picture;
    std::string coords;
    std::string line;
  };
  struct Case {
    std::string_view name;
    TowerGroup towers;
    std::vector<Expected> expected;
  };
  // Each red picture here is the blue one plus 34: Howitzer 7 and 41, GunMissile 5 and 39, Gun 4
  // and 38, Gatling 2 and 36. An empty army still writes its line, ending in a bare space.
  const Case cases[] = {
      {"LT howitzer, blue",
       {{Tower("LT", "Howitzer", "10, 20", "0100"), {}, {}, {}}},
       {{"LT-Howitzer", 7, "10, 20", "0E01 A000 4001 0000 0100"}}},
      {"LT and RB, blue",
       {{Tower("LT", "Howitzer", "10, 20", "0100"), Tower("", "", "10, 23", ""),
         Tower("", "", "16, 20", ""), Tower("RB", "Howitzer", "16, 23", "0100")}},
       {{"LT-Howitzer", 7, "10, 20", "0E01 A000 4001 0000 0100"},
        {"RB-Howitzer", 7, "16, 23", "0E01 0001 7001 0000 0100"}}},
      {"LT howitzer, red",
       {{Tower("LT", "Howitzer", "10, 20", "0000"), {}, {}, {}}},
       {{"LT-Howitzer", 41, "10, 20", "0E01 A000 4001 0000 0000"}}},
      {"every kind in both armies",
       {{Tower("LT", "GunMissile", "1, 1", "0100"), Tower("LB", "Gun", "1, 4", "0000"),
         Tower("RT", "Gatling", "7, 1", "0100"), Tower("RB", "GunMissile", "7, 4", "0000")}},
       {{"LT-GunMissile", 5, "1, 1", "0801 1000 1000 0000 0100"},
        {"LB-Gun", 38, "1, 4", "0001 1000 4000 0000 0000"},
        {"RT-Gatling", 2, "7, 1", "0A01 7000 1000 0000 0100"},
        {"RB-GunMissile", 39, "7, 4", "0801 7000 4000 0000 0000"}}},
      {"X 128 and a leading zero",
       {{Tower("RT", "Gun", "128, 5", "0100"), Tower("LB", "Gatling", "05, 7", "0000"), {}, {}}},
       {{"RT-Gun", 4, "128, 5", "0001 0008 5000 0000 0100"},
        {"LB-Gatling", 36, "05, 7", "0A01 5000 7000 0000 0000"}}},
      {"no kind, no position, wrong case are skipped; one number is enough",
       {{Tower("LT", "", "10, 20", "0100"), Tower("LB", "Gun", "0, 0", "0100"),
         Tower("RT", "gun", "16, 20", "0100"), Tower("RB", "Gun", "0, 23", "0100")}},
       {{"RB-Gun", 4, "0, 23", "0001 0000 7001 0000 0100"}}},
      {"an army code in no table shows no picture; a Neutral one lies beyond the pictures",
       {{Tower("LT", "Howitzer", "10, 20", "0500"),
         Tower("LB", "Gun", "10, 23", ""),
         Tower("RT", "Gatling", "16, 20", "0400"),
         {}}},
       {{"LT-Howitzer", kNoPicture, "10, 20", "0E01 A000 4001 0000 0500"},
        {"LB-Gun", kNoPicture, "10, 23", "0001 A000 7001 0000 "},
        {"RT-Gatling", 70, "16, 20", "0A01 0001 4001 0000 0400"}}},
      {"fresh records", TowerGroup{}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    // With no lines already present every usable record fits, so the limit is never reported in
    // these cases.
    const auto result = HandOverTowers(c.towers, 0);
    EXPECT_FALSE(result.overLimit);
    ASSERT_EQ(result.rows.size(), c.expected.size());
    ASSERT_EQ(result.lines.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(result.rows[i].text, c.expected[i].text);
      EXPECT_EQ(result.rows[i].image, c.expected[i].picture);
      EXPECT_EQ(result.rows[i].xy, c.expected[i].coords);
      EXPECT_EQ(result.lines[i], c.expected[i].line);
    }
  }
}

// The second argument is the number of lines already in the list, and at most 26 may be there
// afterwards. 22 present leave room for all four; 23 leave room for three and report the rest.
TEST(TowerHandover, NeverTakesTheListPast26Lines) {
  const TowerGroup four{{Tower("LT", "Gun", "10, 20", "0100"), Tower("LB", "Gun", "10, 23", "0100"),
                         Tower("RT", "Gun", "16, 20", "0100"),
                         Tower("RB", "Gun", "16, 23", "0100")}};
  struct Case {
    std::size_t present;
    std::size_t added;
    bool overLimit;
  };
  const Case cases[] = {{0, 4, false}, {22, 4, false}, {23, 3, true},
                        {25, 1, true}, {26, 0, true},  {30, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.present);
    const auto result = HandOverTowers(four, c.present);
    EXPECT_EQ(result.lines.size(), c.added);
    EXPECT_EQ(result.rows.size(), c.added);
    EXPECT_EQ(result.overLimit, c.overLimit);
    if (c.added > 0) {
      EXPECT_EQ(result.rows.front().text, "LT-Gun");  // the first ones fit
    }
  }
  // Unusable records do not count against the room.
  const TowerGroup one{{{}, {}, {}, Tower("RB", "Gun", "16, 23", "0100")}};
  // Only the RB record is usable, so 25 present leave room for it and nothing is over.
  const auto result = HandOverTowers(one, 25);
  EXPECT_EQ(result.lines.size(), 1u);
  EXPECT_FALSE(result.overLimit);
}

// This is the row the Output list holds when it is empty. AppendTowers removes it only when it is
// row 0, even if no tower is added.
const ListRow kPlaceholder{"Empty", "00 00", 0};

ListRow Row(std::string name, int image) { return {std::move(name), "1, 1", image}; }

// Fills the line list with n copies of one unit line.
std::vector<std::string> Lines(int n) {
  return std::vector<std::string>(static_cast<std::size_t>(n), "0001 1000 1000 0000 0100");
}

// The hand-over appends after whatever both lists hold and selects each new line by its text, as
// the list box's search from the top finds it.
TEST(TowerHandover, AppendsAtTheEndAndSelectsTheLineByText) {
  const std::string lt = "0E01 A000 4001 0000 0100";
  const std::string rb = "0E01 0001 7001 0000 0100";
  const ListRow ltRow{"LT-Howitzer", "10, 20", 7};
  const ListRow rbRow{"RB-Howitzer", "16, 23", 7};
  const TowerGroup ltAndRb{{Tower("LT", "Howitzer", "10, 20", "0100"),
                            {},
                            {},
                            Tower("RB", "Howitzer", "16, 23", "0100")}};
  const TowerGroup ltOnly{{Tower("LT", "Howitzer", "10, 20", "0100"), {}, {}, {}}};
  const TowerGroup none{{Tower("LT", "", "10, 20", "0100"), {}, {}, {}}};
  struct Case {
    std::string_view name;
    OutputLists before;
    TowerGroup towers;
    OutputLists after;
    int added;
  };
  // selectedLine ends on the last line added, as a top-down text search finds it: rb at index 1 in
  // the first case, but in the third the lower-case copy at index 0 matches lt first. selectedRow
  // is never moved.
  const Case kCases[] = {
      {"the placeholder goes first",
       {{kPlaceholder}, {}, -1, -1},
       ltAndRb,
       {{ltRow, rbRow}, {lt, rb}, -1, 1},
       2},
      {"after real rows; their selection stays",
       {{Row("Gun", 4)}, Lines(1), 0, 0},
       ltAndRb,
       {{Row("Gun", 4), ltRow, rbRow}, {Lines(1)[0], lt, rb}, 0, 2},
       2},
      {"an equal line above is the one selected, letter case ignored",
       {{Row("Gun", 4), Row("x", 1)}, {"0e01 a000 4001 0000 0100", Lines(1)[0]}, -1, 1},
       ltOnly,
       {{Row("Gun", 4), Row("x", 1), ltRow}, {"0e01 a000 4001 0000 0100", Lines(1)[0], lt}, -1, 0},
       1},
      {"the placeholder goes even when no tower is usable",
       {{kPlaceholder}, Lines(1), -1, 0},
       none,
       {{}, Lines(1), -1, 0},
       0},
      {"a placeholder below row 0 is an ordinary row",
       {{Row("Gun", 4), kPlaceholder}, Lines(2), -1, -1},
       ltOnly,
       {{Row("Gun", 4), kPlaceholder, ltRow}, {Lines(2)[0], Lines(2)[1], lt}, -1, 2},
       1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name));
    OutputLists lists = c.before;
    // AppendTowers edits both lists in place and reports how many towers it copied.
    const CopyOutcome outcome = AppendTowers(lists, c.towers);
    EXPECT_EQ(lists.rows, c.after.rows);
    EXPECT_EQ(lists.lines, c.after.lines);
    EXPECT_EQ(lists.selectedRow, c.after.selectedRow);
    EXPECT_EQ(lists.selectedLine, c.after.selectedLine);
    EXPECT_EQ(outcome.copied, c.added);
    EXPECT_FALSE(outcome.limitReached);
  }
}

TEST(TowerHandover, TheTowersThatFitStayAndTheRestIsReported) {
  const TowerGroup two{
      {Tower("LT", "Gun", "10, 20", "0100"), {}, {}, Tower("RB", "Gun", "16, 23", "0100")}};
  struct Case {
    int present;
    int added;
    bool limit;
  };
  constexpr Case kCases[] = {{24, 2, false}, {25, 1, true}, {26, 0, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.present);
    // Row 0 is the placeholder and rows 1 to present are Gun rows, one more row than there are
    // lines. The placeholder is dropped, so 24 present plus 2 added leaves 26 of each.
    OutputLists lists{{kPlaceholder}, Lines(c.present), -1, 4};
    lists.rows.resize(static_cast<std::size_t>(c.present) + 1, Row("Gun", 4));
    const CopyOutcome outcome = AppendTowers(lists, two);
    EXPECT_EQ(outcome.copied, c.added);
    EXPECT_EQ(outcome.limitReached, c.limit);
    EXPECT_EQ(lists.lines.size(), static_cast<std::size_t>(c.present + c.added));
    EXPECT_EQ(lists.rows.size(), lists.lines.size());
    // The first towers are the ones that fit.
    if (c.added > 0) {
      // With the placeholder gone, the first new row sits at index present, the same index as its
      // line.
      EXPECT_EQ(lists.rows[static_cast<std::size_t>(c.present)].text, "LT-Gun");
      EXPECT_EQ(lists.lines[static_cast<std::size_t>(c.present)], "0001 A000 4001 0000 0100");
    }
  }
}

TEST(TowerHandover, LimitBoxHasTheApplicationTitleAndNoIcon) {
  int owner = 0;
  // The unit-limit box passes the owner pointer through unchanged and leaves the caption empty. It
  // shows only an OK button and is not system modal.
  const auto box = FixedMessageBox(FixedMessage::UnitLimit, &owner);
  EXPECT_EQ(box.caption, "");
  EXPECT_EQ(box.text, "Превышено максимальное количество юнитов на карте!");
  EXPECT_EQ(box.icon, BoxIcon::None);
  EXPECT_EQ(box.buttons, BoxButtons::Ok);
  EXPECT_EQ(box.owner, &owner);
  EXPECT_FALSE(box.systemModal);
}

}  // namespace
}  // namespace vrax
