/*
 * Counts frame times in bins whose upper edges grow by 2 %, so a percentile comes from adding up
 * counts, without keeping the single times.
 */
#include "FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>

namespace dreamguard {

namespace {
constexpr double kFirstMs = 1e-3;
constexpr double kGrowth = 1.02;
}  // namespace

void FrameStats::add(double ms) {
  ms = std::max(ms, 0.0);
  // Rounds up to the bin whose upper edge is not below the time: 16 ms gives 488.8, so bin 489,
  // whose edge is about 16.05 ms.
  int bin = ms <= kFirstMs ? 0 : static_cast<int>(std::ceil(std::log(ms / kFirstMs) / std::log(kGrowth)));
  ++bins_[static_cast<size_t>(std::clamp(bin, 0, kBins - 1))];
  ++count_;
  sumMs_ += ms;
  worstMs_ = std::max(worstMs_, ms);
}

double FrameStats::percentileMs(double share) const {
  if (!count_) return 0;
  const double wanted = std::ceil(share * static_cast<double>(count_));
  double seen = 0;
  for (int i = 0; i < kBins; ++i) {
    seen += bins_[static_cast<size_t>(i)];
    // The last bin also takes longer times, so the worst time stands in for its edge.
    if (seen >= wanted)
      return i == kBins - 1 ? worstMs_ : std::min(worstMs_, kFirstMs * std::pow(kGrowth, i));
  }
  return worstMs_;
}

double peakResidentMb() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace dreamguard
