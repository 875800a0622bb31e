#include "editor/model/FileAccess.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "codes/MessageProg.h"

namespace vrax {
namespace {

std::string_view CauseTemplate(FileCause cause) {
  switch (cause) {
    case FileCause::None:
      return "";
    case FileCause::NotFound:
      return "%1 was not found.";
    case FileCause::BadPath:
      return "%1 contains an invalid path.";
    case FileCause::AccessDenied:
      return "Access to %1 was denied.";
    case FileCause::SharingViolation:
      return "A sharing violation occurred while accessing %1.";
    case FileCause::NotRegularFile:
      return "%1 is not a regular file (it is a folder, a pipe or a device).";
    case FileCause::DiskFull:
      return "There is no space left on the disk for %1.";
    case FileCause::TooLarge:
      return "%1 is, or would grow, larger than the file-size limit here allows.";
    case FileCause::TooManyOpen:
      return "Too many files are open to open %1.";
    case FileCause::IoError:
      break;
  }
  return "An error occurred while reading or writing %1.";
}

// A missing file in an existing folder is "not found"; a missing folder makes the path bad.
FileCause CauseOfMissing(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string(".")
                             : slash == 0               ? std::string("/")
                                                        : path.substr(0, slash);
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return FileCause::BadPath;
  return FileCause::NotFound;
}

}  // namespace

std::string FileCauseText(FileCause cause, std::string_view path) {
  return InsertIntoText(CauseTemplate(cause), path);
}

FileCause CauseOfErrno(int error) {
  switch (error) {
    case 0:
      return FileCause::None;
    case ENOENT:
      return FileCause::NotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EFAULT:
    case EINVAL:
      return FileCause::BadPath;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileCause::AccessDenied;
    case EWOULDBLOCK:
    case ETXTBSY:
    case EBUSY:
      return FileCause::SharingViolation;
    case EISDIR:
    case ENXIO:
    case ENODEV:
      return FileCause::NotRegularFile;
    case ENOSPC:
    case EDQUOT:
      return FileCause::DiskFull;
    case EFBIG:
    case EOVERFLOW:
      return FileCause::TooLarge;
    case EMFILE:
    case ENFILE:
      return FileCause::TooManyOpen;
    default:
      return FileCause::IoError;
  }
}

FileSystemCalls& SystemCalls() {
  static FileSystemCalls calls{::fstat, ::pwrite, ::fsync, ::ftruncate};
  return calls;
}

FileCause LockRegularFile(int fd, std::uint64_t* length) {
  struct stat st {};
  if (SystemCalls().fstat(fd, &st) != 0) return CauseOfErrno(errno);
  if (!S_ISREG(st.st_mode)) return FileCause::NotRegularFile;
  if (length) *length = static_cast<std::uint64_t>(st.st_size);
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  return locked == 0 ? FileCause::None : CauseOfErrno(errno);  // EWOULDBLOCK: another holder
}

FileAccess::~FileAccess() {
  if (fd_ >= 0) ::close(fd_);
}

FileAccess::FileAccess(FileAccess&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      openedLength_(std::exchange(other.openedLength_, 0)),
      path_(std::move(other.path_)) {}

FileAccess& FileAccess::operator=(FileAccess&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    openedLength_ = std::exchange(other.openedLength_, 0);
    path_ = std::move(other.path_);
  }
  return *this;
}

FileCause FileAccess::Open(const std::string& path) { return OpenWith(path, O_RDWR, false); }

FileCause FileAccess::Create(const std::string& path) {
  // No O_TRUNC: a file that someone else holds must not lose its bytes before the lock says so.
  if (const FileCause cause = OpenWith(path, O_WRONLY | O_CREAT, true); cause != FileCause::None)
    return cause;
  if (const FileCause cause = Truncate(0); cause != FileCause::None) {
    Close();
    return cause;
  }
  return FileCause::None;
}

FileCause FileAccess::OpenWith(const std::string& path, int flags, bool mayCreate) {
  if (fd_ >= 0) Close();
  path_ = path;
  openedLength_ = 0;
  if (path.empty() || path.find('\0') != std::string::npos) return FileCause::BadPath;

  // Look before opening, since the opening itself can do harm: opening a pipe for writing wakes
  // a writer waiting at its other end, and closing it again tells a reader there that its input
  // has ended; opening a device may set it going. What is not a regular file stays unopened.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return FileCause::NotRegularFile;
  } else if (const int error = errno; !(mayCreate && error == ENOENT)) {
    return error == ENOENT ? CauseOfMissing(path) : CauseOfErrno(error);
  }

  // O_NONBLOCK: a pipe put in place between the look and the open cannot make the open wait,
  // and the look at the descriptor below refuses it.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    return error == ENOENT ? CauseOfMissing(path) : CauseOfErrno(error);
  }
  if (const FileCause cause = LockRegularFile(fd, &openedLength_); cause != FileCause::None) {
    openedLength_ = 0;
    ::close(fd);
    return cause;
  }
  fd_ = fd;
  return FileCause::None;
}

FileCause FileAccess::Length(std::uint64_t& length) const {
  length = 0;
  if (fd_ < 0) return FileCause::IoError;
  struct stat st {};
  if (SystemCalls().fstat(fd_, &st) != 0) return CauseOfErrno(errno);
  length = static_cast<std::uint64_t>(st.st_size);
  return FileCause::None;
}

FileCause FileAccess::ReadAt(std::uint64_t offset, std::size_t count,
                             std::vector<std::uint8_t>& bytes) const {
  bytes.assign(count, 0);
  if (fd_ < 0) {
    bytes.clear();
    return FileCause::IoError;
  }
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n =
        ::pread(fd_, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      bytes.clear();
      return CauseOfErrno(error);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return FileCause::None;
}

FileCause FileAccess::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes,
                              std::size_t* written) {
  std::size_t done = 0;
  FileCause cause = fd_ < 0 ? FileCause::IoError : FileCause::None;
  while (cause == FileCause::None && done < bytes.size()) {
    const ssize_t n = SystemCalls().pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                           static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      cause = CauseOfErrno(errno);
    } else if (n == 0) {
      cause = FileCause::IoError;
    } else {
      // A short write goes round once more: that write either takes the rest or fails with the
      // reason (a size limit, a full disk).
      done += static_cast<std::size_t>(n);
    }
  }
  if (written) *written = done;
  return cause;
}

FileCause FileAccess::Truncate(std::uint64_t length) {
  if (fd_ < 0) return FileCause::IoError;
  while (SystemCalls().ftruncate(fd_, static_cast<off_t>(length)) != 0)
    if (errno != EINTR) return CauseOfErrno(errno);
  return FileCause::None;
}

FileCause FileAccess::Sync() {
  if (fd_ < 0) return FileCause::IoError;
  while (SystemCalls().fsync(fd_) != 0)
    if (errno != EINTR) return CauseOfErrno(errno);
  return FileCause::None;
}

FileCause FileAccess::Close() {
  if (fd_ < 0) return FileCause::None;
  const int fd = std::exchange(fd_, -1);
  // After close the descriptor is gone whatever it answers; EINTR is no reason to retry.
  if (::close(fd) != 0 && errno != EINTR) return CauseOfErrno(errno);
  return FileCause::None;
}

}  // namespace vrax
