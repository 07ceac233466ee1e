// The build's composed forms of the real scenes and prefabs (what the game loads) are current and
// hold exactly what composing their JSON gives.
#include <gtest/gtest.h>

#include "Platform.h"
#include "engine/core/Assets.h"
#include "engine/data/Composed.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneLoader.h"
#include "support/ComposedTreeDump.h"

namespace {
struct ComposedContent : testing::Test {
  void SetUp() override {
    dreamguard::registerAllTypes();
    eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
    eng::setComposedDir(DREAMGUARD_COMPOSED_DIR);
  }
  // The composed directory and the scene cache outlive the fixture, so both are reset here to keep
  // later tests in the same process from seeing them.
  void TearDown() override {
    eng::setComposedDir({});
    eng::clearSceneDataCache();
  }
  // Any folder other than "scenes" is composed as a prefab. The ASSERT returns from this helper
  // alone, so the callers' loops go on to the next name.
  static void expectSame(std::string_view folder, const std::string& name) {
    SCOPED_TRACE(std::string(folder) + "/" + name);
    eng::data::Tree fromSources =
        folder == "scenes" ? eng::data::composeScene(name) : eng::data::composePrefab(name);
    // Only the tree built from sources is converted here; the loaded one is compared as it comes.
    eng::data::convertTree(fromSources);
    eng::data::Tree composed;
    ASSERT_TRUE(eng::data::loadComposed(folder, name, composed))
        << "no current composed form: is the build's step run?";
    EXPECT_EQ(composedtest::firstDifference(composedtest::dump(composed), composedtest::dump(fromSources)),
              "");
  }
};
}  // namespace

TEST_F(ComposedContent, EveryRealSceneIsTheCompositionOfItsSources) {
  auto scenes = eng::listScenes();
  // Without a floor on the count, an empty listing would pass with nothing compared.
  ASSERT_GT(scenes.size(), 50u);
  for (const std::string& s : scenes) expectSame("scenes", s);
}

TEST_F(ComposedContent, EveryRealPrefabIsTheCompositionOfItsSources) {
  auto prefabs = eng::listPrefabs();
  ASSERT_FALSE(prefabs.empty());
  for (const std::string& p : prefabs) expectSame("prefabs", p);
}
