// The benchmarks' common report: one line per comparison, the median of the per-run ratios
// of the tool's side over its reference, with their spread; and the sides' own medians on the
// error output, which scripts/bench keeps in build/bench.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace vrax::bench {

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// "RATIO <name> <median> (min <a> max <b>, <n> runs)"
inline void PrintRatio(const std::string& name, const std::vector<double>& ratios) {
  if (ratios.empty()) {
    std::printf("RATIO %s none (0 runs)\n", name.c_str());
    return;
  }
  const auto [lo, hi] = std::minmax_element(ratios.begin(), ratios.end());
  std::printf("RATIO %s %.2f (min %.2f max %.2f, %zu runs)\n", name.c_str(), Median(ratios), *lo,
              *hi, ratios.size());
  std::fflush(stdout);
}

// One run of a comparison: each side's time (or size).
struct Sides {
  double tool = 0;
  double reference = 0;
};

// "RATIO ..." on stdout from the runs' ratios; "<name>: tool <m> <unit>, reference <m> <unit>"
// on stderr from each side's median.
inline void PrintRatio(const std::string& name, const std::vector<Sides>& runs, const char* unit) {
  std::vector<double> ratios, tool, reference;
  for (const Sides& run : runs) {
    ratios.push_back(run.reference > 0 ? run.tool / run.reference : 0);
    tool.push_back(run.tool);
    reference.push_back(run.reference);
  }
  PrintRatio(name, ratios);
  std::fprintf(stderr, "%s: tool %.2f %s, reference %.2f %s\n", name.c_str(), Median(tool), unit,
               Median(reference), unit);
}

}  // namespace vrax::bench
