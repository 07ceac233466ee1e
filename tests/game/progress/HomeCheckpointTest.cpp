// The checkpoint screen of the real home scene, after the last night of week one was won.
#include <memory>

#include <gtest/gtest.h>

#include "Platform.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "game/progress/RegisterProgress.h"
#include "game/state/SaveKeys.h"
#include "game/state/ServiceHooks.h"
#include "game/state/scr_gameData.h"

namespace {

// Runs the shipped scene with its own data instead of objects built by hand, so it also covers the
// wiring between them. The tests fill the store before openHome(), since the checkpoint is settled
// in the first ticks.
class HomeCheckpoint : public ::testing::Test {
 protected:
  HomeCheckpoint() {
    dreamguard::registerAllTypes();
    registerProgressTypes();
    eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
    // The hooks and internetStatus are global, so they are put into a known state here, offline
    // and with default hooks; the destructor resets the hooks again.
    ServiceHooks::get() = ServiceHooks{};
    scr_gameData::internetStatus = false;
    eng::Time::setScale(1);
    engine.scenes().setBuilder(eng::makeSceneBuilder());
  }
  ~HomeCheckpoint() override {
    engine.shutdown();
    ServiceHooks::get() = ServiceHooks{};
  }
  void openHome() {
    engine.scenes().loadNow("03_home_2");
    for (int i = 0; i < 3; ++i) engine.tick(1.0 / 60);
  }
  // A path that finds no object counts as not shown. If an object is renamed in the scene, the
  // checks for false must be changed too, as they would go on passing.
  bool shown(const char* path) {
    auto* o = engine.find(path);
    return o && o->activeInHierarchy();
  }

  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::Engine engine;
};

TEST_F(HomeCheckpoint, WinningTheWeeksLastNightGivesTheNextWeekACheckpoint) {
  // As the accounting of a won night 6 leaves the store, with one lost night in the week.
  store->saveInt(keys::moral, 3);
  // The mark equals the night to be launched, 7, so the checkpoint is stored under week 7 / 7 = 1.
  store->saveInt(keys::currentLevel, 7);
  store->saveInt(keys::showCPSelection, 7);
  openHome();

  EXPECT_EQ(store->loadInt(keys::moral), 4);
  EXPECT_EQ(store->loadInt(keys::checkpoint(1)), 4);
  EXPECT_EQ(store->loadInt(keys::showCPSelection), 0);
  EXPECT_TRUE(shown("checkpointCanvas/cpConclusion/conclusion/text_checkpoint"));
  EXPECT_TRUE(shown("checkpointCanvas/cpConclusion/conclusion/text_motivationRefill"));
  EXPECT_FALSE(shown("checkpointCanvas/cpConclusion/conclusion/text_motivationEarned"));

  // The message stands in for a tap, as no interface system runs here.
  engine.find("checkpointCanvas/cpConclusion/conclusion/continue")->sendMessage("Press");
  engine.tick(1.0 / 60);
  EXPECT_FALSE(shown("checkpointCanvas/cpConclusion/conclusion"));
  EXPECT_FALSE(shown("checkpointCanvas/checkpointScreen/blackBG"));
  EXPECT_TRUE(shown("Canvas/map/theLine/launch/play"));
}

// No mark is stored and night 9 starts no week, so motivation must stay at 3.
TEST_F(HomeCheckpoint, AnOrdinaryVisitShowsNoCheckpointScreen) {
  store->saveInt(keys::moral, 3);
  store->saveInt(keys::currentLevel, 9);
  openHome();
  EXPECT_EQ(store->loadInt(keys::moral), 3);
  EXPECT_FALSE(shown("checkpointCanvas/checkpointScreen"));
  EXPECT_FALSE(shown("checkpointCanvas/cpConclusion/conclusion"));
}

}  // namespace
