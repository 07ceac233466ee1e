// The power-up objects of the shared level and the pickup prefabs load with every check of a
// real load (paths, operations bound to buttons, assets).
#include <gtest/gtest.h>

#include "Platform.h"
#include "engine/core/Assets.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneLoader.h"
#include "game/powerups/RegisterPowerUps.h"

TEST(PowerUpContent, LevelsAndPickupPrefabsLoad) {
  dreamguard::registerAllTypes();
  registerPowerUpTypes();
  eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
  for (const char* scene : {"level_2", "level_8"}) EXPECT_NO_THROW(eng::validateScene(scene)) << scene;
  for (const char* prefab : {"powerups/pu_infinite", "powerups/pu_freeze", "powerups/pu_plusOne",
                             "powerups/pu_dreamBurst", "powerups/power_gather", "powerups/powerSpawner"})
    EXPECT_NO_THROW(eng::validatePrefab(prefab)) << prefab;
}
