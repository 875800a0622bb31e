// The file layer under loading and saving: an existing regular file held exclusively for
// reading and writing, with every failure turned into a cause that a box can name.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrax {

enum class FileCause {
  None,
  NotFound,          // the file does not exist (its folder does)
  BadPath,           // empty, malformed, or a folder on the way does not exist
  AccessDenied,      // no permission to read and write it, or a read-only file system
  SharingViolation,  // another holder has it open and locked
  NotRegularFile,    // a folder, a pipe, a device: never read
  DiskFull,
  TooLarge,     // the file is, or a write would make it, larger than a file may be here
  TooManyOpen,  // no file handle left
  IoError,
};

// The text of a box naming the cause and the path. The path is inserted as data: a "%" or
// "%1" inside it stays as it is.
std::string FileCauseText(FileCause cause, std::string_view path);

// The cause of an errno value from open, read, write, flock or fsync.
FileCause CauseOfErrno(int error);

// Takes an open descriptor for the tool alone: refuses anything but a regular file, and a file
// that another holder has locked (a sharing violation). The caller closes fd on failure. The
// file's length, seen by the same look, goes to *length when asked for.
FileCause LockRegularFile(int fd, std::uint64_t* length = nullptr);

// The system calls under the file layer that a real disk seldom fails (a look at an open file, a
// write, a flush, a cut). Tests replace single entries to show what a failure there does; the
// program itself never changes them.
struct FileSystemCalls {
  int (*fstat)(int fd, struct stat* st);
  ssize_t (*pwrite)(int fd, const void* bytes, std::size_t count, off_t offset);
  int (*fsync)(int fd);
  int (*ftruncate)(int fd, off_t length);
};
FileSystemCalls& SystemCalls();

// One open file. Move-only; closes (and so unlocks) when it goes.
class FileAccess {
 public:
  FileAccess() = default;
  ~FileAccess();
  FileAccess(FileAccess&& other) noexcept;
  FileAccess& operator=(FileAccess&& other) noexcept;
  FileAccess(const FileAccess&) = delete;
  FileAccess& operator=(const FileAccess&) = delete;

  // Opens an existing file for reading and writing, never creating it, and takes an exclusive
  // lock without waiting: a file that someone else holds is a sharing violation. A folder, a
  // pipe or a device is refused before anything is opened, and a pipe put in its place after
  // that look cannot make the open wait.
  FileCause Open(const std::string& path);
  // The length the file had when Open or Create took it (before Create emptied it): known
  // without asking the system again.
  std::uint64_t OpenedLength() const { return openedLength_; }
  // Opens a file for writing, creating it when it does not exist, with the same lock and the
  // same refusals as Open (a folder, a pipe or a device is refused before anything is opened),
  // and empties it once it is held.
  FileCause Create(const std::string& path);
  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }

  FileCause Length(std::uint64_t& length) const;
  // Up to count bytes from offset; fewer when the file ends first.
  FileCause ReadAt(std::uint64_t offset, std::size_t count, std::vector<std::uint8_t>& bytes) const;
  // Every byte at offset (a file that is shorter grows, with zero bytes in any gap). A write
  // that stops short is a failure unless the rest then goes through; *written receives how many
  // bytes reached the file, also when the write fails part of the way.
  FileCause WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes,
                    std::size_t* written = nullptr);
  FileCause Truncate(std::uint64_t length);
  // Waits until what was written is on the disk.
  FileCause Sync();
  FileCause Close();

 private:
  FileCause OpenWith(const std::string& path, int flags, bool mayCreate);

  int fd_ = -1;
  std::uint64_t openedLength_ = 0;
  std::string path_;
};

}  // namespace vrax
