// The boss's tilt between its markers: it leans, it never turns over.
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_bigMonster_move.h"
#include "support/RealScenes.h"

namespace {

// Degrees away from upright, whatever turn the angle is written in.
float tilt(float degrees) {
  const float d = std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f);
  return d > 180 ? 360 - d : d;
}

TEST(BossTilt, AnAngleBlendsTheShortWayRound) {
  struct Case {
    float from, to, k, expected;
  } cases[] = {
      {23, 342, 0.5f, 2.5f},                            // through upright, not through 182.5
      {342, 23, 0.5f, 2.5f},   {0, 321, 0.5f, 340.5f},  // 19.5 to the left
      {39, 321, 0.25f, 19.5f}, {342, 0, 0.5f, 351},    {0, 23, 0.5f, 11.5f},  // no wrap: as a plain blend
      {23, 342, 1, 342},                                                      // the end is the very heading
      {23, 342, 0, 23},
  };
  for (const Case& c : cases) {
    const float got = monsters::lerpAngle(c.from, c.to, c.k);
    const float off = tilt(got - c.expected);
    EXPECT_LT(off, 1e-3f) << c.from << " to " << c.to << " by " << c.k << ": " << got;
  }
}

// The heading the boss turns to at each of its five markers.
TEST(BossTilt, EachMarkerHasItsOwnHeading) {
  const float degrees[] = {0, 23, 342, 39, 321};
  ASSERT_EQ(scr_bigMonster_move::kMarkers, 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_FLOAT_EQ(scr_bigMonster_move::markerAngle(i), degrees[i]) << "marker " << i;
  EXPECT_FLOAT_EQ(scr_bigMonster_move::markerAngle(5), 0) << "no marker past the last";
}

class BossTiltScene : public RealScenes {
 protected:
  eng::PhysicsWorld world{engine};
};

TEST_F(BossTiltScene, TheBossNeverTiltsFurtherThanItsMarkersOverTwoMinutes) {
  eng::Random::seed(1);
  open("test_boss");
  engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
  eng::GameObject* boss = engine.find("bigBoss");
  ASSERT_NE(boss, nullptr);
  // The markers lean up to 39 degrees; anything past 45 is the boss swinging round the wrong way.
  float worst = 0;
  int worstFrame = -1;
  for (int frame = 0; frame < 120 * 60; ++frame) {
    frames(1);
    const float now = tilt(boss->transform().rotation());
    if (now > worst) {
      worst = now;
      worstFrame = frame;
    }
  }
  EXPECT_LE(worst, 45.f) << "frame " << worstFrame;
  EXPECT_GT(worst, 15.f) << "it leaned towards a tilted marker at least once";
}

}  // namespace
