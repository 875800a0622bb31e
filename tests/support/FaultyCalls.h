// Makes single system calls of the file layer fail, for one test, where a real disk seldom
// does: a flush, a write-back, a cut-back, a look at an open file.
#pragma once

#include <cerrno>
#include <climits>
#include <cstddef>

#include "editor/model/FileAccess.h"

namespace vrax::test {

// While it lives, the calls chosen fail with their error on the calls numbered first..last
// (counted from 1 per kind of call); every other call goes to the system.
class FaultyCalls {
 public:
  struct Fault {
    int first = INT_MAX;
    int last = INT_MAX;
    int error = EIO;
    int calls = 0;  // how many calls of this kind were made
    // pwrite only: the first failing call writes this many bytes and returns their count, as a
    // write that stops short does; the calls after it fail. 0: every one fails at once.
    std::size_t shortBy = 0;
    bool Fails() {
      ++calls;
      return calls >= first && calls <= last;
    }
  };

  FaultyCalls() : saved_(SystemCalls()) {
    Current() = this;
    SystemCalls() = {&Fstat, &Pwrite, &Fsync, &Ftruncate};
  }
  ~FaultyCalls() {
    SystemCalls() = saved_;
    Current() = nullptr;
  }
  FaultyCalls(const FaultyCalls&) = delete;
  FaultyCalls& operator=(const FaultyCalls&) = delete;

  Fault fstat, pwrite, fsync, ftruncate;

 private:
  static FaultyCalls*& Current() {
    static FaultyCalls* current = nullptr;
    return current;
  }
  static int Fail(int error) {
    errno = error;
    return -1;
  }
  static int Fstat(int fd, struct stat* st) {
    FaultyCalls& f = *Current();
    return f.fstat.Fails() ? Fail(f.fstat.error) : f.saved_.fstat(fd, st);
  }
  static ssize_t Pwrite(int fd, const void* bytes, std::size_t count, off_t offset) {
    FaultyCalls& f = *Current();
    if (!f.pwrite.Fails()) return f.saved_.pwrite(fd, bytes, count, offset);
    if (f.pwrite.calls == f.pwrite.first && f.pwrite.shortBy > 0 && f.pwrite.shortBy < count)
      return f.saved_.pwrite(fd, bytes, f.pwrite.shortBy, offset);
    return Fail(f.pwrite.error);
  }
  static int Fsync(int fd) {
    FaultyCalls& f = *Current();
    return f.fsync.Fails() ? Fail(f.fsync.error) : f.saved_.fsync(fd);
  }
  static int Ftruncate(int fd, off_t length) {
    FaultyCalls& f = *Current();
    return f.ftruncate.Fails() ? Fail(f.ftruncate.error) : f.saved_.ftruncate(fd, length);
  }

  FileSystemCalls saved_;
};

}  // namespace vrax::test
