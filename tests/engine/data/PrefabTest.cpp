/*
 * Builds objects from prefab files, both as uses inside a scene and through instantiatePrefab at
 * run time, and checks the live objects that result. A relative reference must resolve inside its
 * own copy, and an absolute one against the scene or the running world. Creation hooks are
 * followed through the shared list in Recorder, which the fixture's SetUp empties before each
 * test. Failed copies are checked by counting objects, as they must leave the world as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneLoader.h"

using datatest::Probe;
using datatest::Recorder;
using datatest::Target;

namespace {

class Prefabs : public testing::Test {
 protected:
  // The builder must be set before a scene is loaded. useFixtureContent registers the component
  // types that the files name and clears what earlier tests cached.
  void SetUp() override {
    datatest::useFixtureContent();
    engine.scenes().setBuilder(eng::makeSceneBuilder());
  }
  // Looks below the given object, inactive ones included. It throws for a missing path, so a wrong
  // path ends the test with a message instead of a null access.
  eng::GameObject& at(eng::GameObject& from, std::string_view path) {
    eng::Transform* t = from.transform().find(path);
    if (!t) throw std::runtime_error("no object " + std::string(path) + " under " + from.name());
    return t->gameObject();
  }
  eng::Engine engine;
};

TEST_F(Prefabs, UsesInASceneTakeOverridesAndResolvePathsPerInstance) {
  engine.scenes().loadNow("prefab_uses");
  eng::GameObject& enemies = *engine.find("Enemies");
  eng::GameObject& a = at(enemies, "A");
  eng::GameObject& b = at(enemies, "B");

  // Relative paths in the prefab name the instance's own children.
  auto* pa = a.getComponent<Probe>();
  EXPECT_EQ(pa->other, &at(a, "Body/Eye"));
  EXPECT_EQ(pa->anchor, &a.transform());
  ASSERT_EQ(pa->onClick.size(), 1u);
  EXPECT_EQ(pa->onClick[0].target, &at(a, "Body/Eye"));
  EXPECT_EQ(a.tag(), "Enemy");
  EXPECT_EQ(a.transform().localPosition(), eng::Vec3(1, 0, 0));
  // The prefab's own value; B below overrides it with 9.
  EXPECT_FLOAT_EQ(pa->speed, 1);

  auto* pb = b.getComponent<Probe>();
  EXPECT_EQ(pb->other, &at(b, "Body/Eye"));
  EXPECT_FLOAT_EQ(pb->speed, 9);
  EXPECT_EQ(pb->label, "boss");
  EXPECT_EQ(b.tag(), "Boss");
  EXPECT_FALSE(at(b, "Body/Eye").activeSelf());
  EXPECT_FALSE(at(b, "Body/Eye").getComponent<Target>()->enabled());
  EXPECT_NO_THROW(at(b, "Body/Hat"));
  EXPECT_NO_THROW(at(b, "Shadow"));
  EXPECT_NE(b.getComponent<Target>(), nullptr);  // component added by the use
  EXPECT_TRUE(at(a, "Body/Eye").activeSelf());   // A's copy is untouched by B's overrides

  // A prefab made from another prefab, with its own overrides.
  eng::GameObject& big = at(enemies, "BigCritter");
  EXPECT_FLOAT_EQ(big.getComponent<Probe>()->speed, 5);
  EXPECT_EQ(big.getComponent<Probe>()->label, "critter");
  EXPECT_EQ(big.transform().localScale(), eng::Vec3(2, 2, 1));
  EXPECT_EQ(big.getComponent<Probe>()->other, &at(big, "Body/Eye"));

  // Prefabs inside a prefab; a value written in pack.json is relative to the pack.
  eng::GameObject& pack = at(enemies, "Pack");
  // Three depths of reference from one list: a direct child, an object inside a nested prefab, and
  // the pack itself.
  EXPECT_EQ(pack.getComponent<Probe>()->group,
            (std::vector<eng::GameObject*>{&at(pack, "G1"), &at(pack, "G2/Body/Eye"), &pack}));
  // The pack overrides this field for G2, so its path starts at the pack and reaches the sibling
  // G1. G1 has no such override and keeps the path from the critter prefab, which starts at G1
  // itself.
  EXPECT_EQ(at(pack, "G2").getComponent<Probe>()->other, &at(pack, "G1"));
  EXPECT_EQ(at(pack, "G1").getComponent<Probe>()->other, &at(pack, "G1/Body/Eye"));

  // In a scene, a prefab's absolute paths name objects of that scene.
  EXPECT_EQ(engine.find("Seeker")->getComponent<Probe>()->target,
            engine.find("Base")->getComponent<Target>());

  auto* ui = engine.find("Ui")->getComponent<Probe>();
  // The scene can point into an instance from outside, and a component field gets the component
  // found on the named object.
  EXPECT_EQ(ui->target, at(a, "Body/Eye").getComponent<Target>());
  EXPECT_EQ(ui->other, &b);
}

TEST_F(Prefabs, InstantiateRunsCreationHooksAtOnce) {
  eng::GameObject& holder = engine.createObject("Holder");
  holder.transform().setPosition({10, 0, 0});
  // The position is in world space: under a holder at x = 10, a copy placed at x = 12 has to sit 2
  // to the right of its parent.
  eng::GameObject& g = eng::instantiatePrefab(engine, "critter", &holder, {12, 3, 0}, 90);

  // onCreate and onEnable have run before instantiatePrefab returns, but onStart waits for the
  // next tick.
  EXPECT_EQ(Recorder::log(), (std::vector<std::string>{"create:Critter", "enable:Critter"}));
  EXPECT_EQ(g.parent(), &holder);
  EXPECT_EQ(g.transform().position(), eng::Vec3(12, 3, 0));
  EXPECT_FLOAT_EQ(g.transform().rotation(), 90);
  EXPECT_TRUE(g.activeInHierarchy());
  EXPECT_EQ(engine.findWithTag("Enemy"), &g);

  engine.tick(0.02);
  EXPECT_EQ(Recorder::log().back(), "start:Critter");
  g.setActive(false);
  EXPECT_EQ(Recorder::log().back(), "disable:Critter");
}

TEST_F(Prefabs, CopiesAreIndependent) {
  eng::GameObject& one = eng::instantiatePrefab(engine, "critter");
  eng::GameObject& two = eng::instantiatePrefab(engine, "critter");
  ASSERT_NE(&one, &two);
  EXPECT_EQ(one.getComponent<Probe>()->other, &at(one, "Body/Eye"));
  EXPECT_EQ(two.getComponent<Probe>()->other, &at(two, "Body/Eye"));
  // Changes a live copy; a third copy must still start with the prefab's speed of 1, so copies
  // share no state with what is kept parsed.
  one.getComponent<Probe>()->speed = 42;
  EXPECT_FLOAT_EQ(eng::instantiatePrefab(engine, "critter").getComponent<Probe>()->speed, 1);
}

TEST_F(Prefabs, InactivePrefabWaitsForActivation) {
  eng::GameObject& s = eng::instantiatePrefab(engine, "sleeper");
  // The copy exists but no hook has run. Even onCreate waits for the first activation, and then
  // comes before onEnable.
  EXPECT_TRUE(Recorder::log().empty());
  s.setActive(true);
  EXPECT_EQ(Recorder::log(), (std::vector<std::string>{"create:Sleeper", "enable:Sleeper"}));
}

TEST_F(Prefabs, AbsolutePathsNameLiveObjects) {
  // No "/Base" yet: the copy fails and nothing reaches the world.
  eng::GameObject& holder = engine.createObject("Holder");
  // Caught by hand rather than with EXPECT_THROW, because the message must name the file, object,
  // component, field and path.
  try {
    eng::instantiatePrefab(engine, "seeker", &holder);
    FAIL() << "instantiated without /Base";
  } catch (const eng::SceneLoadError& e) {
    EXPECT_NE(
        std::string(e.what()).find("fixtures/prefabs/seeker.json: object \"Seeker\" component \"Probe\" "
                                   "field \"target\": \"/Base\": no live object at that path"),
        std::string::npos)
        << e.what();
  }
  // Only the holder is left, so the failed copy was neither added to the world nor attached to its
  // parent.
  EXPECT_EQ(engine.objectCount(), 1u);
  EXPECT_EQ(holder.transform().childCount(), 0u);

  eng::GameObject& base = engine.createObject("Base");
  base.addComponent<Target>();
  base.setActive(false);  // references see inactive objects
  eng::GameObject& s = eng::instantiatePrefab(engine, "seeker", &holder);
  auto* p = s.getComponent<Probe>();
  EXPECT_EQ(p->target, base.getComponent<Target>());
  // The level starts at 0, so 2 can only come from the prefab's call having reached the live
  // object.
  eng::invoke(p->onClick);
  EXPECT_EQ(base.getComponent<Target>()->level, 2);
}

TEST_F(Prefabs, BrokenOrMissingPrefabsThrow) {
  // Compared after the three failures, none of which may leave an object behind.
  size_t before = engine.objectCount();
  EXPECT_THROW(eng::instantiatePrefab(engine, "broken"), eng::SceneLoadError);
  EXPECT_THROW(eng::instantiatePrefab(engine, "nothing_here"), eng::SceneLoadError);
  // "running" exists as a scene, but a name that climbs out of the prefab folder must not load it.
  EXPECT_THROW(eng::instantiatePrefab(engine, "../scenes/running"), eng::SceneLoadError);
  EXPECT_EQ(engine.objectCount(), before);
  EXPECT_FALSE(eng::prefabExists("nothing_here"));
  EXPECT_TRUE(eng::prefabExists("critter"));
  EXPECT_NO_THROW(eng::validatePrefab("seeker"));  // live references are not checked without a world
  EXPECT_THROW(eng::validatePrefab("broken"), eng::SceneLoadError);
  auto names = eng::listPrefabs();
  EXPECT_NE(std::find(names.begin(), names.end(), "big_critter"), names.end());
}

}  // namespace
