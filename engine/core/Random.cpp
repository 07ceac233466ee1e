#include "engine/core/Random.h"

namespace eng {

std::mt19937_64& Random::generator() {
  // The fixed seed repeats the same sequence each run until seed is called.
  static std::mt19937_64 g(12345);
  return g;
}

void Random::seed(uint64_t s) { generator().seed(s); }

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // The distribution includes both ends: range(0, 3) yields 0, 1 or 2.
  std::uniform_int_distribution<int> d(lo, hi - 1);
  return d(generator());
}

float Random::range(float lo, float hi) {
  if (hi <= lo) return lo;
  // Closed range: draw on [0, 1] inclusive by scaling a 24-bit integer.
  std::uniform_int_distribution<uint32_t> d(0, 1u << 24);
  float t = static_cast<float>(d(generator())) / static_cast<float>(1u << 24);
  return lo + (hi - lo) * t;
}

}  // namespace eng
