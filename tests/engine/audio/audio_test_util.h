#pragma once
#include <algorithm>
#include <cmath>
#include <span>

namespace eng::test {

inline double rms(std::span<const float> x) {
  double sum = 0;
  for (float v : x) sum += double(v) * v;
  return x.empty() ? 0.0 : std::sqrt(sum / x.size());
}

inline float peak(std::span<const float> x) {
  float p = 0;
  for (float v : x) p = std::max(p, std::abs(v));
  return p;
}

// Frequency estimate of a periodic signal from its rising zero crossings.
inline double frequencyOf(std::span<const float> x, double rate) {
  int crossings = 0;
  for (std::size_t i = 1; i < x.size(); ++i)
    if (x[i - 1] < 0 && x[i] >= 0) ++crossings;
  return crossings * rate / x.size();
}

}  // namespace eng::test
