// Every scene and prefab in content/ loads with every check of a real load.
#include <gtest/gtest.h>

#include "Platform.h"
#include "engine/core/Assets.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneLoader.h"

namespace {
struct Content : testing::Test {
  void SetUp() override {
    dreamguard::registerAllTypes();
    eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
  }
};
}  // namespace

TEST_F(Content, EveryScenesLoads) {
  auto scenes = eng::listScenes();
  ASSERT_FALSE(scenes.empty());
  for (auto& name : scenes) EXPECT_NO_THROW(eng::validateScene(name)) << name;
}

TEST_F(Content, EveryPrefabLoads) {
  for (auto& name : eng::listPrefabs()) EXPECT_NO_THROW(eng::validatePrefab(name)) << name;
}
