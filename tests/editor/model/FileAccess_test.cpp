// Tests of the file layer: the causes and their texts, opening (lock, refusals), and reads and
// writes at offsets on real files.
#include "editor/model/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include <gtest/gtest.h>

#include "support/FaultyCalls.h"
#include "support/TempFiles.h"

namespace vrax {
namespace {

using test::Bytes;
using test::TempDir;

TEST(FileCauseText, NamesThePathAsData) {
  struct Case {
    FileCause cause;
    const char* path;
    const char* text;
  };
  const Case cases[] = {
      {FileCause::NotFound, "/a/CPUPLR01.DAT", "/a/CPUPLR01.DAT was not found."},
      {FileCause::AccessDenied, "/a/b.dat", "Access to /a/b.dat was denied."},
      {FileCause::SharingViolation, "x", "A sharing violation occurred while accessing x."},
      {FileCause::BadPath, "", " contains an invalid path."},
      // A size limit stops a file that would grow past it and a file already past it alike.
      {FileCause::TooLarge, "/a/CPUPLR01.DAT",
       "/a/CPUPLR01.DAT is, or would grow, larger than the file-size limit here allows."},
      // A path with format characters is inserted as it is, never read as a format.
      {FileCause::NotFound, "/tmp/%1%s%d%n", "/tmp/%1%s%d%n was not found."},
      {FileCause::AccessDenied, "%", "Access to % was denied."},
  };
  for (const auto& c : cases) EXPECT_EQ(FileCauseText(c.cause, c.path), c.text) << c.path;
}

TEST(FileCauseText, EveryFailureHasItsOwnTextNamingThePath) {
  const FileCause causes[] = {
      FileCause::NotFound,         FileCause::BadPath,        FileCause::AccessDenied,
      FileCause::SharingViolation, FileCause::NotRegularFile, FileCause::DiskFull,
      FileCause::TooLarge,         FileCause::TooManyOpen,    FileCause::IoError};
  std::vector<std::string> seen;
  for (FileCause c : causes) {
    const std::string text = FileCauseText(c, "PATH");
    EXPECT_NE(text.find("PATH"), std::string::npos) << text;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << text;
    seen.push_back(text);
  }
}

TEST(CauseOfErrno, MapsTheSystemErrors) {
  struct Case {
    int error;
    FileCause cause;
  };
  const Case cases[] = {
      {ENOENT, FileCause::NotFound},          {ENOTDIR, FileCause::BadPath},
      {ENAMETOOLONG, FileCause::BadPath},     {ELOOP, FileCause::BadPath},
      {EACCES, FileCause::AccessDenied},      {EPERM, FileCause::AccessDenied},
      {EROFS, FileCause::AccessDenied},       {EWOULDBLOCK, FileCause::SharingViolation},
      {ETXTBSY, FileCause::SharingViolation}, {EISDIR, FileCause::NotRegularFile},
      {ENXIO, FileCause::NotRegularFile},     {ENOSPC, FileCause::DiskFull},
      {EDQUOT, FileCause::DiskFull},          {EFBIG, FileCause::TooLarge},
      {EMFILE, FileCause::TooManyOpen},       {EIO, FileCause::IoError},
  };
  for (const auto& c : cases) EXPECT_EQ(CauseOfErrno(c.error), c.cause) << c.error;
}

class FileAccessTest : public ::testing::Test {
 protected:
  void SetUp() override { test::WriteBytes(file, Bytes{1, 2, 3, 4, 5}); }
  TempDir dir;
  std::string file = dir.Path("CPUPLR01.DAT");
};

TEST_F(FileAccessTest, RefusesWhatItMayNotOpenWithTheRightCause) {
  struct Case {
    const char* what;
    std::function<std::string(const TempDir&)> path;
    FileCause cause;
  };
  const Case cases[] = {
      {"missing file", [](const TempDir& d) { return d.Path("CPUPLR02.DAT"); },
       FileCause::NotFound},
      {"missing folder", [](const TempDir& d) { return d.Path("none/CPUPLR01.DAT"); },
       FileCause::BadPath},
      {"file used as folder", [](const TempDir& d) { return d.Path("CPUPLR01.DAT/x"); },
       FileCause::BadPath},
      {"empty path", [](const TempDir&) { return std::string(); }, FileCause::BadPath},
      {"path with NUL", [](const TempDir&) { return std::string("a\0b", 3); }, FileCause::BadPath},
      {"folder", [](const TempDir& d) { return d.Folder(); }, FileCause::NotRegularFile},
      {"device", [](const TempDir&) { return std::string("/dev/null"); },
       FileCause::NotRegularFile},
      {"pipe",
       [](const TempDir& d) {
         const std::string fifo = d.Path("fifo");
         ::mkfifo(fifo.c_str(), 0666);
         return fifo;
       },
       FileCause::NotRegularFile},
  };
  for (const auto& c : cases) {
    const std::string path = c.path(dir);
    FileAccess f;
    EXPECT_EQ(f.Open(path), c.cause) << c.what;
    EXPECT_FALSE(f.IsOpen()) << c.what;
  }
  // Opening never creates.
  EXPECT_FALSE(std::filesystem::exists(dir.Path("CPUPLR02.DAT")));
}

// Opening a pipe for writing and closing it again ends the input of a reader waiting at its
// other end, and a folder or a device is nothing to open: both ways of opening look at the path
// first and refuse such a path without opening it.
TEST_F(FileAccessTest, WhatIsNoRegularFileIsRefusedWithoutBeingOpened) {
  struct Opening {
    const char* what;
    FileCause (FileAccess::*open)(const std::string&);
  };
  const Opening openings[] = {{"open", &FileAccess::Open}, {"create", &FileAccess::Create}};
  for (const auto& o : openings) {
    const std::string fifo = dir.Path(std::string("CPUPLR01.DAT-") + o.what);
    const test::PipeWithReader pipe(fifo);
    for (const std::string& path : {fifo, dir.Folder(), std::string("/dev/null")}) {
      FileAccess f;
      EXPECT_EQ((f.*o.open)(path), FileCause::NotRegularFile) << o.what << " " << path;
      EXPECT_FALSE(f.IsOpen()) << o.what << " " << path;
    }
    EXPECT_FALSE(pipe.AWriterCameAndWent()) << o.what;
  }
  // The reader does notice a writer that opens the pipe and closes it again.
  const std::string fifo = dir.Path("opened");
  const test::PipeWithReader pipe(fifo);
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ::close(writer);
  EXPECT_TRUE(pipe.AWriterCameAndWent());
}

// The look at the opened file can fail too; that is no reason to call a regular file a folder.
TEST_F(FileAccessTest, AFailingLookAtTheOpenFileNamesItsOwnCause) {
  struct Case {
    int error;
    FileCause cause;
  };
  const Case cases[] = {{EIO, FileCause::IoError}, {EOVERFLOW, FileCause::TooLarge}};
  for (const auto& c : cases) {
    test::FaultyCalls faults;
    faults.fstat = {1, INT_MAX, c.error};
    FileAccess f;
    EXPECT_EQ(f.Open(file), c.cause) << c.error;
    EXPECT_FALSE(f.IsOpen()) << c.error;
  }
}

TEST_F(FileAccessTest, ASecondHolderIsASharingViolation) {
  {
    test::LockHolder other(file);
    ASSERT_TRUE(other.Locked());
    FileAccess f;
    EXPECT_EQ(f.Open(file), FileCause::SharingViolation);
  }
  FileAccess first;
  ASSERT_EQ(first.Open(file), FileCause::None);
  FileAccess second;  // the same program opening it twice is refused as well
  EXPECT_EQ(second.Open(file), FileCause::SharingViolation);
  first.Close();
  EXPECT_EQ(second.Open(file), FileCause::None);
}

TEST_F(FileAccessTest, AReadOnlyFileIsAccessDenied) {
  test::MakeReadOnlyForAll(dir.Folder(), file);
  test::AsUnprivilegedUser user;
  if (!user.Active()) GTEST_SKIP() << "running as root and unable to drop to an unprivileged user";
  FileAccess f;
  EXPECT_EQ(f.Open(file), FileCause::AccessDenied);
}

TEST_F(FileAccessTest, ReadsBoundedAndWritesAtOffsets) {
  FileAccess f;
  ASSERT_EQ(f.Open(file), FileCause::None);
  Bytes got;
  ASSERT_EQ(f.ReadAt(1, 3, got), FileCause::None);
  EXPECT_EQ(got, (Bytes{2, 3, 4}));
  ASSERT_EQ(f.ReadAt(3, 100, got), FileCause::None);  // stops at the end
  EXPECT_EQ(got, (Bytes{4, 5}));
  ASSERT_EQ(f.ReadAt(9, 4, got), FileCause::None);
  EXPECT_TRUE(got.empty());

  std::size_t written = 0;
  const Bytes tail{0xAA, 0xBB};
  ASSERT_EQ(f.WriteAt(8, tail, &written), FileCause::None);  // beyond the end: a zero gap
  EXPECT_EQ(written, 2u);
  std::uint64_t length = 0;
  ASSERT_EQ(f.Length(length), FileCause::None);
  EXPECT_EQ(length, 10u);
  ASSERT_EQ(f.Sync(), FileCause::None);
  ASSERT_EQ(f.Truncate(9), FileCause::None);
  ASSERT_EQ(f.Close(), FileCause::None);
  EXPECT_EQ(test::ReadBytes(file), (Bytes{1, 2, 3, 4, 5, 0, 0, 0, 0xAA}));
}

TEST_F(FileAccessTest, AClosedFileAnswersWithAnErrorInsteadOfTouchingAnything) {
  FileAccess f;
  Bytes got;
  std::uint64_t length = 0;
  EXPECT_EQ(f.ReadAt(0, 1, got), FileCause::IoError);
  EXPECT_EQ(f.WriteAt(0, Bytes{1}), FileCause::IoError);
  EXPECT_EQ(f.Length(length), FileCause::IoError);
  EXPECT_EQ(f.Close(), FileCause::None);
  EXPECT_EQ(test::ReadBytes(file), (Bytes{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace vrax
