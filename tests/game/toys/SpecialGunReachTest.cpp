// Every special gun hurts what the main gun hurts, beyond the plain monsters: the boss's head,
// shield pieces and spider threads; and the boss's hand shield flashes when it stops one.
#include "game/monsters/ShotReach.h"
#include "game/monsters/scr_ExplosiveReact.h"
#include "game/monsters/scr_explosiveImpact.h"
#include "tests/game/toys/PlayableToyRig.h"

namespace {

// What the boss's head and a spider's thread offer: the ray message only.
struct RayOnly : eng::Component {
  std::vector<float> rays;
  void HitByRay(float v) { rays.push_back(v); }
  static void describe(eng::TypeBuilder<RayOnly>& b) { b.op("HitByRay", &RayOnly::HitByRay); }
};

struct ShieldFlash : eng::Component {
  int flashes = 0;
  void HitTheShield() { ++flashes; }
  static void describe(eng::TypeBuilder<ShieldFlash>& b) { b.op("HitTheShield", &ShieldFlash::HitTheShield); }
};

struct Case {
  const char* toy;
  const char* tag;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.toy << " at " << c.tag; }

class SpecialGunReach : public PlayableToyRig, public ::testing::WithParamInterface<Case> {
 protected:
  SpecialGunReach() {
    eng::ComponentTypes::global().add<RayOnly>("test.RayOnly");
    eng::ComponentTypes::global().add<ShieldFlash>("test.ShieldFlash");
    const std::string prefab = GetParam().toy;
    if (prefab == "01_kangaroo_play")
      toy<scr_gunBoomerang>(prefab);
    else if (prefab == "09_elephant_play")
      toy<scr_gunBomb>(prefab);
    else if (prefab == "10_owl_play")
      toy<scr_gun_laser>(prefab);
    else
      toy<scr_gunSuperHot>(prefab);
    thing("room", 7);
  }
  // A target on the line of fire at x = 3 with the tag asked for, which a blast reaches as it
  // reaches the monsters' prefabs.
  template <class Receiver>
  Receiver& target() {
    eng::GameObject& o = engine.createObject("target");
    o.setTag(GetParam().tag);
    o.transform().setPosition({3, 0, 0});
    auto& box = o.addComponent<eng::BoxCollider2D>();
    box.size = {0.4f, 2};
    box.isTrigger = true;
    box.category = "monster";
    o.addComponent<scr_ExplosiveReact>().pushed = false;
    return o.addComponent<Receiver>();
  }
};

std::vector<Case> everyToyAt(std::initializer_list<const char*> tags) {
  std::vector<Case> all;
  for (const char* toy : {"01_kangaroo_play", "09_elephant_play", "10_owl_play", "11_unicorn_play"})
    for (const char* tag : tags) all.push_back({toy, tag});
  return all;
}
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  const std::string toy = info.param.toy;  // "01_kangaroo_play": kangaroo
  return toy.substr(3, toy.size() - 3 - 5) + "_" + info.param.tag;
}

using HurtsWhatOffersBothHits = SpecialGunReach;
using HurtsWhatOffersOnlyTheRay = SpecialGunReach;
using StoppedByTheBossShield = SpecialGunReach;

// Shield pieces offer HitByBullet; thrown shots and blasts use it.
TEST_P(HurtsWhatOffersBothHits, AndTheTargetIsHurt) {
  auto& hit = target<HitRecorder>();
  holdUntil([&] { return hit.total() > 0; }, 60 * 4);
  EXPECT_GT(hit.total(), 0);
}
INSTANTIATE_TEST_SUITE_P(SpecialGuns, HurtsWhatOffersBothHits,
                         ::testing::ValuesIn(everyToyAt({"ghost_shield"})), caseName);

// The boss's head and a spider's thread answer the ray message only, whatever hits them.
TEST_P(HurtsWhatOffersOnlyTheRay, AndTheTargetIsHurt) {
  auto& hit = target<RayOnly>();
  holdUntil([&] { return !hit.rays.empty(); }, 60 * 4);
  EXPECT_FALSE(hit.rays.empty());
}
INSTANTIATE_TEST_SUITE_P(SpecialGuns, HurtsWhatOffersOnlyTheRay,
                         ::testing::ValuesIn(everyToyAt({"bigBossWeakPoint", "spider_thread"})), caseName);

// The hand flashes as it does under the main gun; a bomb sticks to it instead of flying on.
TEST_P(StoppedByTheBossShield, AndItFlashes) {
  auto& flash = target<ShieldFlash>();
  if (std::string(GetParam().toy) == "09_elephant_play") {
    holdUntil([&] { return activeCount("sticky_bomb") > 0; });
    eng::GameObject* thrown = firstActive("sticky_bomb");
    ASSERT_NE(thrown, nullptr);
    auto* impact = thrown->getComponent<scr_explosiveImpact>();
    for (int k = 0; k < 60 && !impact->bombTimerStart; ++k) frames(1);
    EXPECT_EQ(thrown->transform().parent(), &flash.gameObject().transform());
    return;
  }
  holdUntil([&] { return flash.flashes > 0; }, 60 * 2);
  EXPECT_GT(flash.flashes, 0);
}
INSTANTIATE_TEST_SUITE_P(SpecialGuns, StoppedByTheBossShield,
                         ::testing::ValuesIn(everyToyAt({"bigBossShield"})), caseName);

}  // namespace
