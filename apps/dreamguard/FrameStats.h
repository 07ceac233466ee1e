#pragma once
#include <array>
#include <cstdint>

namespace dreamguard {

// Frame work times of a run, kept as a histogram of 2 % wide bins from 1 µs to 10 s, so a run
// of millions of frames costs a few kilobytes and the percentile is exact to 2 %.
class FrameStats {
 public:
  void add(double ms);
  long count() const { return count_; }
  double meanMs() const { return count_ ? sumMs_ / static_cast<double>(count_) : 0; }
  double worstMs() const { return worstMs_; }
  // The smallest time at or below which the given share of frames lie (upper edge of its bin,
  // capped by the worst).
  double percentileMs(double share) const;

 private:
  static constexpr int kBins = 820;  // 1.02^820 ≈ 1e7: 1 µs .. 10 s
  std::array<uint32_t, kBins> bins_{};
  long count_ = 0;
  double sumMs_ = 0, worstMs_ = 0;
};

// The process's peak resident memory so far, in megabytes (0 where unknown).
double peakResidentMb();

}  // namespace dreamguard
