#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The one seeded generator of the process. Whole numbers come from half-open ranges
// [min, max), reals from closed ranges [min, max].
class Random {
 public:
  static void seed(uint64_t s);
  static int range(int minInclusive, int maxExclusive);
  static float range(float minInclusive, float maxInclusive);
  static std::mt19937_64& generator();
};

}  // namespace eng
