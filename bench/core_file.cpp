// Speed of loading and saving a start-group file beside the bare system calls that the same
// work needs; the "ratio" counter is the tool's time over the bare time.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "editor/model/StartGroupFile.h"

namespace vrax {
namespace {

const std::vector<std::string> kLines(8, "0E01 A001 0001 0005 0100");

// A real-shaped file in a fresh temporary folder, removed at the end of the run.
class BenchFile {
 public:
  BenchFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vrax-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    path_ = (folder_ / "CPUPLR01.DAT").string();
    std::vector<char> bytes(kLayoutSize, 0);
    for (std::size_t s = 0; s < kUnitSlotCount; ++s)
      bytes[kUnitSlotOffset + kUnitSlotSize * s] = 0x19;
    std::ofstream(path_, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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

void SaveWithTheTool(const std::string& path) {
  FileAccess file;
  file.Open(path);
  benchmark::DoNotOptimize(SaveStartGroup(file, "5028", kLines));
  file.Close();
}

void SaveBare(const std::string& path) {
  static const auto range = PatchedSaveRange({}, "5028", kLines);
  const int fd = ::open(path.c_str(), O_RDWR);
  benchmark::DoNotOptimize(::pwrite(fd, range.data(), range.size(), kSaveOffset));
  ::fsync(fd);
  ::close(fd);
}

// Runs both forms in turn, so that both meet the same disk and cache, and reports the ratio.
template <void (*Tool)(const std::string&), void (*Bare)(const std::string&)>
void Compare(benchmark::State& state) {
  const BenchFile file;
  using Clock = std::chrono::steady_clock;
  Clock::duration tool{}, bare{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    Tool(file.Path());
    const auto t1 = Clock::now();
    Bare(file.Path());
    const auto t2 = Clock::now();
    tool += t1 - t0;
    bare += t2 - t1;
  }
  state.counters["tool_us"] = benchmark::Counter(
      std::chrono::duration<double, std::micro>(tool).count(), benchmark::Counter::kAvgIterations);
  state.counters["bare_us"] = benchmark::Counter(
      std::chrono::duration<double, std::micro>(bare).count(), benchmark::Counter::kAvgIterations);
  state.counters["ratio"] =
      bare.count() > 0 ? static_cast<double>(tool.count()) / static_cast<double>(bare.count()) : 0;
}

void BM_LoadStartGroup(benchmark::State& state) { Compare<LoadWithTheTool, LoadBare>(state); }
BENCHMARK(BM_LoadStartGroup);

void BM_SaveStartGroup(benchmark::State& state) { Compare<SaveWithTheTool, SaveBare>(state); }
BENCHMARK(BM_SaveStartGroup);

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
