// The benchmarks' common report: one line per comparison, the median of the per-run ratios
// of the tool's side over the bare side, with their spread.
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

}  // namespace vrax::bench
