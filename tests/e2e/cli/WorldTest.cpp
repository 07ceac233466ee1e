#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "World.h"
#include "engine/core/Assets.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TempDir.h"

namespace {

// Notes, in its last hooks, whether the systems and the save are still there, and writes a key.
struct LastWords : eng::Component {
  std::vector<std::string>* seen = nullptr;
  void note(const char* hook) {
    const bool systems = eng::PhysicsWorld::current() && eng::RenderSystem::instance();
    eng::Saves::store().saveInt(std::string("last ") + hook, 1);
    seen->push_back(std::string(hook) + (systems ? " with systems" : " without systems"));
  }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};

// Each way out of a run: the world closed at the end, or only dropped (an error return, an
// exception thrown through the run).
TEST(World, TheEngineShutsDownBeforeThePlatformAndTheSaveOnEveryWayOut) {
  eng::Assets::instance().setContentDir(DREAMGUARD_SOURCE_DIR "/content");
  struct Case {
    const char* way;
    std::function<void(dreamguard::World&)> end;
  };
  const Case cases[] = {
      {"closed", [](dreamguard::World& w) { EXPECT_TRUE(w.close()); }},
      {"dropped", [](dreamguard::World&) {}},
      {"thrown through", [](dreamguard::World&) { throw std::runtime_error("content fault"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    TempDir dir;
    std::vector<std::string> seen;
    try {
      dreamguard::World world(eng::Store::open(dir.path() / "save.db"));
      dreamguard::Options o;
      o.headless = true;
      world.openPlatform(o, dir.path());
      world.engine().createObject("bed").addComponent<LastWords>().seen = &seen;
      c.end(world);
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"disable with systems", "destroy with systems"}));
    EXPECT_EQ(eng::PhysicsWorld::current(), nullptr);
    auto saved = eng::Store::openReadOnly(dir.path() / "save.db");
    EXPECT_EQ(saved->loadInt("last disable"), 1);
    EXPECT_EQ(saved->loadInt("last destroy"), 1);
  }
}

}  // namespace
