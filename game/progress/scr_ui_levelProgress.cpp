/*
 * Fills a result panel from the save: the week's day marks, a sentence picked by the panel's tag,
 * and the coin figures. onCreate must derive weekNumber from the scene's level number before its
 * Refresh, because the marks depend on it; each enabling refreshes again to pick up newer values.
 * Levels count from 0 here, so level n belongs to mark n % 7 of its week.
 */
#include "game/progress/scr_ui_levelProgress.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "game/level/scr_levelStats.h"
#include "game/progress/ProgressUi.h"
#include "game/state/SaveKeys.h"
#include "game/ui/SceneUi.h"
#include "game/ui/Translations.h"

using scene_ui::setActive;

void scr_ui_levelProgress::describe(eng::TypeBuilder<scr_ui_levelProgress>& b) {
  using T = scr_ui_levelProgress;
  b.field("greenbar", &T::greenbar)
      .field("redBar", &T::redBar)
      .field("line1", &T::line1)
      .field("line2", &T::line2)
      .field("line3", &T::line3)
      .field("coins", &T::coins)
      .field("totalCoins", &T::totalCoins)
      .field("weekNumber", &T::weekNumber)
      .op("Refresh", &T::Refresh);
}

// Level 6 gives week 1, level 7 gives week 2 and level 48 gives 48 / 7 + 1 = 7. From 49 on the
// result stays at 8, the week for which Refresh leaves the marks alone.
int scr_ui_levelProgress::WeekOf(int n) { return n >= 49 ? 8 : n / 7 + 1; }

void scr_ui_levelProgress::onCreate() {
  weekNumber = WeekOf(progress_ui::sceneLevelNumber(gameObject().engine()));
  Refresh();
}

void scr_ui_levelProgress::onEnable() { Refresh(); }

void scr_ui_levelProgress::Refresh() {
  eng::Engine& engine = gameObject().engine();
  const eng::Store& store = eng::Saves::store();
  const int level = progress_ui::sceneLevelNumber(engine);
  if (weekNumber != 8) {
    // Marks are cleared first because the loop below only turns them on, and an earlier refresh
    // may have left some lit.
    for (eng::GameObject* g : greenbar) setActive(g, false);
    for (eng::GameObject* r : redBar) setActive(r, false);
    // Week 3 starts at (3 - 1) * 7 = 14 and covers levels 14 to 20, which land on marks 0 to 6. A
    // day beyond the end of greenbar is skipped.
    const int first = (weekNumber - 1) * 7;
    for (int n = first; n < first + 7; ++n)
      if (store.loadInt(keys::level(n)) > 0 && n % 7 < static_cast<int>(greenbar.size()))
        setActive(greenbar[n % 7], true);
  }
  const std::string lan = store.loadString(keys::lan);
  auto say = [&](eng::GameObject* line, const char* key) {
    scene_ui::setText(line, Translations::Writing(key, lan));
  };
  const std::string& tag = gameObject().tag();
  if (tag == "ui_gameLost") {
    // After a loss the wording follows the motivation that remains. Values outside 1 to 3 leave
    // the lines with the text they had.
    switch (store.loadInt(keys::moral)) {
      case 1:
        say(line1, "she_is");
        say(line2, "terrified");
        break;
      case 2:
        say(line1, "she_is");
        say(line2, "scared");
        break;
      case 3:
        say(line1, "she_got");
        say(line2, "disturbed");
        break;
      default:
        break;
    }
  } else if (tag == "ui_gameWon") {
    // The win sentence depends on the result stored for this level, so that result has to be saved
    // before the panel refreshes.
    switch (store.loadInt(keys::level(level))) {
      case 1:
        say(line1, "she_is");
        say(line2, "sleepy");
        break;
      case 2:
        say(line1, "she_had_a");
        say(line2, "sound_sleep");
        break;
      case 3:
        say(line1, "she_had");
        say(line2, "sweetdreams");
        break;
      default:
        break;
    }
  } else if (tag == "ui_gameOver") {
    say(line1, "she_had_a");
    say(line2, "nervous_breakdown");
    say(line3, "gameLostText");
  }
  // The night's figure comes from the live stats, rounded to the nearest whole number, so 12.6
  // shows as 13. Without a controller or stats the text stays unchanged.
  if (eng::GameObject* gc = engine.findWithTag("GameController"))
    if (auto* stats = gc->getComponent<scr_levelStats>())
      scene_ui::setText(coins, std::to_string(static_cast<int>(std::lround(stats->pointsCollected))));
  // The total comes from the save, so it includes tonight's coins only once they have been stored.
  scene_ui::setText(totalCoins, std::to_string(store.loadInt(keys::coinCount)));
}
