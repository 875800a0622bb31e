// Test helpers for real files: a temporary folder, whole-file reads and writes, start-group
// file images, a file lock held by another process, and a pipe with a reader waiting on it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vrax::test {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vrax-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string Path(const std::string& name) const { return (path_ / name).string(); }
  std::string Folder() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

inline Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A start-group file image: every byte differs from its neighbours (so a stray write shows),
// the intelligence word 0x46 0x28, and all 26 slots empty.
inline Bytes SampleStartGroup(std::size_t size = 2217) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7 + 3) & 0xFF);
  const auto put = [&](std::size_t at, std::initializer_list<std::uint8_t> values) {
    for (auto v : values) {
      if (at < size) bytes[at] = v;
      ++at;
    }
  };
  put(1920, {0x46, 0x28});
  for (std::size_t slot = 0; slot < 26; ++slot)
    put(1938 + 10 * slot, {0x19, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  return bytes;
}

inline void PutSlot(Bytes& bytes, std::size_t slot, const std::array<std::uint8_t, 10>& slotBytes) {
  for (std::size_t i = 0; i < 10; ++i) {
    const std::size_t at = 1938 + 10 * slot + i;
    if (at < bytes.size()) bytes[at] = slotBytes[i];
  }
}

// The bytes a save must leave in a file that held before: the word, the slots (the empty
// pattern after the given ones), the fixed group and byte; a short file grows with zeros.
inline Bytes SavedImage(Bytes before, std::array<std::uint8_t, 2> ai,
                        const std::vector<Bytes>& units) {
  if (before.size() < 2217) before.resize(2217, 0);
  before[1920] = ai[0];
  before[1921] = ai[1];
  for (std::size_t i = 0; i < 26; ++i) {
    const Bytes slot = i < units.size() ? units[i] : Bytes{0x19, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::copy(slot.begin(), slot.end(),
              before.begin() + 1938 + 10 * static_cast<std::ptrdiff_t>(i));
  }
  const Bytes fixed{0x0A, 0x06, 0x07, 0x12};
  std::copy(fixed.begin(), fixed.end(), before.begin() + 2207);
  before[2216] = 0x32;
  return before;
}

// Another process that holds an exclusive lock on a file until this object goes.
class LockHolder {
 public:
  explicit LockHolder(const std::string& path) {
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) {
      ADD_FAILURE() << "pipe failed";
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(release[1]);
      const int fd = ::open(path.c_str(), O_RDWR);
      char ok = (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ? 'y' : 'n';
      (void)!::write(ready[1], &ok, 1);
      char any;
      (void)!::read(release[0], &any, 1);  // returns when the parent closes its end
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char ok = 'n';
    (void)!::read(ready[0], &ok, 1);
    ::close(ready[0]);
    locked_ = ok == 'y';
  }
  ~LockHolder() {
    if (release_ >= 0) ::close(release_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  bool Locked() const { return locked_; }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool locked_ = false;
};

// A named pipe made at path, with a reader waiting at its end for input (opened without
// waiting for a writer). A program that so much as opens the pipe for writing and closes it
// again ends that reader's input: from then on the reader sees a hang-up, which is how a test
// sees that a writer came and went.
class PipeWithReader {
 public:
  explicit PipeWithReader(const std::string& path) {
    if (::mkfifo(path.c_str(), 0600) != 0) {
      ADD_FAILURE() << "mkfifo failed: " << path;
      return;
    }
    reader_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (reader_ < 0) ADD_FAILURE() << "the pipe cannot be opened for reading: " << path;
  }
  ~PipeWithReader() {
    if (reader_ >= 0) ::close(reader_);
  }
  PipeWithReader(const PipeWithReader&) = delete;
  PipeWithReader& operator=(const PipeWithReader&) = delete;

  // Looks without waiting.
  bool AWriterCameAndWent() const {
    pollfd p{reader_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLHUP) != 0;
  }

 private:
  int reader_ = -1;
};

// Runs as a user without rights over other people's files while it lives. Permission bits do
// not stop root, so root tests a read-only file as "nobody".
class AsUnprivilegedUser {
 public:
  AsUnprivilegedUser() {
    if (::geteuid() != 0) {
      active_ = true;
      return;
    }
    active_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    switched_ = active_;
  }
  ~AsUnprivilegedUser() {
    if (switched_) {
      (void)!::seteuid(0);
      (void)!::setegid(0);
    }
  }
  AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
  AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;
  // False when root could not give up its rights (then the case cannot be shown).
  bool Active() const { return active_; }

 private:
  bool active_ = false;
  bool switched_ = false;
};

// A read-only file that even the unprivileged user can reach: the folder is opened up for
// reading, the file is made readable by all and writable by nobody.
inline void MakeReadOnlyForAll(const std::string& folder, const std::string& file) {
  ::chmod(folder.c_str(), 0755);
  ::chmod(file.c_str(), 0444);
}

// Runs work in a child process started the way the tool starts: the signal a write past the
// size limit raises at its default action, then the tool's own start-up, then files limited to
// limit bytes. Returns the child's exit code, or -1 (with a failure) when a signal ended it.
inline int RunStartedLikeTheTool(rlim_t limit, const std::function<int()>& work,
                                 const std::function<void()>& startUp) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    startUp();
    const rlimit r{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(100);
    ::_exit(work());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) {
    ADD_FAILURE() << "the process was ended by signal " << WTERMSIG(status);
    return -1;
  }
  return WEXITSTATUS(status);
}

}  // namespace vrax::test
