/*
 * Drives scene changes through an engine whose builder makes scenes in code, and reads the probes'
 * journal to see which hooks ran and in what order. loadNow switches at once, load and reload wait
 * for the end of a frame, and loadAsync also waits until activation is allowed. A scene that fails
 * to build leaves the running one in place.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace eng;
using J = std::vector<std::string>;

namespace {
// Scenes made in code: "a" and "b" hold one probe each; "broken" fails half-way.
struct Fixture {
  J j;  // outlives the engine, whose shutdown still writes to it
  Engine engine;
  Fixture() {
    // The lambda keeps the fixture's address to reach the journal, so a Fixture must not be copied
    // or moved after construction.
    engine.scenes().setBuilder([this](const std::string& name, Staging& st) {
      if (name == "broken") {
        // An object is staged before the throw, so a test can check that a partly built scene
        // leaves nothing in the world.
        st.create("half");
        throw SceneLoadError("broken.json: object \"half\": expected a number");
      }
      if (name != "a" && name != "b") throw SceneLoadError("no scene " + name);
      auto& o = st.create(name + "_obj");
      addProbe(o, j, name);
    });
  }
};
}  // namespace

TEST(Scenes, SwitchDisablesAllThenDestroysAndKeepsKeepAlive) {
  Fixture f;
  f.engine.scenes().loadNow("a");
  auto& keeper = f.engine.createObject("keeper");
  addProbe(keeper, f.j, "k");
  f.engine.keepAlive(keeper);
  auto& second = f.engine.createObject("a_second");
  addProbe(second, f.j, "a2");
  f.j.clear();

  ASSERT_TRUE(f.engine.scenes().load("b"));
  EXPECT_TRUE(f.j.empty()) << "a load switches at the end of the frame";
  Time::setScale(0.25f);
  // At scale 0.25 this frame adds only 0.005 s of scaled time, less than one fixed step of 0.02 s,
  // so the journal below has no step entries.
  f.engine.tick(0.02);
  // Both leaving objects are disabled before either is destroyed, and the new scene is created
  // only after that. "k" has no disable entry because its object is kept alive.
  EXPECT_EQ(f.j,
            (J{"a:start", "k:start", "a2:start", "a:frame", "k:frame", "a2:frame", "a:late", "k:late",
               "a2:late", "a:disable", "a2:disable", "a:destroy", "a2:destroy", "b:create", "b:enable"}));
  EXPECT_EQ(f.engine.scenes().activeScene(), "b");
  EXPECT_FLOAT_EQ(Time::scale(), 1.f) << "a scene change resets the time scale";
  EXPECT_NE(f.engine.find("keeper"), nullptr);
  EXPECT_EQ(f.engine.find("a_obj"), nullptr);
}

TEST(Scenes, BrokenSceneNeverHalfStarts) {
  Fixture f;
  f.engine.scenes().loadNow("a");
  EXPECT_THROW(f.engine.scenes().loadNow("broken"), SceneLoadError);
  // load reports the same failure by returning false where loadNow throws.
  EXPECT_FALSE(f.engine.scenes().load("broken"));
  f.engine.tick(0.02);
  EXPECT_EQ(f.engine.scenes().activeScene(), "a");
  EXPECT_NE(f.engine.find("a_obj"), nullptr);
  EXPECT_EQ(f.engine.find("half"), nullptr);
}

TEST(Scenes, AsyncLoadHoldsAtNinetyPercentUntilReleased) {
  Fixture f;
  f.engine.scenes().loadNow("a");
  auto load = f.engine.scenes().loadAsync("b");
  load->allowActivation = false;
  Time::setScale(0);  // a paused game must not stall a load
  std::vector<float> progress;
  for (int i = 0; i < 5; ++i) {
    f.engine.tick(1.0 / 60);
    progress.push_back(load->progress());
  }
  // Five frames are enough to reach the hold, and the value is exactly 0.9f, not merely close to
  // it.
  EXPECT_EQ(progress.back(), 0.9f);
  for (float p : progress) EXPECT_LE(p, 0.9f);
  EXPECT_EQ(f.engine.scenes().activeScene(), "a");
  EXPECT_FALSE(load->isDone());

  load->allowActivation = true;
  // With the load already at its hold, a single tick completes the switch.
  f.engine.tick(1.0 / 60);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(load->progress(), 1.f);
  EXPECT_EQ(f.engine.scenes().activeScene(), "b");
}

TEST(Scenes, ReloadRebuildsTheActiveScene) {
  Fixture f;
  f.engine.scenes().loadNow("a");
  GameObject* before = f.engine.find("a_obj");
  f.j.clear();
  ASSERT_TRUE(f.engine.scenes().reload());
  f.engine.tick(0.02);
  GameObject* after = f.engine.find("a_obj");
  ASSERT_NE(after, nullptr);
  EXPECT_NE(std::find(f.j.begin(), f.j.end(), "a:destroy"), f.j.end());
  // The old object's destroy entry must be there, and the rebuilt object's enable must come last,
  // so the new scene starts after the old one has gone.
  EXPECT_EQ(f.j.back(), "a:enable");
  (void)before;
}
