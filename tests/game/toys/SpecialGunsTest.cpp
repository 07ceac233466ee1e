// The special guns on the real toy prefabs, firing the real projectiles from a pool.
#include <numeric>

#include "../monsters/MonsterFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/core/ComponentType.h"
#include "engine/data/Prefab.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/RegisterUi.h"
#include "game/toys/RegisterToys.h"
#include "game/toys/scr_gunBomb.h"
#include "game/toys/scr_gunBoomerang.h"
#include "game/toys/scr_gunSuperHot.h"
#include "game/toys/scr_gun_laser.h"
#include "game/toys/scr_gunAngleCtrl.h"
#include "game/toys/scr_moveBullet2.h"

namespace {

// A monster that records every hit it takes, by either message.
struct HitRecorder : eng::Component {
  std::vector<float> bullets, rays;
  void HitByBullet(float v) { bullets.push_back(v); }
  void HitByRay(float v) { rays.push_back(v); }
  float total() const {
    return std::accumulate(bullets.begin(), bullets.end(), 0.f) + std::accumulate(rays.begin(), rays.end(), 0.f);
  }
  static void describe(eng::TypeBuilder<HitRecorder>& b) {
    b.op("HitByBullet", &HitRecorder::HitByBullet).op("HitByRay", &HitRecorder::HitByRay);
  }
};

class SpecialGuns : public MonsterTest {
 protected:
  SpecialGuns() {
    eng::registerAnimTypes();
    eng::registerUiTypes();
    registerToyTypes();
    eng::ComponentTypes::global().add<HitRecorder>("test.HitRecorder");
    engine.addSystem(&input);
    // The aim is held still below; touches only pull the trigger.
    scr_sceneManager::interactionOn = false;
    physics.setGravity({0, 0});
    makeLevel({entry("bullet2", "fx/boomerang", 4), entry("bullet_magic1", "fx/magic_shot", 8),
               entry("bullet_magic1_big", "fx/magic_shot_big", 4), entry("sticky_bomb", "fx/sticky_bomb", 4),
               entry("bulletMark", "fx/bulletMark", 8)});
  }
  ~SpecialGuns() override {
    engine.shutdown();
    engine.removeSystem(&input);
  }

