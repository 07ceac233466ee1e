// The level events a real night writes to the analytics file: the start when the scene is made,
// and one end event (complete, fail or quit) with the night's data when the scene is left.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/Analytics.h"
#include "game/level/scr_levelStats.h"
#include "game/state/SaveKeys.h"
#include "support/RealScenes.h"
#include "support/TempDir.h"

namespace {

using json = nlohmann::json;

class LevelAnalytics : public RealScenes {
 protected:
  LevelAnalytics() { eng::Analytics::setFile(file); }
  // Runs before the members are destroyed, so analytics lets go of the path while the directory
  // still exists.
  ~LevelAnalytics() override { eng::Analytics::setFile({}); }

  std::vector<json> events() {
    std::ifstream in(file);
    std::vector<json> out;
    // Each line must be a whole JSON object; parse throws on a damaged one. A missing file gives
    // an empty list.
    for (std::string l; std::getline(in, l);) out.push_back(json::parse(l));
    return out;
  }

  // Declared before file, whose initialiser uses it.
  TempDir dir;
  std::filesystem::path file = dir.path() / "analytics.jsonl";
};

TEST_F(LevelAnalytics, EachNightWritesItsStartAndOneEndWithItsData) {
  enum class End { Won, Lost, Quit };
  const struct {
    const char* name;
    End end;
    const char* event;
    int moral;  // after the night
  } cases[] = {
      {"won", End::Won, "levelComplete", 3},
      {"lost", End::Lost, "levelFail", 2},
      {"quit before the start", End::Quit, "levelQuit", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with no file, so the indices below count its own events.
    std::filesystem::remove(file);
    // Set again for each case because a lost night lowers it.
    store->saveInt(keys::moral, 3);
    store->saveInt(keys::currentLevel, 2);
    store->saveInt(keys::selectedHero, 0);
    open("level_3");
    if (c.end != End::Quit) {
      // A fraction above one half shows rounding: 41.6 is reported as 42, where cutting it off
      // would give 41.
      engine.findWithTag("GameController")->getComponent<scr_levelStats>()->pointsCollected = 41.6f;
      scr_sceneManager::GameStart = true;
      (c.end == End::Won ? scr_sceneManager::won : scr_sceneManager::lost) = true;
      scr_sceneManager::interactionOn = false;
      // The limit of 1800 frames turns a panel that fails to appear into a failed check instead of
      // a hang.
      for (int guard = 0; guard < 60 * 30 && !panel("ui_gameWon") && !panel("ui_gameLost"); ++guard) {
        if (panel("ui_unlockables")) engine.find("Canvas/ui_unlockables/accept")->sendMessage("Press");
        frames(1);
      }
    }
    // Leaving the level writes the end event, so the file is read after this.
    engine.scenes().loadNow("01_home");
    // These flags are static and would carry over into the next case.
    scr_sceneManager::GameStart = scr_sceneManager::won = scr_sceneManager::lost = false;

    const std::vector<json> e = events();
    // Four start events and one end event. It is an assertion because the indices below would
    // otherwise run past the list.
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0]["event"], "levelStart");
    EXPECT_EQ(e[0]["params"], (json{{"levelName", "Week 0  Wed"}, {"level", 3}}));
    EXPECT_EQ(e[1]["event"], "Week 0  Wed");
    EXPECT_EQ(e[2]["event"], "3");
    EXPECT_EQ(e[3]["event"], "level_start");
    EXPECT_EQ(e[3]["params"], (json{{"level_name", "Week 0  Wed"}}));

    const json& end = e[4];
    EXPECT_EQ(end["event"], c.event);
    EXPECT_EQ(end["params"]["Motivation"], c.moral);
    EXPECT_EQ(end["params"]["zCoins collected"], c.end == End::Quit ? 0 : 42);
    EXPECT_EQ(end["params"]["Toys played"], "Toy 0");
    EXPECT_EQ(end["params"]["level"], 3);
    if (c.end == End::Won) {
      // The exact number of stars is left open; a won night has at least one.
      EXPECT_GE(end["params"]["Stars achieved"].get<int>(), 1);
    } else {
      EXPECT_EQ(end["params"]["Stars achieved"], 0);
    }
  }
}

}  // namespace
