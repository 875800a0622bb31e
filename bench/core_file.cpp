// Speed of loading and saving a start-group file beside the bare system calls that the same
// work needs; the "ratio" counter is the tool's time over the bare time.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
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

// Runs both forms in turn (which goes first changes each time), so that both meet the same disk and
// cache, and reports the ratio.
template <void (*Tool)(const std::string&), void (*Bare)(const std::string&)>
void Compare(benchmark::State& state) {
  const BenchFile file;
  using Clock = std::chrono::steady_clock;
  Clock::duration tool{}, bare{};
  bool toolFirst = true;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    toolFirst ? Tool(file.Path()) : Bare(file.Path());
    const auto t1 = Clock::now();
    toolFirst ? Bare(file.Path()) : Tool(file.Path());
    const auto t2 = Clock::now();
    tool += toolFirst ? t1 - t0 : t2 - t1;
    bare += toolFirst ? t2 - t1 : t1 - t0;
    toolFirst = !toolFirst;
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
