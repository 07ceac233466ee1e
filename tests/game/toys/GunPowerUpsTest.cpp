// The power-ups on every toy's gun, from the real prefabs: double damage doubles each hit the
// gun deals and infinite shots spend none of its ammunition, whatever kind of gun it is.
#include "game/monsters/scr_ExplosiveReact.h"
#include "game/toys/GunPowerUps.h"
#include "game/toys/scr_gunFire.h"
#include "tests/game/toys/PlayableToyRig.h"

namespace {

// A toy and the ammunition its gun's shots spend.
struct GunCase {
  const char* prefab;
  int (*ammo)(eng::GameObject& gun);
  int minShots;  // shots in the held time that the ammunition alone could not pay for
};

void PrintTo(const GunCase& c, std::ostream* os) { *os << c.prefab; }

template <class Gun>
int clipOf(eng::GameObject& g) {
  return g.getComponent<Gun>()->bulletsLeft;
}
int chargesOf(eng::GameObject& g) { return g.getComponent<scr_gun_laser>()->secAttackCartActive; }

const GunCase kGuns[] = {
    {"00_bear_play", clipOf<scr_gunFire>, 7},           // the main gun: clip 6
    {"01_kangaroo_play", clipOf<scr_gunBoomerang>, 5},  // 4 boomerangs in hand
    {"09_elephant_play", clipOf<scr_gunBomb>, 4},       // clip 3, then a reload wait
    {"11_unicorn_play", clipOf<scr_gunSuperHot>, 13},   // clip 12, then it overheats
    {"10_owl_play", chargesOf, 2},                      // a wide beam spends a charge
};

class GunPowerUpsTest : public PlayableToyRig, public ::testing::WithParamInterface<GunCase> {
 protected:
  GunPowerUpsTest() { scr_sceneManager::interactionOn = true; }

  eng::GameObject& gunInPlay() {
    toy<GunPowerUps>(GetParam().prefab);
    return *gunObj;
  }
  // A monster on the line of fire that bombs hurt too, and the wall behind it.
  HitRecorder& target() {
    HitRecorder& m = thing("ghost", 3);
    m.gameObject().addComponent<scr_ExplosiveReact>().pushed = false;
    thing("room", 7);
    return m;
  }
  // One shot, then time for its projectile to land, come back or explode, and for the gun to
  // be ready again; what the monster took from it.
  std::vector<float> oneShot(HitRecorder& m) {
    const size_t before = m.bullets.size() + m.rays.size();
    const int shots = stats->shotsFired;
    holdUntil([&] { return stats->shotsFired > shots; });
    seconds(3);
    std::vector<float> hits(m.bullets.begin(), m.bullets.end());
    hits.insert(hits.end(), m.rays.begin(), m.rays.end());
    return {hits.begin() + static_cast<std::ptrdiff_t>(before), hits.end()};
  }
};

TEST_P(GunPowerUpsTest, DoubleDamageDoublesEachHit) {
  eng::GameObject& gun = gunInPlay();
  GunPowerUps* power = GunPowerUps::inPlay(engine);
  ASSERT_EQ(power, GunPowerUps::of(gun)) << "the slots and pickups reach this gun";
  HitRecorder& m = target();
  const std::vector<float> plain = oneShot(m);
  ASSERT_FALSE(plain.empty()) << "the shot reached the monster";
  power->damageFactor = GunPowerUps::kDoubleDamage;
  const std::vector<float> doubled = oneShot(m);
  ASSERT_EQ(doubled.size(), plain.size());
  for (size_t k = 0; k < plain.size(); ++k)
    EXPECT_NEAR(doubled[k], 2 * plain[k], 1e-4 * plain[k]) << "hit " << k;
}

TEST_P(GunPowerUpsTest, InfiniteShotsSpendNoAmmunitionAndItIsSpentAgainAfterwards) {
  eng::GameObject& gun = gunInPlay();
  target();
  if (auto* laser = gun.getComponent<scr_gun_laser>())
    laser->secAttackCartActive = laser->secondayAttackCartridge;
  const int full = GetParam().ammo(gun);
  GunPowerUps::inPlay(engine)->puInfy = true;
  frames(1);
  ASSERT_TRUE(GunPowerUps::of(gun)->infinite());
  const int shots = stats->shotsFired;
  down();
  for (int k = 0; k < 300; ++k) {
    frames(1);
    ASSERT_EQ(GetParam().ammo(gun), full) << "frame " << k;
  }
  EXPECT_GE(stats->shotsFired - shots, GetParam().minShots);
  up();
  seconds(7);  // the infinite time has run out and what was thrown is back
  EXPECT_FALSE(GunPowerUps::of(gun)->infinite());
  EXPECT_EQ(GetParam().ammo(gun), full) << "nothing in hand was lost";
  holdUntil([&] { return GetParam().ammo(gun) < full; }, 300);
  EXPECT_LT(GetParam().ammo(gun), full);
}

INSTANTIATE_TEST_SUITE_P(
    EveryGun, GunPowerUpsTest, ::testing::ValuesIn(kGuns), [](const ::testing::TestParamInfo<GunCase>& i) {
      return std::string(i.param.prefab).substr(3, std::string(i.param.prefab).find("_play") - 3);
    });

}  // namespace
