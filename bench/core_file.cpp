// Speed of loading and saving a start-group file beside the system calls that the same work
// needs. Two references each: the bare calls (open, read or write and flush, close), and those
// with what the file's rules add (the look at the path before it is opened, the status call that
// finds a regular file and its length, the exclusive lock; for a save the read of the old bytes
// that undo a failed save). The "ratio"
// counter is the tool's time over the bare calls', "ratio_required" over the rules' calls'.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "codes/Hconvert.h"
#include "editor/model/StartGroupFile.h"

namespace vrax {
namespace {

// 26 unit lines of every kind and army a load takes, as a save writes them.
std::vector<std::string> RealLines() {
  std::vector<std::string_view> kinds;
  for (const auto& row : UnitCodeTable)
    if (IsLoadableUnitCode(row.code)) kinds.push_back(row.code);
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < kUnitSlotCount; ++k) {
    const auto army = ArmyCodeTable[k % 4].code;
    lines.push_back(std::string(kinds[k % kinds.size()]) + " A000 1000 0003 " + std::string(army));
  }
  return lines;
}

// A start-group file holding 26 real units in a fresh temporary folder, removed at the end of
// the run.
class BenchFile {
 public:
  BenchFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vrax-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    path_ = (folder_ / "CPUPLR01.DAT").string();
    std::vector<char> bytes(kLayoutSize, 0);
    const auto range = PatchedSaveRange({}, "5028", RealLines());
    std::copy(range.begin(), range.end(), bytes.begin() + kSaveOffset);
    std::ofstream(path_, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    StartGroupContents contents;
    if (LoadStartGroup(path_, contents) != FileCause::None ||
        contents.units.size() != kUnitSlotCount) {
      std::fprintf(stderr, "the benchmark file does not load as 26 units\n");
      std::exit(1);
    }
  }
  ~BenchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::filesystem::path folder_;
  std::string path_;
};

const std::vector<std::string> kLines = RealLines();

void LoadWithTheTool(const std::string& path) {
  StartGroupContents contents;
  benchmark::DoNotOptimize(LoadStartGroup(path, contents));
  benchmark::DoNotOptimize(contents);
}

void LoadBare(const std::string& path) {
  char buffer[kLayoutSize];
  const int fd = ::open(path.c_str(), O_RDWR);
  benchmark::DoNotOptimize(::read(fd, buffer, sizeof buffer));
  ::close(fd);
  benchmark::DoNotOptimize(buffer);
}

// An existing file for reading and writing, held by no one else: the look at the path (a pipe,
// folder or device is never opened), its status once open (a regular file, its length) and the
// exclusive lock.
int OpenAsTheRulesSay(const std::string& path, struct stat& status) {
  benchmark::DoNotOptimize(::stat(path.c_str(), &status));
  const int fd = ::open(path.c_str(), O_RDWR);
  benchmark::DoNotOptimize(::fstat(fd, &status));
  benchmark::DoNotOptimize(::flock(fd, LOCK_EX | LOCK_NB));
  return fd;
}

void LoadRequired(const std::string& path) {
  char buffer[kLayoutSize];
  struct stat status {};
  const int fd = OpenAsTheRulesSay(path, status);
  const auto length = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
  benchmark::DoNotOptimize(::read(fd, buffer, std::min(length, sizeof buffer)));
  ::close(fd);
  benchmark::DoNotOptimize(buffer);
}

void SaveWithTheTool(const std::string& path) {
  FileAccess file;
  file.Open(path);
  benchmark::DoNotOptimize(SaveStartGroup(file, "5028", kLines));
  file.Close();
}

const auto kPatchedRange = PatchedSaveRange({}, "5028", kLines);

void SaveBare(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR);
  benchmark::DoNotOptimize(::pwrite(fd, kPatchedRange.data(), kPatchedRange.size(), kSaveOffset));
  ::fsync(fd);
  ::close(fd);
}

void SaveRequired(const std::string& path) {
  std::array<std::uint8_t, kSaveSize> old{};
  struct stat status {};
  const int fd = OpenAsTheRulesSay(path, status);
  benchmark::DoNotOptimize(::pread(fd, old.data(), old.size(), kSaveOffset));
  benchmark::DoNotOptimize(::pwrite(fd, kPatchedRange.data(), kPatchedRange.size(), kSaveOffset));
  ::fsync(fd);
  ::close(fd);
  benchmark::DoNotOptimize(old);
}

using Side = void (*)(const std::string&);
using Clock = std::chrono::steady_clock;

// An author saves now and then, not in a burst: a flush right after another finds the disk's
// journal just written, cheaper than any real save's flush.
constexpr auto kSaveSpacing = std::chrono::milliseconds(20);
constexpr int kSaveIterations = 16;

// Runs the tool and both references on one file in turn, each iteration in another of the six
// orders, so that all three meet the same disk and cache, and reports the ratios.
template <Side Tool, Side Bare, Side Required, bool kSpaced>
void Compare(benchmark::State& state) {
  const BenchFile file;
  constexpr std::array<Side, 3> kSides{Tool, Bare, Required};
  std::array<Clock::duration, 3> total{};
  std::array<std::size_t, 3> order{0, 1, 2};
  for (auto _ : state) {
    for (const std::size_t side : order) {
      if (kSpaced) std::this_thread::sleep_for(kSaveSpacing);
      const auto t0 = Clock::now();
      kSides[side](file.Path());
      total[side] += Clock::now() - t0;
    }
    std::next_permutation(order.begin(), order.end());
  }
  const auto us = [&](std::size_t side) {
    return benchmark::Counter(std::chrono::duration<double, std::micro>(total[side]).count(),
                              benchmark::Counter::kAvgIterations);
  };
  const auto over = [&](std::size_t side) {
    return total[side].count() > 0
               ? static_cast<double>(total[0].count()) / static_cast<double>(total[side].count())
               : 0.0;
  };
  state.counters["tool_us"] = us(0);
  state.counters["bare_us"] = us(1);
  state.counters["required_us"] = us(2);
  state.counters["ratio"] = over(1);
  state.counters["ratio_required"] = over(2);
}

void BM_LoadStartGroup(benchmark::State& state) {
  Compare<LoadWithTheTool, LoadBare, LoadRequired, false>(state);
}
BENCHMARK(BM_LoadStartGroup);

void BM_SaveStartGroup(benchmark::State& state) {
  Compare<SaveWithTheTool, SaveBare, SaveRequired, true>(state);
}
// A fixed count: the pauses between saves take no processor time, by which the library would
// otherwise choose the count.
BENCHMARK(BM_SaveStartGroup)->Iterations(kSaveIterations)->UseRealTime();

void BM_ParseStartGroup(benchmark::State& state) {
  std::vector<std::uint8_t> bytes(kLayoutSize, 0);
  for (std::size_t s = 0; s < kUnitSlotCount; ++s) {
    bytes[kUnitSlotOffset + kUnitSlotSize * s] = 0x0A;
    bytes[kUnitSlotOffset + kUnitSlotSize * s + 1] = 0x01;
    bytes[kUnitSlotOffset + kUnitSlotSize * s + 8] = 0x01;
  }
  for (auto _ : state) benchmark::DoNotOptimize(ParseStartGroup(bytes));
}
BENCHMARK(BM_ParseStartGroup);

}  // namespace
}  // namespace vrax
