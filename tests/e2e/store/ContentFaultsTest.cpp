// A content error in something a scene only uses later (a pool's prefab, made at the first tick)
// is the one-line error and exit status of a bad scene, found when the scene loads: never an
// abort in the middle of a night.
#include <cstdlib>
#include <fstream>
#include <string>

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
      {R"({"name": "floater", "components": [{"type": "NoSuchComponent"}]})",
       "unknown component type \"NoSuchComponent\""},
      {R"({"name": "floater", )", "invalid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TempDir tmp;
    contentWithPrefab(tmp.path() / "content", "monsters/floater", c.text);
    setenv("DREAMGUARD_CONTENT", (tmp.path() / "content").c_str(), 1);
    ChildRun r = runChild({"--headless", "--scene", "level_1", "--frames", "120", "--save-dir",
                           (tmp.path() / "save").string()});
    unsetenv("DREAMGUARD_CONTENT");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_THAT(r.out, HasSubstr("field \"poolPrefabs\""));
    EXPECT_THAT(r.out, HasSubstr("prefab \"monsters/floater\""));
    EXPECT_THAT(r.out, HasSubstr(c.says));
    EXPECT_THAT(r.out, ::testing::Not(HasSubstr("terminate called")));
  }
}

namespace {

// The real content with one more scene: `text`, saved as scenes/NAME.json.
void contentWithScene(const fs::path& dir, const std::string& name, const std::string& text) {
  const fs::path real = DREAMGUARD_CONTENT_DIR;
  fs::create_directories(dir / "scenes");
  for (auto& e : fs::directory_iterator(real))
    if (e.path().filename() != "scenes") fs::create_directory_symlink(e.path(), dir / e.path().filename());
  for (auto& e : fs::directory_iterator(real / "scenes"))
    fs::create_symlink(e.path(), dir / "scenes" / e.path().filename());
  std::ofstream(dir / "scenes" / (name + ".json"), std::ios::trunc) << text;
}

}  // namespace

// A night whose content could never end it (a spawner asking for a kind its pool lacks, a spawn
// that never comes round, a total beyond any night) is refused when the scene loads, naming the
// field: before, the first loaded silently and logged "spawn abandoned" for good, the second loaded
// without a word.
TEST(ContentFaults, ANightThatCouldNeverEndFailsItsLoadNamingTheField) {
  struct Case {
    const char* overrides;
    const char* says;
  };
  const Case cases[] = {
      {R"("ghostPapa/spawner1": {"scr_ghostSpawner": {"ghostType": "ghost_nobody"}})",
       "object \"ghostPapa/spawner1\" component \"scr_ghostSpawner\" field \"ghostType\": no pool tag "
       "\"ghost_nobody\" "
       "in scene \"night\""},
      {R"("ghostPapa/spawner2": {"scr_ghostSpawner": {"spawnInterval": 1e308}})",
       "object \"ghostPapa/spawner2\" component \"scr_ghostSpawner\" field \"spawnInterval\": 1e+308 is out "
       "of range: "
       "expected -60 to 600"},
      {R"("ghostPapa/spawner2": {"scr_ghostSpawner": {"offsetTime": -1e9}})",
       "field \"offsetTime\": -1000000000.0 is out of range: expected -600 to 600"},
      {R"("waveScript": {"lss1a_enemySetup": {"totalEnemies": 100000}})",
       "field \"totalEnemies\": 100000 is out of range: expected 0 to 1000"},
      {R"("sceneManager": {"scr_sceneManager": {"afterShoot": 86400}})",
       "field \"afterShoot\": 86400 is out of range: expected 0 to 60"},
      {R"("sceneManager": {"scr_levelStats": {"totalHealth": 0}})",
       "field \"totalHealth\": 0 is out of range: expected 1 to 1000"},
      // The floaters' remains are asked for by their code default, not by a written value.
      {R"("objectPooler": {"scr_objectPooler": {"poolTags": ["pu_infy", "pu_freeze", "pu_plusOne", "pu_dreamBurst",
          "power_gather", "bullet1", "bulletMark", "bullet2", "bullet_magic1", "bullet_magic1_big", "sticky_bomb", "puff",
          "textPoint", "ghost_floater", "ps_floater_renamed"]}})",
       "prefab \"monsters/floater\": content/prefabs/monsters/floater.json: object \"floater\" component "
       "\"scr_ghost_main\" "
       "field \"deadBodyName\" (its default): no pool tag \"ps_floater\""},
      {R"("objectPooler": {"scr_objectPooler": {"poolTags": ["pu_infy", "pu_infy"]}})",
       "field \"poolTags\"[1]: pool tag \"pu_infy\" is defined twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.overrides);
    TempDir tmp;
    contentWithScene(tmp.path() / "content", "night",
                     std::string(R"({"include": "level_1", "overrides": {)") + c.overrides + "}}");
    setenv("DREAMGUARD_CONTENT", (tmp.path() / "content").c_str(), 1);
    ChildRun r = runChild(
        {"--headless", "--scene", "night", "--frames", "60", "--save-dir", (tmp.path() / "save").string()});
    unsetenv("DREAMGUARD_CONTENT");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_THAT(r.out, HasSubstr(c.says));
    EXPECT_THAT(r.out, ::testing::Not(HasSubstr("spawn abandoned")));
  }
}

// A broken medal table stops the game at start, naming the file, the line and the entry, before
// the save is opened: nothing is played on a table that would grant the wrong rewards.
TEST(ContentFaults, ABrokenMedalTableStopsTheStartBeforeTheSaveIsOpened) {
  TempDir tmp;
  const fs::path real = DREAMGUARD_CONTENT_DIR;
  const fs::path content = tmp.path() / "content";
  fs::create_directories(content / "data");
  for (auto& e : fs::directory_iterator(real))
    if (e.path().filename() != "data") fs::create_directory_symlink(e.path(), content / e.path().filename());
  std::ifstream in(real / "data" / "medals.txt");
  std::ofstream out(content / "data" / "medals.txt");
  int lineNumber = 0, broken = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.rfind("12 ", 0) == 0) {
      line = "12  b_lev5 kills kill=4 more_than=ten";
      broken = lineNumber;
    }
    out << line << "\n";
  }
  out.close();
  ASSERT_GT(broken, 0);
  setenv("DREAMGUARD_CONTENT", content.c_str(), 1);
  ChildRun r = runChild({"--headless", "--frames", "10", "--save-dir", (tmp.path() / "save").string()});
  unsetenv("DREAMGUARD_CONTENT");
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_THAT(r.out, HasSubstr("medal table \"data/medals.txt\": line " + std::to_string(broken) +
                               ", medal 12 b_lev5: more_than=ten is not a whole number"));
  EXPECT_FALSE(fs::exists(tmp.path() / "save" / "save.db"));
}
