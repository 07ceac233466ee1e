/*
 * Drives particle bursts through engine ticks and checks how many puffs live, where they fly and
 * what they take from the random generator. The fixture builds each burst with 8 puffs living 0.5
 * seconds, and the tests then advance time in steps of 1/50 second. Counts are read on either side
 * of that lifetime, while the flight test looks at rendered pixels instead.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleBurst.h"

using namespace eng;

namespace {

class ParticleTest : public RenderFixture {
 protected:
  ParticleBurst& addBurst(bool playOnEnable = true) {
    // Staged so that the fields are set before commit enables the component; a burst playing on
    // enable then already uses them.
    Staging st(engine);
    auto& o = st.create("puff");
    auto& b = o.addComponent<ParticleBurst>();
    b.count = 8;
    b.lifetime = 0.5f;
    b.playOnEnable = playOnEnable;
    engine.commit(st);
    return b;
  }
  void run(double seconds) {
    // The small slack absorbs rounding in the summed steps, so 0.4 seconds gives 20 ticks and not
    // a 21st.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 50) engine.tick(1.0 / 50);
  }
};

}  // namespace

TEST_F(ParticleTest, PlaysOnEnableAndDiesAfterItsLifetime) {
  ParticleBurst& b = addBurst();
  EXPECT_EQ(b.aliveCount(), 8u);
  run(0.4);
  EXPECT_EQ(b.aliveCount(), 8u);
  run(0.2);
  EXPECT_FALSE(b.isPlaying());

  b.gameObject().setActive(false);
  b.gameObject().setActive(true);  // re-enabling plays again
  EXPECT_EQ(b.aliveCount(), 8u);
  b.gameObject().setActive(false);
  EXPECT_FALSE(b.isPlaying());
}

TEST_F(ParticleTest, PlayOperationAddsABurstAndStopClears) {
  ParticleBurst& b = addBurst(false);
  EXPECT_FALSE(b.isPlaying());
  EXPECT_EQ(b.gameObject().sendMessage("Play"), 1);
  EXPECT_EQ(b.aliveCount(), 8u);
  run(0.3);
  b.gameObject().sendMessage("Play");
  EXPECT_EQ(b.aliveCount(), 16u);
  // At 0.6 seconds the first burst is past its 0.5, while the second is only 0.3 old.
  run(0.3);  // the first burst is gone, the second is not
  EXPECT_EQ(b.aliveCount(), 8u);
  b.gameObject().sendMessage("Stop");
  EXPECT_FALSE(b.isPlaying());
}

TEST_F(ParticleTest, FollowsScaledTime) {
  ParticleBurst& b = addBurst();
  Time::setScale(0);
  run(2);
  EXPECT_EQ(b.aliveCount(), 8u);
  Time::setScale(0.5f);
  run(0.8);  // 0.4 s of scaled time
  EXPECT_EQ(b.aliveCount(), 8u);
  // Adds 0.2 scaled seconds, 0.6 in all, which passes the lifetime.
  run(0.4);
  EXPECT_FALSE(b.isPlaying());
}

TEST_F(ParticleTest, PuffsFlyWithinTheirSpreadAndFall) {
  RenderSystem& rs = renderer(320, 180);
  Camera& cam = addCamera({0, 0, 0, 1});
  ParticleBurst& b = addBurst(false);
  b.count = 40;
  b.lifetime = 5;
  b.size = 0.3f;
  b.speedMin = b.speedMax = 2;
  b.direction = 0;  // to the right, within ±20 degrees
  b.spread = 40;
  b.startColor = b.endColor = {1, 1, 1, 1};
  b.gravity = 4;
  b.play();
  run(1);  // 2 units right, 2 units down (g t² / 2)
  PixelImage img = rs.capture();
  auto litNear = [&](Vec2 w) {
    Vec2 p = cam.worldToScreen(w);
    int n = 0;
    // Counts bright pixels in a 25 by 25 square around the world point.
    for (int dy = -12; dy <= 12; ++dy)
      for (int dx = -12; dx <= 12; ++dx) n += img.at(int(p.x) + dx, int(p.y) + dy).r > 0.5f;
    return n;
  };
  // At ±20 degrees a puff gets between 1.88 and 2 units right, hence 1.95 as the middle.
  EXPECT_GT(litNear({1.95f, -2}), 20);
  EXPECT_EQ(litNear({0, 0}), 0);
  EXPECT_EQ(litNear({-2, -2}), 0);
  EXPECT_EQ(litNear({2, 0}), 0);
}

TEST_F(ParticleTest, UnseenMakesNoPuffsButDrawsTheSameRandomNumbers) {
  auto nextDrawAfterBurst = [this](bool shown) {
    engine.setShown(shown);
    // Both runs start from the same seed, so their next draws match only if the burst used up
    // equally many numbers.
    Random::seed(7);
    ParticleBurst& b = addBurst();
    EXPECT_EQ(b.aliveCount(), shown ? 8u : 0u) << (shown ? "shown" : "unseen");
    return Random::range(0.f, 1.f);
  };
  const float seen = nextDrawAfterBurst(true);
  EXPECT_EQ(nextDrawAfterBurst(false), seen) << "the game's next draw does not depend on being watched";
}