  // The playable toy of a prefab, its gun pointing right along y = 0.
  template <class Gun>
  Gun& toy(const std::string& prefab) {
    eng::GameObject& t = eng::instantiatePrefab(engine, "toys/" + prefab);
    t.transform().setPosition({-0.15f, -0.55f, 0});
    t.getComponentInChildren<scr_gunAngleCtrl>()->setEnabled(false);
    gunObj = engine.findWithTag("gun");
    frames(1);
    return *gunObj->getComponent<Gun>();
  }
  // A monster (tag "ghost") or a wall (tag "room") around x on the line of fire.
  HitRecorder& thing(const char* tag, float x, float width = 0.4f) {
    eng::GameObject& o = engine.createObject(std::string(tag) + std::to_string(x));
    o.setTag(tag);
    o.transform().setPosition({x, 0, 0});
    auto& box = o.addComponent<eng::BoxCollider2D>();
    box.size = {width, 2};
    box.isTrigger = true;
    box.category = std::string(tag) == "room" ? "room" : "monster";
    return o.addComponent<HitRecorder>();
  }
  void down() { input.push(eng::RawEvent::down(0, {100, 100})); }
  void up() { input.push(eng::RawEvent::up(0, {100, 100})); }
  // Holds the trigger until `done` holds (at most `limit` frames), then lets go.
  template <class F>
  void holdUntil(F done, int limit = 600) {
    down();
    for (int k = 0; k < limit && !done(); ++k) frames(1);
    up();
    frames(1);
  }

  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::InputSystem input{engine};
  eng::GameObject* gunObj = nullptr;
};

bool shown(const eng::GameObject* o) { return o && o->activeSelf(); }

TEST_F(SpecialGuns, TheKangarooShowsTheBoomerangsInHandAndSwingsOnEachThrow) {
  auto& gun = toy<scr_gunBoomerang>("01_kangaroo_play");
  ASSERT_EQ(gun.clipSize, 4);
  EXPECT_FLOAT_EQ(gun.hitval, 0.84f);
  auto* swing = gun.characterBody->getComponent<eng::Animator>();
  ASSERT_NE(swing, nullptr);
  struct Hand {
    int left;
    bool held, extra1, extra2;
  };
  const Hand hands[] = {{4, true, false, false}, {3, true, true, true}, {2, true, true, false},
                        {1, true, false, false}, {0, false, false, false}};
  down();
  int seen = 0, swings = 0;
  for (int k = 0; k < 120 && seen < 5; ++k) {
    const int before = gun.bulletsLeft;
    frames(1);
    if (swing->getBool("swingNow")) ++swings;
    EXPECT_EQ(swing->getBool("swingNow"), gun.bulletsLeft < before) << "frame " << k;
    const Hand& h = hands[seen];
    if (gun.bulletsLeft != h.left) {
      ASSERT_EQ(gun.bulletsLeft, h.left - 1) << "one throw at a time";
      ++seen;
    }
    const Hand& now = hands[seen];
    EXPECT_EQ(shown(gun.holdingBoomerang), now.held) << now.left << " in hand";
    EXPECT_EQ(shown(gun.extraBoomerang1), now.extra1) << now.left << " in hand";
    EXPECT_EQ(shown(gun.extraBoomerang2), now.extra2) << now.left << " in hand";
  }
  EXPECT_EQ(seen, 4);
  EXPECT_EQ(swings, 4);
  frames(30);
  EXPECT_EQ(gun.bulletsLeft, 0) << "no boomerang in hand, none thrown";
}

TEST_F(SpecialGuns, ABoomerangTurnsAtItsFirstContactHurtsOnTheWayBackAndIsCaught) {
  auto& gun = toy<scr_gunBoomerang>("01_kangaroo_play");
  HitRecorder& first = thing("ghost", 3);
  HitRecorder& behind = thing("ghost", 4.5f);
  holdUntil([&] { return gun.bulletsLeft == 3; });
  eng::GameObject* thrown = firstActive("bullet2");
  ASSERT_NE(thrown, nullptr);
  auto* flight = thrown->getComponent<scr_moveBullet2>();
  for (int k = 0; k < 60 && !flight->hitSomething; ++k) frames(1);
  ASSERT_TRUE(flight->hitSomething);
  EXPECT_EQ(first.bullets, std::vector<float>{0.84f});
  EXPECT_LT(thrown->transform().position().x, 3.f) << "the monster did not stop it on the far side";
  HitRecorder& onTheWayBack = thing("ghost", 1.5f);
  for (int k = 0; k < 120 && thrown->activeSelf(); ++k) frames(1);
  EXPECT_FALSE(thrown->activeSelf());
  EXPECT_EQ(onTheWayBack.bullets, std::vector<float>{0.84f});
  EXPECT_TRUE(behind.bullets.empty()) << "the first contact turned it";
  EXPECT_EQ(first.bullets.size(), 1u);
  EXPECT_EQ(gun.bulletsLeft, 4) << "caught where it was thrown";
  EXPECT_LT(std::abs(thrown->transform().position().x - flight->originPos.x), scr_moveBullet2::kCatchReach);
}

TEST_F(SpecialGuns, AWallTurnsABoomerangBackToo) {
  auto& gun = toy<scr_gunBoomerang>("01_kangaroo_play");
  thing("room", 5);
  holdUntil([&] { return gun.bulletsLeft == 3; });
  seconds(2);
  EXPECT_EQ(gun.bulletsLeft, 4);
  EXPECT_EQ(activeCount("bullet2"), 0);
}

TEST_F(SpecialGuns, ABigMagicShotHurtsEveryMonsterFiveTimesOverASmallOneStopsAtTheFirst) {
  auto& gun = toy<scr_gunSuperHot>("11_unicorn_play");
  ASSERT_GT(gun.specialShots, 0);
  HitRecorder* row[] = {&thing("ghost", 2), &thing("ghost", 3), &thing("ghost", 4)};
  thing("room", 7);
  holdUntil([&] { return gun.bulletsLeft == gun.clipSize - 1; });
  seconds(2);
  for (HitRecorder* m : row) EXPECT_EQ(m->bullets, std::vector<float>{gun.hitval * 5});
  EXPECT_EQ(activeCount("bullet_magic1_big"), 0) << "gone at the end of its flight";

  gun.bulletsLeft = gun.clipSize - gun.specialShots;  // the big ones are spent
  holdUntil([&] { return gun.bulletsLeft == gun.clipSize - gun.specialShots - 1; });
  seconds(1);
  EXPECT_EQ(row[0]->bullets, (std::vector<float>{gun.hitval * 5, gun.hitval}));
  EXPECT_EQ(row[1]->bullets.size(), 1u);
  EXPECT_EQ(row[2]->bullets.size(), 1u);
}

TEST_F(SpecialGuns, TheMagicGunRegainsOneShotPerCoolDownRateOnlyWhileNothingIsHeld) {
  auto& gun = toy<scr_gunSuperHot>("11_unicorn_play");
  down();
  int lowest = gun.bulletsLeft;
  for (int k = 0; k < 60; ++k) {
    frames(1);
    EXPECT_LE(gun.bulletsLeft, lowest) << "a shot came back under a held touch";
    lowest = gun.bulletsLeft;
  }
  up();
  ASSERT_LT(lowest, gun.clipSize - 2);
  std::vector<int> regainedAt;
  for (int k = 0, last = gun.bulletsLeft; k < 600 && gun.bulletsLeft < gun.clipSize; ++k) {
    frames(1);
    if (gun.bulletsLeft == last + 1) regainedAt.push_back(k);
    ASSERT_LE(gun.bulletsLeft, last + 1);
    last = gun.bulletsLeft;
  }
  ASSERT_EQ(static_cast<int>(regainedAt.size()), gun.clipSize - lowest);
  const int rateFrames = static_cast<int>(gun.coolDownRate * 60);
  for (size_t k = 1; k < regainedAt.size(); ++k) EXPECT_NEAR(regainedAt[k] - regainedAt[k - 1], rateFrames, 1);
}

TEST_F(SpecialGuns, AnEmptiedMagicClipCoolsAtDoubleSpeedWhateverIsHeld) {
  auto& gun = toy<scr_gunSuperHot>("11_unicorn_play");
  down();
  for (int k = 0; k < 600 && !gun.gunCoolingDown; ++k) frames(1);
  ASSERT_TRUE(gun.gunCoolingDown);
  EXPECT_EQ(gun.bulletsLeft, 0);
  int cooling = 0;
  for (; cooling < 600 && gun.gunCoolingDown; ++cooling) frames(1);
  EXPECT_EQ(gun.bulletsLeft, gun.clipSize);
  EXPECT_NEAR(cooling / 60.0, gun.coolDownTime / 2, 2.0 / 60);
  up();
}

TEST_F(SpecialGuns, ALaserChargesAtHalfSpeedWhileFiringAndItsThinBeamHurtsTheFirstMonster) {
  auto& gun = toy<scr_gun_laser>("10_owl_play");
  HitRecorder& m = thing("ghost", 3);
  thing("room", 7);
  auto* beam = gunObj->getComponent<eng::LineRenderer>();
  ASSERT_NE(beam, nullptr);
  EXPECT_FALSE(beam->enabled());
  down();
  int held = 0;
  for (; held < 60 && m.rays.empty(); ++held) frames(1);
  ASSERT_FALSE(m.rays.empty());
  EXPECT_TRUE(beam->enabled());
  EXPECT_FLOAT_EQ(beam->width, scr_gun_laser::kBeamWidth);
  ASSERT_EQ(beam->points.size(), 2u);
  EXPECT_NEAR(beam->points[1].x, 2.8f, 0.05f) << "the beam ends on the monster's edge";
  frames(static_cast<int>(gun.rechargeTime * 60) - held);
  EXPECT_NEAR(gun.percentageFill, 50, 2);
  EXPECT_EQ(gun.secAttackCartActive, 0);
  for (float v : m.rays) EXPECT_FLOAT_EQ(v, gun.hitval);
  up();
  seconds(gun.rechargeTime / 2 + 0.05);
  EXPECT_EQ(gun.secAttackCartActive, 1);
  EXPECT_FALSE(beam->enabled()) << "a thin beam shows a tenth of a second";
}

TEST_F(SpecialGuns, ASecondaryBeamHeldOnOneMonsterDealsItsDamagePerSecondTimesItsDuration) {
  auto& gun = toy<scr_gun_laser>("10_owl_play");
  HitRecorder& m = thing("ghost", 3);
  thing("room", 7);
  gun.secAttackCartActive = gun.secondayAttackCartridge;
  frames(1);
  ASSERT_TRUE(gun.secondaryFire);
  holdUntil([&] { return gun.secFireNow; });
  ASSERT_TRUE(gun.secFireNow);
  EXPECT_FLOAT_EQ(gunObj->getComponent<eng::LineRenderer>()->width, scr_gun_laser::kSecondaryWidth);
  seconds(gun.secFireDuration + 0.5);
  EXPECT_FALSE(gun.secFireNow);
  EXPECT_NEAR(m.total(), gun.secodaryHitVal * gun.secFireDuration, 1e-3);
  EXPECT_EQ(gun.secAttackCartActive, gun.secondayAttackCartridge - 1) << "one charge used";
}

TEST_F(SpecialGuns, TheBombThrowerThrowsAClipAtItsRateThenWaitsItsReload) {
  auto& gun = toy<scr_gunBomb>("09_elephant_play");
  ASSERT_EQ(gun.bulletName, "sticky_bomb");
  std::vector<int> throwsAt;
  down();
  for (int k = 0, last = gun.bulletsLeft; k < 400 && throwsAt.size() < static_cast<size_t>(gun.clipSize) + 1; ++k) {
    frames(1);
    if (gun.bulletsLeft != last) throwsAt.push_back(k);
    last = gun.bulletsLeft;
  }
  up();
  ASSERT_EQ(throwsAt.size(), static_cast<size_t>(gun.clipSize) + 1);
  for (int k = 1; k < gun.clipSize; ++k)
    EXPECT_NEAR(throwsAt[k] - throwsAt[k - 1], gun.gunFireRate * 60, 1.5);
  EXPECT_NEAR(throwsAt[gun.clipSize] - throwsAt[gun.clipSize - 1], gun.reloadTime * 60, 1.5);
  EXPECT_GE(activeCount("sticky_bomb"), 1);
}

}  // namespace
