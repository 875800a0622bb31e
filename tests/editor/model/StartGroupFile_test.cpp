// Tests of loading a start-group file: field texts, the accepted units and their rows, the
// name check, and loading real files with every failure.
#include "editor/model/StartGroupFile.h"

#include <sys/stat.h>

#include <functional>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "codes/Hconvert.h"
#include "support/TempFiles.h"

namespace vrax {
namespace {

using test::Bytes;
using test::PutSlot;
using test::SampleStartGroup;
using test::TempDir;

// The layout constants must add up to the file's places: the unit area ends one byte past slot 25,
// and the save block ends at 2217, which is also the whole layout, so a file needs 2217 bytes to
// hold every field.
TEST(StartGroupLayout, PlacesMatchTheFile) {
  EXPECT_EQ(kUnitSlotOffset + kUnitAreaSize, 2198u);  // slot 25 ends at 2197
  EXPECT_EQ(kSaveOffset + kSaveSize, 2217u);
  EXPECT_EQ(kLayoutSize, 2217u);
}

// HexText clips at the end of the bytes instead of failing. From offset 3 only one byte is left,
// so a length of 2 gives "10", and an offset at or past the end gives an empty text.
TEST(HexText, TwoUpperCaseDigitsAByteAsFarAsTheBytesGo) {
  const Bytes bytes{0x05, 0xFF, 0x0A, 0x10};
  struct Case {
    std::size_t offset, length;
    const char* text;
  };
  const Case cases[] = {{0, 2, "05FF"}, {2, 2, "0A10"}, {3, 2, "10"}, {4, 2, ""}, {9, 2, ""}};
  for (const auto& c : cases) EXPECT_EQ(HexText(bytes, c.offset, c.length), c.text) << c.offset;
}

// Every row of UnitCodeTable is checked against the fifteen accepted codes, so table rows outside
// that set must be refused. The match is exact: lower-case digits or a code a digit short or long
// are refused too.
TEST(IsLoadableUnitCode, TakesTheFifteenKindsOnly) {
  const std::set<std::string> accepted{"0A01", "0201", "0001", "0801", "0501",
                                       "0E01", "0B01", "1201", "0701", "0101",
                                       "0601", "1101", "0401", "0301", "1001"};
  for (const auto& row : UnitCodeTable)
    EXPECT_EQ(IsLoadableUnitCode(row.code), accepted.count(std::string(row.code)) == 1) << row.code;
  for (const char* other : {"1900", "0000", "0a01", "0A0", "", "0A010", "FF03"})
    EXPECT_FALSE(IsLoadableUnitCode(other)) << other;
}

// The name is judged by its shape: CPUPLR at the very start and DAT at the end in any letter case,
// with the three characters between them free, as "CPUPLR01_DAT" and "CPUPLRXYZdAt" show. One
// character more or fewer is refused.
TEST(IsStartGroupFileName, TwelveCharactersFromCpuplrToDat) {
  struct Case {
    const char* name;
    bool accepted;
  };
  const Case cases[] = {
      {"CPUPLR01.DAT", true},   {"cpuplr07.dat", true},
      {"CPUPLR01_DAT", true},   {"CpUpLrXYZdAt", true},
      {"CPUPLRé1.DAT", true},   {"CPUPLR1.DAT", false},
      {"CPUPLR123.DAT", false}, {"OBJECT01.DAT", false},
      {"CPUPLR01.DAX", false},  {"", false},
      {"CPUPLR", false},        {"CPUPLR01.DATA", false},
      {"XCPUPLR1.DAT", false},  {"CPUPLR01.DA", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsStartGroupFileName(c.name), c.accepted) << c.name;
}

// A row of the loaded-units list as it should read.
struct RowCase {
  std::string name;
  int imageIndex;
  std::string position;
};

// One slot layout is written by setup over a fresh sample, with the word and the unit fields
// expected back as text and the list rows built from them.
struct ParseCase {
  const char* what;
  std::function<void(Bytes&)> setup;
  const char* ai;
  std::vector<LoadedUnit> units;
  std::vector<RowCase> rows;
};

TEST(ParseStartGroup, TakesTheWordAndTheKnownUnitsInSlotOrder) {
  const ParseCase cases[] = {
      {"Gatling in slot 0",
       [](Bytes& b) {
         // The position is the little-endian word divided by 16: bytes A0 00 are 0x00A0 = 160,
         // shown as 10, and 10 00 give 16, shown as 1.
         PutSlot(b, 0, {0x0A, 0x01, 0xA0, 0x00, 0x10, 0x00, 0x00, 0x03, 0x01, 0});
       },
       "4628",
       {{"0A01", "A000", "1000", "0003", "0100"}},
       {{"Gatling", 2, "10, 1"}}},
      {"X word 00 08 is 128",
       [](Bytes& b) {
         // Bytes 00 08 read as 0x0800 = 2048, and 2048 / 16 = 128, so the high byte counts too.
         PutSlot(b, 0, {0x0A, 0x01, 0x00, 0x08, 0x10, 0x00, 0, 0, 0x01, 0});
       },
       "4628",
       {{"0A01", "0008", "1000", "0000", "0100"}},
       {{"Gatling", 2, "128, 1"}}},
      {"APC passed over",
       [](Bytes& b) {
         // Code FF01 is not a loadable kind, so slot 0 adds nothing and the Gun in slot 1 becomes
         // unit 0 and row 0.
         PutSlot(b, 0, {0xFF, 0x01, 0x10, 0, 0x10, 0, 0, 0, 0x01, 0});
         PutSlot(b, 1, {0x00, 0x01, 0x20, 0, 0x30, 0, 0, 0x02, 0x02, 0});
       },
       "4628",
       {{"0001", "2000", "3000", "0002", "0200"}},
       {{"Gun", 1 + 3 + 17, "2, 3"}}},
      {"Mobile Missile and unknown code passed over",
       [](Bytes& b) {
         PutSlot(b, 0, {0xFF, 0x02, 0x10, 0, 0x10, 0, 0, 0, 0x01, 0});
         PutSlot(b, 1, {0x13, 0x01, 0x10, 0, 0x10, 0, 0, 0, 0x01, 0});
       },
       "4628",
       {},
       {}},
      {"three kinds in file order",
       [](Bytes& b) {
         // Slots 2, 5 and 25 come out in slot order with nothing for the empty slots between. 50
         // 01 is 0x0150 = 336, shown as 21, and F0 07 is 0x07F0 = 2032, shown as 127.
         PutSlot(b, 2, {0x12, 0x01, 0x50, 0x01, 0x60, 0x02, 0, 0x04, 0x03, 0});
         PutSlot(b, 5, {0x05, 0x01, 0x70, 0x00, 0x80, 0x00, 0, 0x05, 0x01, 0});
         PutSlot(b, 25, {0x04, 0x01, 0xF0, 0x07, 0x10, 0x00, 0, 0x06, 0x00, 0});
       },
       "4628",
       {{"1201", "5001", "6002", "0004", "0300"},
        {"0501", "7000", "8000", "0005", "0100"},
        {"0401", "F007", "1000", "0006", "0000"}},
       {{"Lasers(4)", 1 + 8 + 51, "21, 38"},
        {"Heavy Tank", 1 + 5, "7, 8"},
        {"Snipers(3)", 1 + 14 + 34, "127, 1"}}},
      {"Red Crane",
       [](Bytes& b) {
         PutSlot(b, 0, {0x10, 0x01, 0x10, 0, 0x10, 0, 0, 0, 0x00, 0});
       },
       "4628",
       {{"1001", "1000", "1000", "0000", "0000"}},
       {{"Crane", 51, "1, 1"}}},
      {"Neutral Gun has an index without picture",
       [](Bytes& b) {
         // The same kind gets another picture under another army: a Gun with army 0200 got 21
         // above, with 0400 it gets 72.
         PutSlot(b, 0, {0x00, 0x01, 0x10, 0, 0x10, 0, 0, 0, 0x04, 0});
       },
       "4628",
       {{"0001", "1000", "1000", "0000", "0400"}},
       {{"Gun", 72, "1, 1"}}},
      {"army outside the table: left out, the next unit is row 0",
       [](Bytes& b) {
         // Army byte 05 is in no table, so the Gatling is dropped from both the units and the
         // rows, and the Jeep in slot 1 is the first entry of each.
         PutSlot(b, 0, {0x0A, 0x01, 0x10, 0, 0x10, 0, 0, 0, 0x05, 0});
         PutSlot(b, 1, {0x0B, 0x01, 0x20, 0, 0x20, 0, 0, 0, 0x01, 0});
       },
       "4628",
       {{"0B01", "2000", "2000", "0000", "0100"}},
       {{"Jeep", 8, "2, 2"}}},
      {"all slots empty", [](Bytes& b) { b[1920] = 0x05, b[1921] = 0x0A; }, "050A", {}, {}},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh sample, so no setup carries into the next case.
    Bytes bytes = SampleStartGroup();
    c.setup(bytes);
    const auto got = ParseStartGroup(bytes);
    EXPECT_EQ(got.ai, c.ai) << c.what;
    ASSERT_EQ(got.units.size(), c.units.size()) << c.what;
    ASSERT_EQ(got.rows.size(), c.rows.size()) << c.what;
    for (std::size_t k = 0; k < c.units.size(); ++k) {
      const auto& u = got.units[k];
      const auto& e = c.units[k];
      EXPECT_EQ(std::tie(u.m_strCode, u.m_strXWord, u.m_strYWord, u.m_strTargetWord, u.m_strArmy),
                std::tie(e.m_strCode, e.m_strXWord, e.m_strYWord, e.m_strTargetWord, e.m_strArmy))
          << c.what << " unit " << k;
      EXPECT_EQ(got.rows[k].text, c.rows[k].name) << c.what << " row " << k;
      EXPECT_EQ(got.rows[k].image, c.rows[k].imageIndex) << c.what << " row " << k;
      EXPECT_EQ(got.rows[k].xy, c.rows[k].position) << c.what << " row " << k;
    }
  }
}

// The word sits at bytes 1920 and 1921, and slot 0's ten bytes end at 1947. A 1921-byte file
// yields only the first byte's digits, and the unit is taken only once all ten slot bytes are
// present at 1948.
TEST(ParseStartGroup, AShortFileGivesWhatItHolds) {
  struct Case {
    std::size_t size;
    const char* ai;
    std::size_t units;
  };
  // Slot 0 holds a Gatling; the file ends at different places inside it.
  const Case cases[] = {
      {0, "", 0},        {1000, "", 0},     {1921, "46", 0},
      {1922, "4628", 0}, {1939, "4628", 0},  // code word cut off
      {1946, "4628", 0}, {1947, "4628", 0},  // army code cut off
      {1948, "4628", 1}, {2217, "4628", 1},
  };
  for (const auto& c : cases) {
    Bytes full = SampleStartGroup();
    PutSlot(full, 0, {0x0A, 0x01, 0x10, 0, 0x10, 0, 0, 0, 0x01, 0});
    full.resize(c.size);
    const auto got = ParseStartGroup(full);
    EXPECT_EQ(got.ai, c.ai) << c.size;
    EXPECT_EQ(got.units.size(), c.units) << c.size;
    EXPECT_EQ(got.rows.size(), c.units) << c.size;
  }
}

// Each test gets its own temporary folder with a path named like a start group.
class LoadStartGroupTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string file = dir.Path("CPUPLR01.DAT");
  // What an earlier load left; a failed load must keep it.
  StartGroupContents Earlier() const { return {"7F46", {{"0001", "", "", "", "0100"}}, {}}; }
};

// A file far longer than the layout still loads. The Howitzer's words 01A0 and 0100 become 416 /
// 16 = 26 and 256 / 16 = 16.
TEST_F(LoadStartGroupTest, ReadsARealFileAndOnlyTheLayoutOfALongOne) {
  Bytes bytes = SampleStartGroup(200000);
  PutSlot(bytes, 3, {0x0E, 0x01, 0xA0, 0x01, 0x00, 0x01, 0x00, 0x05, 0x01, 0x00});
  test::WriteBytes(file, bytes);
  StartGroupContents got;
  ASSERT_EQ(LoadStartGroup(file, got), FileCause::None);
  EXPECT_EQ(got.ai, "4628");
  ASSERT_EQ(got.units.size(), 1u);
  EXPECT_EQ(got.units[0].m_strXWord, "A001");
  EXPECT_EQ(got.rows[0].text, "Howitzer");
  EXPECT_EQ(got.rows[0].xy, "26, 16");
  EXPECT_EQ(test::ReadBytes(file), bytes);  // loading writes nothing
}

// Each case builds its path only when called, so the pipe and the deleted file are made inside the
// loop. A missing file in an existing folder is NotFound, while a missing folder is BadPath.
TEST_F(LoadStartGroupTest, FailuresNameTheCauseAndKeepTheEarlierLoad) {
  test::WriteBytes(file, SampleStartGroup());
  struct Case {
    const char* what;
    std::function<std::string()> path;
    FileCause cause;
  };
  const Case cases[] = {
      {"missing file", [&] { return dir.Path("CPUPLR09.DAT"); }, FileCause::NotFound},
      {"invalid path", [&] { return dir.Path("no/CPUPLR01.DAT"); }, FileCause::BadPath},
      {"folder", [&] { return dir.Folder(); }, FileCause::NotRegularFile},
      {"pipe",  // a pipe without a writer must not make the load wait
       [&] {
         // Nothing writes to this pipe, so opening it for reading would wait for a writer; the
         // load has to judge the type before opening.
         const std::string fifo = dir.Path("CPUPLR02.DAT");
         ::mkfifo(fifo.c_str(), 0666);
         return fifo;
       },
       FileCause::NotRegularFile},
      {"deleted after loading",
       [&] {
         const std::string gone = dir.Path("CPUPLR03.DAT");
         test::WriteBytes(gone, SampleStartGroup());
         StartGroupContents first;
         // The file loads once before it is removed, so the second load must fail even though the
         // same path just worked.
         EXPECT_EQ(LoadStartGroup(gone, first), FileCause::None);
         std::filesystem::remove(gone);
         return gone;
       },
       FileCause::NotFound},
  };
  for (const auto& c : cases) {
    // Starting from Earlier() shows that a failed load leaves the word and the unit list as they
    // were.
    StartGroupContents got = Earlier();
    EXPECT_EQ(LoadStartGroup(c.path(), got), c.cause) << c.what;
    EXPECT_EQ(got.ai, "7F46") << c.what;
    EXPECT_EQ(got.units.size(), 1u) << c.what;
  }
}

// A reader waiting on a pipe named like a start group must not see its input end: the load
// refuses the pipe without opening it.
TEST_F(LoadStartGroupTest, APipeWithAReaderIsRefusedWithoutBeingOpened) {
  const std::string fifo = dir.Path("CPUPLR05.DAT");
  const test::PipeWithReader pipe(fifo);
  StartGroupContents got = Earlier();
  EXPECT_EQ(LoadStartGroup(fifo, got), FileCause::NotRegularFile);
  EXPECT_EQ(got.ai, "7F46");
  EXPECT_FALSE(pipe.AWriterCameAndWent());
}

TEST_F(LoadStartGroupTest, AFileHeldByAnotherProgramIsASharingViolation) {
  test::WriteBytes(file, SampleStartGroup());
  // While another holder keeps the file locked, the load is refused as a sharing violation instead
  // of reading the bytes.
  test::LockHolder other(file);
  ASSERT_TRUE(other.Locked());
  StartGroupContents got = Earlier();
  EXPECT_EQ(LoadStartGroup(file, got), FileCause::SharingViolation);
  EXPECT_EQ(got.ai, "7F46");
}

TEST_F(LoadStartGroupTest, AReadOnlyFileCannotBeLoaded) {
  test::WriteBytes(file, SampleStartGroup());
  // A file that cannot be written is refused with AccessDenied, even though loading writes
  // nothing. Root would pass the permission checks, hence the drop to an unprivileged user or the
  // skip.
  test::MakeReadOnlyForAll(dir.Folder(), file);
  test::AsUnprivilegedUser user;
  if (!user.Active()) GTEST_SKIP() << "running as root and unable to drop to an unprivileged user";
  StartGroupContents got = Earlier();
  EXPECT_EQ(LoadStartGroup(file, got), FileCause::AccessDenied);
  EXPECT_EQ(got.ai, "7F46");
}

}  // namespace
}  // namespace vrax
