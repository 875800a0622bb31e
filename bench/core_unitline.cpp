// Speed of the unit-line edits, the coordinate words and the code lookups that every handler of
// the main dialog runs.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "codes/Hconvert.h"
#include "editor/model/UnitLine.h"

namespace vrax {
namespace {

// Every benchmark edits this one line, and no result is fed back, so each iteration starts from
// the same words.
const std::string kLine = "0A01 A000 4001 001A 0300";

// Accepted forms and refusals of both kinds, so neither road alone is measured.
const std::vector<std::string> kPositions = {"10, 20",  "100, 20", "128, 128", "12 3", "1e2, 5",
                                             "12.7, 3", "0, 5",    "5, 129",   "5,7",  ""};

// The index runs modulo the ten texts, so every ten iterations meet each accepted form and each
// refusal once.
void BM_SetLinePosition(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    LineResult r = SetLinePosition(kLine, kPositions[i++ % kPositions.size()]);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_SetLinePosition);

void BM_SetLinePositionLongText(benchmark::State& state) {
  // The text is "10, " followed by range(0) digits, so 16 gives twenty characters in all.
  const std::string text = "10, " + std::string(static_cast<std::size_t>(state.range(0)), '2');
  for (auto _ : state) {
    LineResult r = SetLinePosition(kLine, text);
    benchmark::DoNotOptimize(r);
  }
  // Only the appended digits are counted, not the four-character prefix, so the rate is per digit
  // of the long coordinate.
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
// The library steps the length from 16 up to 65536 by its range multiplier.
BENCHMARK(BM_SetLinePositionLongText)->Range(16, 1 << 16);

void BM_SetLineTarget(benchmark::State& state) {
  // The seven texts are cycled the same way as the positions, so no single input dominates.
  const std::vector<std::string> targets = {"0", "5", "15", "16", "-1", "abc", " 7"};
  std::size_t i = 0;
  for (auto _ : state) {
    LineResult r = SetLineTarget(kLine, targets[i++ % targets.size()]);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_SetLineTarget);

void BM_CoordToHexWord(benchmark::State& state) {
  std::vector<std::string> texts;
  // The texts are the decimals from 1 to 128, cycled in turn.
  for (int n = 1; n <= 128; ++n) texts.push_back(std::to_string(n));
  std::size_t i = 0;
  for (auto _ : state) {
    std::string w = CoordToHexWord(texts[i++ % texts.size()]);
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(BM_CoordToHexWord);

void BM_LineToCoordText(benchmark::State& state) {
  for (auto _ : state) {
    std::string t = LineToCoordText(kLine);
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_LineToCoordText);

void BM_UnitLookups(benchmark::State& state) {
  const CHconvert hc;
  std::size_t i = 0;
  for (auto _ : state) {
    // Each iteration takes the next table row and looks it up both by code and by name, so every
    // row is reached in turn.
    const auto& row = UnitCodeTable[i++ % UnitCodeTable.size()];
    benchmark::DoNotOptimize(hc.UnitIndex(row.code));
    benchmark::DoNotOptimize(hc.UnitCodeByName(row.name));
    benchmark::DoNotOptimize(hc.UnitIndex("1900"));  // an empty slot: no row matches
  }
}
BENCHMARK(BM_UnitLookups);

void BM_ArmyLookups(benchmark::State& state) {
  const CHconvert hc;
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& row = ArmyCodeTable[i++ % ArmyCodeTable.size()];
    benchmark::DoNotOptimize(hc.ArmyIndex(row.code));
    benchmark::DoNotOptimize(hc.ArmyName(row.code));
    // This fixed code is looked up on every iteration alongside the row's own code.
    benchmark::DoNotOptimize(hc.ArmyIndex("0500"));
  }
}
BENCHMARK(BM_ArmyLookups);

void BM_HexDigitAndValue(benchmark::State& state) {
  const CHconvert hc;
  int v = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(hc.HexValue(hc.HexDigit(v)));
    // Masking with 15 wraps the counter, so 15 becomes (15 + 1) & 15 = 0 and all sixteen digits
    // round-trip in turn.
    v = (v + 1) & 15;
  }
}
BENCHMARK(BM_HexDigitAndValue);

}  // namespace
}  // namespace vrax
