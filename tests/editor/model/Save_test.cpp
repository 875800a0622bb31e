// Tests of saving into a start-group file: the digits and bytes of the unit lines, whole files
// compared byte by byte after a save, and a save that fails half-way leaving the file as it was.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include "editor/model/ProcessStart.h"
#include "editor/model/StartGroupFile.h"
#include "support/FaultyCalls.h"
#include "support/TempFiles.h"

namespace vrax {
namespace {

using test::Bytes;
using test::SampleStartGroup;
using test::TempDir;

TEST(HexPairsToBytes, EachPairReadInBase16CutToEightBits) {
  struct Case {
    const char* digits;
    Bytes bytes;
  };
  const Case cases[] = {
      {"0E01A001", {0x0E, 0x01, 0xA0, 0x01}},
      {"ff7f", {0xFF, 0x7F}},
      {" A", {0x0A}},   // leading blank skipped
      {"-1", {0xFF}},   // a sign is taken; the low 8 bits of -1
      {"G1", {0x00}},   // no digit reads as 0
      {"1G", {0x01}},   // digits up to the first other character
      {"123", {0x12}},  // an odd last digit has no pair
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(HexPairsToBytes(c.digits), c.bytes) << c.digits;
}

TEST(UnitDigits, FiveGroupsALineAndNoMoreThanTwentySixLines) {
  const std::vector<std::string> two{"0E01 A001 0001 0005 0100", "0A01 1000 2000 0003 0200"};
  EXPECT_EQ(UnitDigits(two),
            "0E01A001000100050100"
            "0A01100020000003"
            "0200");
  const std::vector<std::string> many(30, "0001 1000 1000 0000 0100");
  EXPECT_EQ(UnitDigits(many).size(), 26u * 20u);
  const std::vector<std::string> longLine{"0001 1000 1000 0000 0100EXTRA"};
  EXPECT_EQ(UnitDigits(longLine), "00011000100000000100");  // at most 24 characters a line
}

class SaveTest : public ::testing::Test {
 protected:
  FileCause Save(std::string_view ai, const std::vector<std::string>& lines) {
    FileAccess f;
    const FileCause opened = f.Open(file);
    if (opened != FileCause::None) return opened;
    const SaveResult saved = SaveStartGroup(f, ai, lines);
    EXPECT_EQ(f.Close(), FileCause::None);
    restored = saved.restored;
    return saved.cause;
  }
  TempDir dir;
  std::string file = dir.Path("CPUPLR01.DAT");
  bool restored = true;  // what the last Save said of its undo
};

const Bytes kHowitzer{0x0E, 0x01, 0xA0, 0x01, 0x00, 0x01, 0x00, 0x05, 0x01, 0x00};
const Bytes kGatling{0x0A, 0x01, 0x10, 0x00, 0x20, 0x00, 0x00, 0x03, 0x02, 0x00};
const std::string kHowitzerLine = "0E01 A001 0001 0005 0100";
const std::string kGatlingLine = "0A01 1000 2000 0003 0200";

TEST_F(SaveTest, WritesTheWordTheSlotsAndTheFixedBytesAndNothingElse) {
  struct Case {
    const char* what;
    std::size_t size;  // of the file before the save
    std::vector<std::string> lines;
    std::vector<Bytes> slots;
  };
  const std::vector<std::string> twentySix(26, kGatlingLine);
  std::vector<std::string> twentySeven(26, kGatlingLine);
  twentySeven.push_back(kHowitzerLine);  // has no slot; nothing past 2197 takes its bytes
  const Case cases[] = {
      {"one line", 2217, {kHowitzerLine}, {kHowitzer}},
      {"two lines", 2217, {kHowitzerLine, kGatlingLine}, {kHowitzer, kGatling}},
      {"26 lines", 2217, twentySix, std::vector<Bytes>(26, kGatling)},
      {"27 lines", 2217, twentySeven, std::vector<Bytes>(26, kGatling)},
      {"longer file keeps its tail", 5000, {kHowitzerLine}, {kHowitzer}},
      {"2000 bytes grow to 2217, zero gaps", 2000, {kHowitzerLine}, {kHowitzer}},
      {"100 bytes grow to 2217, zero gaps", 100, {kHowitzerLine}, {kHowitzer}},
      {"empty file", 0, {kGatlingLine}, {kGatling}},
  };
  for (const auto& c : cases) {
    const Bytes before = SampleStartGroup(c.size);
    test::WriteBytes(file, before);
    ASSERT_EQ(Save("5028", c.lines), FileCause::None) << c.what;
    EXPECT_EQ(test::ReadBytes(file), test::SavedImage(before, {0x50, 0x28}, c.slots)) << c.what;
  }
}

TEST_F(SaveTest, EightUnitsOverwrittenByThree) {
  Bytes before = SampleStartGroup();
  for (std::size_t i = 0; i < 8; ++i)
    test::PutSlot(before, i, {0x07, 0x01, 0x10, 0, 0x10, 0, 0, 0, 0x03, 0});
  test::WriteBytes(file, before);
  ASSERT_EQ(Save("3232", {kGatlingLine, kHowitzerLine, kGatlingLine}), FileCause::None);
  EXPECT_EQ(test::ReadBytes(file),
            test::SavedImage(before, {0x32, 0x32}, {kGatling, kHowitzer, kGatling}));
}

TEST_F(SaveTest, TwoSavesInARowLeaveTheSameFile) {
  test::WriteBytes(file, SampleStartGroup());
  ASSERT_EQ(Save("7F46", {kHowitzerLine}), FileCause::None);
  const Bytes first = test::ReadBytes(file);
  ASSERT_EQ(Save("7F46", {kHowitzerLine}), FileCause::None);
  EXPECT_EQ(test::ReadBytes(file), first);
}

TEST_F(SaveTest, WhatASaveWritesLoadsBack) {
  test::WriteBytes(file, SampleStartGroup());
  ASSERT_EQ(Save("6E1E", {kHowitzerLine, kGatlingLine}), FileCause::None);
  StartGroupContents got;
  ASSERT_EQ(LoadStartGroup(file, got), FileCause::None);
  EXPECT_EQ(got.ai, "6E1E");
  ASSERT_EQ(got.units.size(), 2u);
  EXPECT_EQ(got.units[0].m_strXWord, "A001");
  EXPECT_EQ(got.units[1].m_strArmy, "0200");
}

TEST_F(SaveTest, AFileHeldElsewhereIsNotWritten) {
  const Bytes before = SampleStartGroup();
  test::WriteBytes(file, before);
  test::LockHolder other(file);
  ASSERT_TRUE(other.Locked());
  EXPECT_EQ(Save("5028", {kHowitzerLine}), FileCause::SharingViolation);
  EXPECT_EQ(test::ReadBytes(file), before);
}

// Saves in a child process started the way the tool starts, whose files may not grow past
// limit bytes, so the write fails part of the way; returns the cause the save reported.
FileCause SaveUnderSizeLimit(const std::string& path, rlim_t limit) {
  const int code = test::RunStartedLikeTheTool(
      limit,
      [&] {
        FileAccess f;
        if (f.Open(path) != FileCause::None) return 101;
        const std::vector<std::string> lines(26, kHowitzerLine);
        const SaveResult saved = SaveStartGroup(f, "5028", lines);
        return saved.restored ? static_cast<int>(saved.cause) : 102;
      },
      PrepareProcess);
  EXPECT_GE(code, 0);
  EXPECT_LT(code, 100);
  return static_cast<FileCause>(code);
}

TEST_F(SaveTest, AWriteThatFailsHalfWayLeavesTheFileAsItWas) {
  struct Case {
    std::size_t size;
    rlim_t limit;
  };
  // The limit falls inside the saved range (2048: the first write stops short there, the next
  // one is refused), before it, and inside a file that must grow.
  const Case cases[] = {{2217, 2048}, {2217, 2100}, {5000, 2100},
                        {2217, 1000}, {2000, 2100}, {100, 2100}};
  for (const auto& c : cases) {
    const Bytes before = SampleStartGroup(c.size);
    test::WriteBytes(file, before);
    EXPECT_EQ(SaveUnderSizeLimit(file, c.limit), FileCause::TooLarge) << c.size << " " << c.limit;
    EXPECT_EQ(test::ReadBytes(file), before) << c.size << " " << c.limit;
  }
}

// Failures where the disk itself refuses: the flush, the write, and then the undo as well.
TEST_F(SaveTest, AFailedUndoIsReportedAndASuccessfulOneLeavesTheFileAsItWas) {
  using Fault = test::FaultyCalls::Fault;
  struct Case {
    const char* what;
    std::size_t size;
    Fault pwrite, fsync, ftruncate;
    FileCause cause;
    bool restored;
  };
  const Fault none{};
  const Case cases[] = {
      {"the flush fails once: the old bytes go back",
       2217,
       none,
       {1, 1, EIO},
       none,
       FileCause::IoError,
       true},
      {"the flush fails, then the write-back",
       2217,
       {2, INT_MAX, EIO},
       {1, 1, EIO},
       none,
       FileCause::IoError,
       false},
      {"every flush fails: the undo cannot be made sure",
       2217,
       none,
       {1, INT_MAX, EIO},
       none,
       FileCause::IoError,
       false},
      {"the disk fills half-way: the old bytes go back",
       2217,
       {1, 2, ENOSPC, 0, 100},
       none,
       none,
       FileCause::DiskFull,
       true},
      {"a grown file is cut back",
       2000,
       {1, 2, ENOSPC, 0, 100},
       none,
       none,
       FileCause::DiskFull,
       true},
      {"a grown file cannot be cut back",
       2000,
       {1, 2, ENOSPC, 0, 100},
       none,
       {1, INT_MAX, EIO},
       FileCause::DiskFull,
       false},
  };
  for (const auto& c : cases) {
    const Bytes before = SampleStartGroup(c.size);
    test::WriteBytes(file, before);
    {
      test::FaultyCalls faults;
      faults.pwrite = c.pwrite;
      faults.fsync = c.fsync;
      faults.ftruncate = c.ftruncate;
      EXPECT_EQ(Save("5028", {kHowitzerLine}), c.cause) << c.what;
    }
    EXPECT_EQ(restored, c.restored) << c.what;
    if (c.restored) {
      EXPECT_EQ(test::ReadBytes(file), before) << c.what;
    }
  }
}

// The look that the open takes at the file is the only one: what a save needs to know of the
// file's length it learns from the open and from its own read of the old bytes.
TEST_F(SaveTest, AnOpenAndASaveLookAtTheFileOnce) {
  for (const std::size_t size : {std::size_t{2217}, std::size_t{3000}, std::size_t{2000},
                                 std::size_t{100}, std::size_t{0}}) {
    test::WriteBytes(file, SampleStartGroup(size));
    test::FaultyCalls counted;  // fails nothing, counts every call
    ASSERT_EQ(Save("5028", {kHowitzerLine}), FileCause::None) << size;
    EXPECT_EQ(counted.fstat.calls, 1) << size;
  }
}

// A failed save of a file shorter than the save range cuts it back to the very length it had,
// whether the file ends inside the range or before it.
TEST_F(SaveTest, AFailedSaveCutsAShortFileBackToItsLength) {
  struct Case {
    std::size_t size;
  };
  const Case cases[] = {{0}, {1}, {1000}, {1919}, {1920}, {1921}, {2000}, {2216}};
  for (const Case& c : cases) {
    const Bytes before = SampleStartGroup(c.size);
    test::WriteBytes(file, before);
    {
      test::FaultyCalls faults;
      faults.fsync = {1, 1, EIO};
      EXPECT_EQ(Save("5028", {kHowitzerLine}), FileCause::IoError) << c.size;
    }
    EXPECT_TRUE(restored) << c.size;
    EXPECT_EQ(test::ReadBytes(file), before) << c.size;
  }
}

}  // namespace
}  // namespace vrax
