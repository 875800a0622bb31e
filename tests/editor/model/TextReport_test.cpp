// The text report: its exact bytes, the digit form of a line, and writing it into a file,
// including the causes of the failures.
#include "editor/model/TextReport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "editor/model/ProcessStart.h"
#include "support/FaultyCalls.h"
#include "support/TempFiles.h"

namespace vrax {
namespace {

// The fixed part in front of section 1, for a given title.
std::string Header(std::string_view title) {
  std::string h = "============= ";
  h.append(title).append("  =============\n\r");
  h += "       For Vrax1(DOS, REDUV, REDUV XP), created VraxTools v.001.\n\r";
  h += "       Written by the Vrax_Tools authors; free to share.\n\r";
  h += std::string(67, '=') + "\n\r\n\r";
  h += "\n\n\n";
  return h;
}

TEST(TextReport, NoLinesEndsWithTheThirdHeading) {
  EXPECT_EQ(
      BuildTextReport("r.txt", {}),
      Header("r.txt") + "1. Look in HexWorkshkop\n\n\n\n2. Copy-Paste\n\n\n\n3. FULL Copy-Paste\n");
}

TEST(TextReport, TwoLinesGiveTheThreeSections) {
  const std::vector<std::string> lines{"0E01 5000 A001 0000 0100", "0A01 A000 3001 0000 0000"};
  EXPECT_EQ(BuildTextReport("CPUplr Start Grouping for Level_0.txt", lines),
            Header("CPUplr Start Grouping for Level_0.txt") +
                "1. Look in HexWorkshkop\n"
                "0E01 5000 A001 0000 0100\n0A01 A000 3001 0000 0000\n\n\n\n"
                "2. Copy-Paste\n"
                "0E015000A00100000100\n0A01A000300100000000\n\n\n\n"
                "3. FULL Copy-Paste\n"
                "0E015000A001000001000A01A000300100000000");
}

TEST(TextReport, HeaderBytesAroundTitleAndSeparator) {
  const std::string r = BuildTextReport("x", {});
  const std::string afterTitle = "x  =============\x0A\x0D";
  EXPECT_EQ(r.substr(14, afterTitle.size()), afterTitle);
  const auto sep = r.find(std::string(67, '='));
  ASSERT_NE(sep, std::string::npos);
  EXPECT_EQ(r.substr(sep + 67, 7), "\x0A\x0D\x0A\x0D\x0A\x0A\x0A");
  // Only the four header lines (and the separator's blank line) end with CR, each right
  // after an LF, never in front of one.
  EXPECT_EQ(std::count(r.begin(), r.end(), '\r'), 5);
  std::size_t pairs = 0;
  for (auto at = r.find("\n\r"); at != std::string::npos; at = r.find("\n\r", at + 2)) ++pairs;
  EXPECT_EQ(pairs, 5u);
}

TEST(TextReport, TitleStandsAsGiven) {
  for (const std::string_view title :
       {"100% sure (copy) #2.txt", "%1 %s %n.txt", "a&b;c'd\".txt"}) {
    const std::string r = BuildTextReport(title, {"0001 1000 1000 0000 0100"});
    EXPECT_EQ(r.substr(0, 14 + title.size() + 17),
              "============= " + std::string(title) + "  =============\n\r")
        << title;
  }
}

TEST(TextReport, DigitFormDropsOnlyTheSeparatorPositionsALineHas) {
  struct Case {
    std::string_view line;
    std::string_view digits;
  };
  constexpr Case cases[] = {
      {"", ""},
      {"ABCD", "ABCD"},
      {"ABC", "ABC"},
      {"ABCDE", "ABCD"},
      {"ABCDEFG", "ABCDFG"},
      {"0E01 5000 A001 0000 0100", "0E015000A00100000100"},
      {"0E01 5000 A001 0000 0100 XYZ", "0E015000A00100000100 XYZ"},
      {"0123456789ABCDEFGHIJKLMN", "01235678ABCDFGHIKLMN"},
      {"0123456789ABCDEFGHIJ", "01235678ABCDFGHI"},
  };
  for (const auto& c : cases) EXPECT_EQ(DigitForm(c.line), c.digits) << c.line;
}

TEST(TextReport, ShortAndLongLinesInSectionsTwoAndThree) {
  const std::string r = BuildTextReport("t", {"ABCDEFG", "AB", "0E01 5000 A001 0000 0100 EXTRA"});
  EXPECT_NE(r.find("2. Copy-Paste\nABCDFG\nAB\n0E015000A00100000100 EXTRA\n\n\n\n"),
            std::string::npos);
  EXPECT_TRUE(r.ends_with("3. FULL Copy-Paste\nABCDFGAB0E015000A00100000100 EXTRA"));
}

class ReportFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("report_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir_);
  }
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::filesystem::path dir_;
};

TEST_F(ReportFile, CreatesOrEmptiesAndWritesTheBytes) {
  const auto path = dir_ / "r.txt";
  const std::string bytes = BuildTextReport("r.txt", {"0001 1000 1000 0000 0100"});
  ASSERT_EQ(WriteReportFile(path.string(), bytes), FileCause::None);
  EXPECT_EQ(Read(path), bytes);
  // A longer file is emptied first: nothing of the old text is left behind.
  std::ofstream(path, std::ios::binary) << std::string(5000, 'Z');
  ASSERT_EQ(WriteReportFile(path.string(), "short"), FileCause::None);
  EXPECT_EQ(Read(path), "short");
}

TEST_F(ReportFile, FailuresNameTheirCause) {
  EXPECT_EQ(WriteReportFile((dir_ / "no such folder" / "r.txt").string(), "x"), FileCause::BadPath);
  EXPECT_EQ(WriteReportFile("", "x"), FileCause::BadPath);
  EXPECT_EQ(WriteReportFile(dir_.string(), "x"), FileCause::NotRegularFile);
  const auto fifo = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(WriteReportFile(fifo.string(), "x"), FileCause::NotRegularFile);
  if (::geteuid() != 0) {
    std::filesystem::permissions(
        dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(WriteReportFile((dir_ / "r.txt").string(), "x"), FileCause::AccessDenied);
  }
}

// A reader at the other end of a pipe would see the end of its input if the writer so much as
// opened the pipe and closed it again: the type is checked before anything is opened.
TEST_F(ReportFile, APipeWithAReaderIsNeverOpened) {
  const auto fifo = dir_ / "pipe";
  const test::PipeWithReader pipe(fifo.string());
  EXPECT_EQ(WriteReportFile(fifo.string(), "x"), FileCause::NotRegularFile);
  EXPECT_FALSE(pipe.AWriterCameAndWent());
}

// Success is only reported once the bytes are on the disk: a failing flush is a failure.
TEST_F(ReportFile, AFailingFlushIsReported) {
  test::FaultyCalls faults;
  faults.fsync = {1, INT_MAX, EIO};
  EXPECT_EQ(WriteReportFile((dir_ / "r.txt").string(), "bytes"), FileCause::IoError);
}

// Under a file-size limit the process survives the write and names the cause.
TEST_F(ReportFile, ASizeLimitIsAFailureNotTheEndOfTheProcess) {
  const std::string path = (dir_ / "r.txt").string();
  const std::string bytes =
      BuildTextReport("r.txt", std::vector<std::string>(26, "0001 1000 1000 0000 0100"));
  const int code = test::RunStartedLikeTheTool(
      100, [&] { return static_cast<int>(WriteReportFile(path, bytes)); }, PrepareProcess);
  EXPECT_EQ(code, static_cast<int>(FileCause::TooLarge));
}

TEST_F(ReportFile, AFileHeldByAnotherIsLeftAlone) {
  const auto path = dir_ / "held.txt";
  std::ofstream(path, std::ios::binary) << "theirs";
  FileAccess holder;
  ASSERT_EQ(holder.Open(path.string()), FileCause::None);
  EXPECT_EQ(WriteReportFile(path.string(), "mine"), FileCause::SharingViolation);
  holder.Close();
  EXPECT_EQ(Read(path), "theirs");
}

}  // namespace
}  // namespace vrax
