// A real sticky bomb thrown at each real monster prefab that a shot can hurt.
#include "MonsterFixture.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/core/ComponentType.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_explosiveImpact.h"
#include "game/toys/RegisterToys.h"

namespace {

// Every kind a shot can hurt: a bomb that meets it must hurt it too.
const char* const kHurtable[] = {
    "floater",
    "floater_dance",
    "floater_freezer",
    "floater_helmet",
    "floater_helmet_dance",
    "freezer_helmet",
    "ballGhost",
    "ballGhost_helmet",
    "ghost_bag",
    "ghost_kid",
    "ghost_crawler",
    "ghost_crawler_shield",
    "ghost_plane",
    "ghost_plane_armoured",
    "bombPusher",
    "boxPusher",
    "ghost_spider",
    "freezer_spider",
    "ghost_spider_swing",
    "ghost_shield",
};

// What takes the hits: the monster, or its body below a swing.
eng::GameObject* bodyOf(eng::GameObject& monster) {
  if (monsters::bulletReceiver(monster)) return &monster;
  for (eng::Transform* child : monster.transform().children())
    if (eng::GameObject* b = bodyOf(child->gameObject())) return b;
  return nullptr;
}

class BlastReaction : public MonsterTest {
 protected:
  void SetUp() override {
    eng::registerAnimTypes();
    registerToyTypes();  // the sticky bomb flies as a toy projectile
    std::vector<scr_objectPooler::Pool> pools = {entry("sticky_bomb", "fx/sticky_bomb", 2),
                                                 entry("puff", "fx/puff", 4),
                                                 entry("textPoint", "fx/textPoint", 2)};
    for (const char* name : kHurtable) pools.push_back(entry(name, std::string("monsters/") + name, 1));
    makeLevel(std::move(pools));
    physics.setGravity({0, 0});
    frames(1);
  }
};

TEST_F(BlastReaction, ABombThrownAtEveryKindAShotCanHurtLowersItsHealth) {
  for (const char* name : kHurtable) {
    SCOPED_TRACE(name);
    eng::GameObject* monster = pool->SpawnFromPool(name, {2, 2, 0}, 0);
    ASSERT_NE(monster, nullptr);
    seconds(1.2);                          // past a kid ghost's untouchable first second
    scr_sceneManager::slowmoSettings = 0;  // every kind holds still where the bomb is thrown
    eng::GameObject* body = bodyOf(*monster);
    ASSERT_NE(body, nullptr);
    float* health = eng::fieldByName<float>(monsters::bulletReceiver(*body), "tempHealth");
    ASSERT_NE(health, nullptr);
    *health = 100;  // no kind dies of one bomb here, so its health shows the blast
    const eng::Vec3 at = body->transform().position();
    eng::GameObject* bomb =
        pool->SpawnFromPool("sticky_bomb", {at.x - 0.7f, at.y, 0}, 0);  // flies right, into it
    ASSERT_NE(bomb, nullptr);
    const float fuse = bomb->getComponent<scr_explosiveImpact>()->explosionTime;
    for (int k = 0; k < static_cast<int>((fuse + 1.5f) * 60) && bomb->activeSelf(); ++k) frames(1);
    EXPECT_FALSE(bomb->activeSelf()) << "the ring was spent on it";
    EXPECT_LT(*health, 100);
    scr_sceneManager::slowmoSettings = 1;
    monster->setActive(false);
    bomb->transform().setParent(nullptr);
    bomb->setActive(false);
  }
}

}  // namespace
