// Gun kinds and gun images, the gun assignment over the checked corners, and the close test.
#include "towers/model/GunAssignment.h"

#include <gtest/gtest.h>

#include "towers/model/GunKindTable.h"

namespace vrax {
namespace {

// Names sit at positions 0 to 3 and pictures at 0 to 7. The later tests put an item's blue picture
// at the item's own position and its red one four further on, so the Gun (item 2) is 355 in blue
// and the Howitzer (item 0) is 360 in red.
TEST(GunKinds, LookupsByListPosition) {
  const std::string_view names[] = {"Howitzer", "GunMissile", "Gun", "Gatling"};
  const int bitmaps[] = {137, 352, 355, 354, 360, 359, 358, 357};
  for (int p = 0; p < 4; ++p) EXPECT_EQ(GunKindName(p), names[p]);
  for (int p = 0; p < 8; ++p) EXPECT_EQ(GunBitmapId(p), bitmaps[p]) << p;
  // Position 4 is already past the names but is still a picture position, so only the name lookup
  // tests it as out of range. Out-of-range input gives an empty name or kNoGunBitmap, not a
  // failure.
  for (int p : {-1, 4, 8, -10}) EXPECT_EQ(GunKindName(p), "") << p;
  for (int p : {-1, 8, -10}) EXPECT_EQ(GunBitmapId(p), kNoGunBitmap) << p;
  for (auto name : names) EXPECT_TRUE(IsGunKind(name));
  // The kind check is an exact match, so a different case, a trailing blank or an empty string is
  // not a gun kind.
  for (std::string_view other : {"", "howitzer", "Gun ", "APC"}) EXPECT_FALSE(IsGunKind(other));
}

TEST(GunKinds, GunListImagesAreTheUnitIconsInReverseKindOrder) {
  const UnitIconIds icons[] = {{237, 272}, {238, 273}, {232, 274}, {234, 276},
                               {252, 292}, {253, 293}, {254, 294}, {256, 296}};
  for (int i = 0; i < kGunImageCount; ++i) {
    EXPECT_EQ(GunIconIds(i).large, icons[i].large) << i;
    EXPECT_EQ(GunIconIds(i).small, icons[i].small) << i;
  }
  // Item 0 (Howitzer) shows image 3 in blue and 7 in red; item 3 (Gatling) 0 and 4.
  EXPECT_EQ(GunListImage(0, true), 3);
  // Item 3 mapping to image 0 is what makes the order reversed: blue takes image 3 minus the item,
  // and red takes image 7 minus the item.
  EXPECT_EQ(GunListImage(3, true), 0);
  EXPECT_EQ(GunListImage(0, false), 7);
  EXPECT_EQ(GunListImage(3, false), 4);
}

// Every test here starts from the same four records and corner texts, both indexed in the order
// LT, LB, RT, RB.
class GunAssignmentTest : public ::testing::Test {
 protected:
  // Records 1 and 2 hold something already, so that keeping them is visible.
  TowerGroup towers{
      {{}, {"LB", 137, 1, "Howitzer", "10, 23", "0100"}, {"RT", 7, 1, "x", "y", "z"}, {}}};
  CornerTexts corners{"10, 20", "10, 23", "16, 20", "16, 23"};
};

TEST_F(GunAssignmentTest, WritesEveryFieldOfTheCheckedCornersAndPaintsThere) {
  // Item 2 in blue with LT and RB checked. Each checked record gets its place name, the picture
  // for that item and army, m_bSet 1, the kind name, the corner text at its own index and the army
  // code passed with the request.
  const auto result = AssignGun(towers, {2, true, {true, false, false, true}, corners, "0100"});
  const TowerGun lt{"LT", 355, 1, "Gun", "10, 20", "0100"};
  const TowerGun rb{"RB", 355, 1, "Gun", "16, 23", "0100"};
  for (auto [index, expected] : {std::pair{0, lt}, std::pair{3, rb}}) {
    const auto& t = result.towers[static_cast<std::size_t>(index)];
    EXPECT_EQ(t.m_strPlace, expected.m_strPlace);
    EXPECT_EQ(t.m_nBitmap, expected.m_nBitmap);
    EXPECT_EQ(t.m_bSet, expected.m_bSet);
    EXPECT_EQ(t.m_strKind, expected.m_strKind);
    EXPECT_EQ(t.m_strCoords, expected.m_strCoords);
    EXPECT_EQ(t.m_strArmy, expected.m_strArmy);
  }
  // Unchecked records keep what the fixture put in them, even the unrelated texts of record 2.
  EXPECT_EQ(result.towers[1].m_strKind, "Howitzer");
  EXPECT_EQ(result.towers[2].m_strCoords, "y");
  // There is one painting per checked corner, in corner index order. Its position is fixed per
  // corner and is not read from the coordinate text: LT paints at 120, 130 while its text says 10,
  // 20.
  ASSERT_EQ(result.paintings.size(), 2u);
  EXPECT_EQ(result.paintings[0].corner, 0u);
  EXPECT_EQ(result.paintings[0].bitmapId, 355);
  EXPECT_EQ(std::pair(result.paintings[0].x, result.paintings[0].y), std::pair(120, 130));
  EXPECT_EQ(result.paintings[1].corner, 3u);
  EXPECT_EQ(std::pair(result.paintings[1].x, result.paintings[1].y), std::pair(216, 180));
}

TEST_F(GunAssignmentTest, RedArmyGivesTheRedPictureAndCode) {
  const auto result = AssignGun(towers, {0, false, {false, true, false, false}, corners, "0000"});
  // Record 1 held the blue Howitzer (137). The red request replaces the picture with 360 and the
  // army code with 0000, and the kind and place name come out the same.
  EXPECT_EQ(result.towers[1].m_nBitmap, 360);
  EXPECT_EQ(result.towers[1].m_strArmy, "0000");
  EXPECT_EQ(result.towers[1].m_strKind, "Howitzer");
  EXPECT_EQ(result.towers[1].m_strPlace, "LB");
  ASSERT_EQ(result.paintings.size(), 1u);
  EXPECT_EQ(std::pair(result.paintings[0].x, result.paintings[0].y), std::pair(120, 180));
}

// Each corner checked alone: its record takes its place text and its picture goes to its own
// position of the fixed plan.
TEST_F(GunAssignmentTest, EachCornerHasItsPlaceAndPicturePosition) {
  struct Case {
    std::size_t corner;
    std::string_view place;
    int x, y;
  };
  const Case cases[] = {
      {kCornerLT, "LT", 120, 130},
      {kCornerLB, "LB", 120, 180},
      {kCornerRT, "RT", 216, 130},
      {kCornerRB, "RB", 216, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.place));
    CornerChecks checked{};
    checked[c.corner] = true;
    const auto result = AssignGun(towers, {3, true, checked, corners, "0100"});
    ASSERT_EQ(result.paintings.size(), 1u);
    EXPECT_EQ(result.paintings[0].corner, c.corner);
    // Only the checked corner changes between cases, so the picture stays 354 and only the
    // position and place name vary.
    EXPECT_EQ(result.paintings[0].bitmapId, 354);  // Gatling, blue
    EXPECT_EQ(std::pair(result.paintings[0].x, result.paintings[0].y), std::pair(c.x, c.y));
    EXPECT_EQ(result.towers[c.corner].m_strPlace, c.place);
  }
}

// An empty check set leaves every record's kind and flag as the fixture had them and asks for no
// painting.
TEST_F(GunAssignmentTest, NoCheckedCornerChangesNothing) {
  const auto result = AssignGun(towers, {1, true, {}, corners, "0100"});
  EXPECT_TRUE(result.paintings.empty());
  for (std::size_t c = 0; c < kCornerCount; ++c) {
    EXPECT_EQ(result.towers[c].m_strKind, towers[c].m_strKind);
    EXPECT_EQ(result.towers[c].m_bSet, towers[c].m_bSet);
  }
}

// Without a marked item the records are written with no kind and a picture that names nothing,
// for either army, and the corner's picture is cleared so that none shows over a gun-less record.
TEST_F(GunAssignmentTest, ClickWithoutMarkedItemWritesNoGun) {
  // Both armies are tried because with no item there is no army picture to choose, so either army
  // must give the same outcome.
  for (bool blue : {true, false}) {
    const auto result =
        AssignGun(towers, {std::nullopt, blue, {false, true, false, false}, corners, "0100"});
    ASSERT_EQ(result.paintings.size(), 1u);
    EXPECT_EQ(result.paintings[0].corner, 1u);
    EXPECT_EQ(result.paintings[0].bitmapId, kNoGunBitmap);
    const auto& t = result.towers[1];
    EXPECT_EQ(t.m_strKind, "");
    EXPECT_EQ(t.m_nBitmap, kNoGunBitmap);
    // The record is still marked set and keeps its place and corner text; only the kind and
    // picture are emptied.
    EXPECT_EQ(t.m_bSet, 1);
    EXPECT_EQ(t.m_strPlace, "LB");
    EXPECT_EQ(t.m_strCoords, "10, 23");
  }
}

// TestClose reports noGuns when no record's kind is one of the exact gun names, and noCoords when
// no record's coordinate text holds a non-zero number. closes holds only when both are false, and
// the gun and the position may sit on different records.
TEST(CloseTest, NeedsSomeGunAndSomePosition) {
  // Builds a group in which only the kind and coordinate text of each record are set.
  auto group = [](std::array<std::pair<std::string, std::string>, 4> kindsAndCoords) {
    TowerGroup g;
    for (std::size_t c = 0; c < 4; ++c) {
      g[c].m_strKind = kindsAndCoords[c].first;
      g[c].m_strCoords = kindsAndCoords[c].second;
    }
    return g;
  };
  struct Case {
    std::string_view name;
    TowerGroup towers;
    bool noGuns, noCoords, closes;
  };
  const Case cases[] = {
      {"fresh records", TowerGroup{}, true, true, false},
      {"corners computed, no gun",
       group({{{"", "10, 20"}, {"", "10, 23"}, {"", "16, 20"}, {"", "16, 23"}}}), true, false,
       false},
      {"gun clicked before the corners", group({{{"Gun", "0, 0"}, {"", ""}, {"", ""}, {"", ""}}}),
       false, true, false},
      {"one gun on LT",
       group({{{"Gun", "10, 20"}, {"", "10, 23"}, {"", "16, 20"}, {"", "16, 23"}}}), false, false,
       true},
      {"gun and position on different records",
       group({{{"", ""}, {"Gatling", "0, 0"}, {"", "16, 20"}, {"", ""}}}), false, false, true},
      {"kind compared with case", group({{{"gun", "1, 1"}, {"", ""}, {"", ""}, {"", ""}}}), true,
       false, false},
      {"one non-zero number is a position",
       group({{{"Howitzer", "0, 5"}, {"", ""}, {"", ""}, {"", ""}}}), false, false, true},
      {"letters read as 0", group({{{"Howitzer", "a, b"}, {"", ""}, {"", ""}, {"", ""}}}), false,
       true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const auto result = TestClose(c.towers);
    EXPECT_EQ(result.noGuns, c.noGuns);
    EXPECT_EQ(result.noCoords, c.noCoords);
    EXPECT_EQ(result.closes, c.closes);
  }
}

}  // namespace
}  // namespace vrax
