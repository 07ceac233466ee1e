/*
 * Loads fixture scenes through the engine's scene system and compares the live objects with what
 * the files say. The tests go from single fields and references to included bases with overrides,
 * and then to the order in which objects are created. Others make loads fail or only validate a
 * scene, and check that the running world and the hook list stay as they were. Most share a
 * fixture with its own engine; the two without it need no running engine.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestTypes.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"

using datatest::Probe;
using datatest::Recorder;
using datatest::TagCounter;
using datatest::Target;
using datatest::TestSprite;

namespace {

class SceneLoad : public testing::Test {
 protected:
  // Registration and the builder must both be in place before the first loadNow. The hook list is
  // emptied here as well.
  void SetUp() override {
    datatest::useFixtureContent();
    engine.scenes().setBuilder(eng::makeSceneBuilder());
  }
  // Any object by path, active or not.
  eng::GameObject& at(std::string_view path) {
    // "Root/Child/Leaf" is split at the first slash into the root "Root" and the rest
    // "Child/Leaf". Without a slash the whole path is the root's name. If the rest is not found,
    // the search goes on, as another root may have the same name.
    size_t slash = path.find('/');
    for (eng::GameObject* r : engine.roots())
      if (r->name() == path.substr(0, slash)) {
        if (slash == std::string_view::npos) return *r;
        if (eng::Transform* t = r->transform().find(path.substr(slash + 1))) return t->gameObject();
      }
    throw std::runtime_error("no object " + std::string(path));
  }
  eng::Engine engine;
};

TEST_F(SceneLoad, BindsEveryKindOfField) {
  engine.scenes().loadNow("all_fields");
  eng::GameObject& root = at("Root");
  auto* p = root.getComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(root.tag(), "Player");
  EXPECT_EQ(root.transform().localPosition(), eng::Vec3(1, 2, 0));
  EXPECT_FLOAT_EQ(root.transform().localRotation(), 30);
  EXPECT_EQ(root.transform().localScale(), eng::Vec3(2, 3, 1));
  EXPECT_EQ(at("Root/Child").transform().localPosition(), eng::Vec3(0, 1, -2));

  EXPECT_EQ(p->count, 7);
  EXPECT_FLOAT_EQ(p->speed, 2);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "hello");
  EXPECT_EQ(p->offset, eng::Vec2(0.5f, -1));
  EXPECT_EQ(p->point, eng::Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(p->tint.r, 1);
  // A channel stored as 128 of 255 is about 0.502, not exactly one half, hence the tolerance.
  EXPECT_NEAR(p->tint.g, 128 / 255.f, 1e-6);
  EXPECT_FLOAT_EQ(p->tint.b, 0);
  EXPECT_NEAR(p->tint.a, 128 / 255.f, 1e-6);
  EXPECT_EQ(p->ints, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p->floats, (std::vector<float>{0.5f, 1}));
  EXPECT_EQ(p->bools, (std::vector<bool>{true, false}));
  EXPECT_EQ(p->words, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(p->path, (std::vector<eng::Vec2>{{0, 0}, {1, 1}}));
  EXPECT_EQ(p->points, (std::vector<eng::Vec3>{{1, 2, 0}, {3, 4, 5}}));
  EXPECT_EQ(p->palette, (std::vector<eng::Color>{{0, 0, 0, 1}, {1, 0, 0.5f, 1}}));

  // Assets come from the shared cache: identity holds.
  EXPECT_EQ(p->sprite, eng::Assets::instance().get<TestSprite>("star"));
  // Stops the test here if the list is short, since frames[1] is read next.
  ASSERT_EQ(p->frames.size(), 2u);
  EXPECT_EQ(p->frames[1]->name, "sun");

  eng::GameObject& leaf = at("Root/Child/Leaf");
  eng::GameObject& buttons = at("Buttons");
  EXPECT_EQ(p->other, &leaf);  // inside an inactive parent
  EXPECT_EQ(p->anchor, &at("Root/Child").transform());
  EXPECT_EQ(p->target, buttons.getComponent<Target>());  // an object later in the file
  // A null entry keeps its place in the list, so the positions of the others do not shift.
  EXPECT_EQ(p->group, (std::vector<eng::GameObject*>{&at("Root/Child"), nullptr, &buttons}));
  EXPECT_EQ(p->targets, (std::vector<Target*>{buttons.getComponent<Target>(), leaf.getComponent<Target>()}));
  EXPECT_FALSE(buttons.getComponent<Target>()->enabled());

  ASSERT_EQ(p->onClick.size(), 3u);
  // Runs the three calls in the list. They reach their targets although one is disabled and the
  // other sits under an inactive parent.
  eng::invoke(p->onClick);
  EXPECT_EQ(buttons.getComponent<Target>()->hits, 1);
  EXPECT_EQ(buttons.getComponent<Target>()->level, 4);
  EXPECT_EQ(leaf.getComponent<Target>()->said, "hi");
}

TEST_F(SceneLoad, IncludedBaseComesFirstAndTakesOverrides) {
  engine.scenes().loadNow("level_1");
  std::vector<std::string> roots;
  for (auto* r : engine.roots()) roots.push_back(r->name());
  // The base's roots keep their order, and "Wave", which the level adds, comes after them.
  EXPECT_EQ(roots, (std::vector<std::string>{"Controller", "Background", "Wave"}));

  auto* controller = at("Controller").getComponent<Probe>();
  EXPECT_EQ(controller->count, 1);  // from the base, untouched
  EXPECT_EQ(controller->label, "level 1");
  EXPECT_EQ(controller->other, &at("Wave"));  // a base object pointing at one the level adds
  EXPECT_EQ(controller->target, at("Controller/Spawner").getComponent<Target>());

  auto* spawner = at("Controller/Spawner").getComponent<Probe>();
  EXPECT_FLOAT_EQ(spawner->speed, 2.5f);
  EXPECT_EQ(spawner->label, "spawner");
  EXPECT_NO_THROW(at("Controller/Spawner/Extra"));
  EXPECT_FALSE(at("Background").activeSelf());
  EXPECT_EQ(at("Background").transform().localPosition(), eng::Vec3(0, 4, 0));
  auto probes = at("Background").getComponents<Probe>();
  // Two components of one type on one object: an override has to reach the right one, and both
  // must keep their order.
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->label, "sky");
  EXPECT_EQ(probes[0]->count, 0);
  EXPECT_EQ(probes[1]->label, "stars");
  EXPECT_EQ(probes[1]->count, 5);
}

TEST_F(SceneLoad, FindByTagInOnCreateSeesEveryActiveObjectOfTheNewScene) {
  // The count starts at -1, so 3 shows that onCreate ran. First can count E3, which comes after
  // it, only if every object exists before the first onCreate is called.
  engine.scenes().loadNow("tag_census");
  // E1, E2 and E3; not Hidden, not E4 under an inactive parent; E3 comes after First.
  EXPECT_EQ(at("First").getComponent<TagCounter>()->found, 3);
  EXPECT_EQ(at("E3").getComponent<TagCounter>()->found, 3);
}

TEST_F(SceneLoad, FailedLoadLeavesTheCurrentSceneRunning) {
  engine.scenes().loadNow("running");
  // Lets onStart run before the list is cleared; otherwise it would show up in the tick after the
  // failed loads and look like their doing.
  engine.tick(0.02);
  Recorder::log().clear();
  size_t objects = engine.objectCount();

  EXPECT_THROW(engine.scenes().loadNow("bad/wrong_type"), eng::SceneLoadError);
  {
    eng::LogCapture log;
    // loadNow throws on failure, while load returns false and writes the reason to the log, so the
    // capture must be open around the call.
    EXPECT_FALSE(engine.scenes().load("bad/ref_path"));
    EXPECT_TRUE(log.contains("no object \"Missing\""));
  }
  // Gives anything the failed loads might have put off a chance to happen before the world is
  // compared.
  engine.tick(0.02);

  EXPECT_EQ(engine.scenes().activeScene(), "running");
  EXPECT_EQ(engine.objectCount(), objects);
  ASSERT_NE(engine.find("Runner"), nullptr);
  EXPECT_TRUE(engine.find("Runner")->getComponent<Recorder>()->isActiveAndEnabled());
  // An empty list means the running scene was neither disabled nor created again in between.
  EXPECT_TRUE(Recorder::log().empty()) << Recorder::log().front();
}

TEST_F(SceneLoad, ValidateTouchesNoWorld) {
  engine.scenes().loadNow("running");
  size_t objects = engine.objectCount();
  Recorder::log().clear();
  EXPECT_NO_THROW(eng::validateScene("all_fields"));
  EXPECT_NO_THROW(eng::validateScene("prefab_uses"));  // hooks of prefab components stay silent
  EXPECT_EQ(engine.objectCount(), objects);
  EXPECT_TRUE(Recorder::log().empty());
  EXPECT_EQ(engine.scenes().activeScene(), "running");
}

TEST(SceneLoadNoEngine, ValidateWorksWithoutARunningEngine) {
  datatest::useFixtureContent();
  // Checked first, because an engine left current by another test would make this one pass for the
  // wrong reason.
  ASSERT_FALSE(eng::Engine::hasCurrent());
  EXPECT_NO_THROW(eng::validateScene("level_1"));
  EXPECT_THROW(eng::validateScene("bad/missing_asset"), eng::SceneLoadError);
  EXPECT_FALSE(eng::Engine::hasCurrent());
}

TEST(SceneList, ListsScenesButNotIncludeParts) {
  datatest::useFixtureContent();
  auto names = eng::listScenes();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // A scene in a subfolder is listed with its folder in the name, as "bad/syntax" shows.
  for (const char* n : {"all_fields", "level_1", "prefab_uses", "running", "tag_census", "bad/syntax"})
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
  // The leading underscore marks a part that is only included, so it is no scene of its own.
  EXPECT_EQ(std::find(names.begin(), names.end(), "_level_base"), names.end());
}

}  // namespace

// Tags a pool defines may be asked for by the scene and by the prefabs the pool copies; a scene
// name may name any scene that can load. Such a scene loads as it is.
TEST_F(SceneLoad, KeysTheSceneDefinesAndScenesThatExistPass) {
  engine.scenes().loadNow("keys_ok");
  auto* asker = at("Spawner").getComponent<datatest::Asker>();
  ASSERT_NE(asker, nullptr);
  // The default is "x", so this value was read from the file.
  EXPECT_EQ(asker->kind, "b");
  EXPECT_FLOAT_EQ(asker->every, 0.1f) << "the end of the range is in it";
}
