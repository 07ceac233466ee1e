// A content error in something a scene only uses later (a pool's prefab, made at the first tick)
// is the one-line error and exit status of a bad scene, found when the scene loads: never an
// abort in the middle of a night.
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Child.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// The real content, with one prefab file replaced.
void contentWithPrefab(const fs::path& dir, const std::string& prefab, const std::string& text) {
  const fs::path real = DREAMGUARD_CONTENT_DIR;
  fs::create_directories(dir);
  for (auto& e : fs::directory_iterator(real))
    if (e.path().filename() != "prefabs") fs::create_directory_symlink(e.path(), dir / e.path().filename());
  fs::copy(real / "prefabs", dir / "prefabs", fs::copy_options::recursive);
  std::ofstream(dir / "prefabs" / (prefab + ".json"), std::ios::trunc) << text;
}

}  // namespace

TEST(ContentFaults, BrokenPoolPrefabFailsTheSceneLoadWithOneLine) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {R"({"name": "floater", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "no_such_art"}}]})",
       "\"no_such_art\""},
      {R"({"name": "floater", "components": [{"type": "NoSuchComponent"}]})", "unknown component type \"NoSuchComponent\""},
      {R"({"name": "floater", )", "invalid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TempDir tmp;
    contentWithPrefab(tmp.path() / "content", "monsters/floater", c.text);
    setenv("DREAMGUARD_CONTENT", (tmp.path() / "content").c_str(), 1);
    ChildRun r = runChild({"--headless", "--scene", "level_1", "--frames", "120", "--save-dir", (tmp.path() / "save").string()});
    unsetenv("DREAMGUARD_CONTENT");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_THAT(r.out, HasSubstr("field \"poolPrefabs\""));
    EXPECT_THAT(r.out, HasSubstr("prefab \"monsters/floater\""));
    EXPECT_THAT(r.out, HasSubstr(c.says));
    EXPECT_THAT(r.out, ::testing::Not(HasSubstr("terminate called")));
  }
}
