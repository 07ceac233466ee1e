#include <gtest/gtest.h>

#include "FrameStats.h"

// The report's frame figures: the percentile holds to its 2 % bins and never passes the worst.
TEST(FrameStats, MeanPercentileAndWorst) {
  dreamguard::FrameStats s;
  EXPECT_EQ(s.percentileMs(0.99), 0);
  for (int i = 0; i < 98; ++i) s.add(1.0);
  s.add(4.0);
  s.add(30.0);
  EXPECT_EQ(s.count(), 100);
  EXPECT_NEAR(s.meanMs(), (98 + 4 + 30) / 100.0, 1e-9);
  EXPECT_NEAR(s.percentileMs(0.99), 4.0, 4.0 * 0.02);
  EXPECT_NEAR(s.percentileMs(0.5), 1.0, 0.02);
  EXPECT_EQ(s.percentileMs(1.0), 30.0);
  EXPECT_EQ(s.worstMs(), 30.0);
  s.add(0.0);      // below the first bin
  s.add(50000.0);  // beyond the last: still the worst
  EXPECT_EQ(s.worstMs(), 50000.0);
  EXPECT_EQ(s.percentileMs(1.0), 50000.0);
}
