// The home screen between nights, on the real scene: its panels, toys, medals, map and reset.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/services/OpenAddress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/level/scr_gameReward.h"
#include "game/progress/scr_levelButton.h"
#include "game/progress/scr_ui_lineRender.h"
#include "game/state/SaveKeys.h"
#include "game/ui/shell/scr_ui_panelSwitch.h"
#include "support/RealScenes.h"

namespace {

// Drives the real scenes by object path. Tests write the save store first, then open a scene,
// because the screens take much of their state from the store as they open. Paths given to
// press(), text() and shownAt() start at "Canvas/", while any() takes them from below the canvas.
class Home : public RealScenes {
 protected:
  void home() { open("03_home_2"); }
  scr_ui_panelSwitch& shell() { return *engine.find("Canvas")->getComponent<scr_ui_panelSwitch>(); }
  // Presses a button only if a player could: it must exist, be active with all its parents and be
  // interactable. A failed ASSERT leaves just this helper, so the calling test is marked failed
  // but carries on. One frame runs afterwards to let the press take effect.
  void press(const std::string& path) {
    eng::GameObject* o = engine.find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->activeInHierarchy()) << path;
    auto* b = o->getComponent<eng::Button>();
    ASSERT_NE(b, nullptr) << path;
    ASSERT_TRUE(b->interactable) << path;
    b->Press();
    frames(1);
  }
  std::string text(const std::string& path) {
    eng::GameObject* o = engine.find(path);
    auto* t = o ? o->getComponent<eng::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  bool shownAt(const std::string& p) { return shown(p.c_str()); }
  // An object below the canvas by path, hidden ones included.
  eng::GameObject* any(const std::string& pathBelowCanvas) {
    eng::Transform* t = engine.find("Canvas")->transform().find(pathBelowCanvas);
    return t ? &t->gameObject() : nullptr;
  }
  std::string tile(int toy) { return "Canvas/toys/tilesView/tiles/tile_" + std::to_string(toy); }
  // Takes the day number from 1 as the map shows it, while weeks count from 0: day 7 is (7 - 1) /
  // 7 = 0, in week_0, and day 8 is 7 / 7 = 1, in week_1.
  std::string day(int level1) {
    return "Canvas/map/mapView/content/week_" + std::to_string((level1 - 1) / 7) + "/days/day_" +
           std::to_string(level1);
  }
  bool toyIconAnimates() {
    return engine.find("Canvas/toolbar/toyIcon")->componentNamed("scr_ui_animate")->enabled();
  }
  bool medalIconAnimates() {
    return engine.find("Canvas/toolbar/medalIcon")->componentNamed("scr_ui_animate")->enabled();
  }
};

TEST_F(Home, SwitchOpensEachPanelAndBackReturnsToTheMap) {
  // A null panel means that none of the listed panels may be open. Number 5 has the shade without
  // any of them, and 3 has neither shade nor map.
  struct Case {
    int n;
    const char* panel;
    bool shade;
    bool map;
  };
  const Case cases[] = {{0, nullptr, false, true},           {1, "Canvas/toys", true, false},
                        {2, "Canvas/powerUp", true, false},  {5, nullptr, true, false},
                        {6, "Canvas/settings", true, false}, {7, "Canvas/book", true, false},
                        {8, "Canvas/medal", true, false},    {3, nullptr, false, false}};
  const char* panels[] = {"Canvas/toys", "Canvas/powerUp", "Canvas/settings", "Canvas/book", "Canvas/medal"};
  home();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    shell().Switch(c.n);
    frames(1);
    for (const char* p : panels) EXPECT_EQ(shown(p), c.panel && std::string(p) == c.panel) << p;
    EXPECT_EQ(shown("Canvas/blackShade"), c.shade);
    EXPECT_EQ(shown("Canvas/map/theLine"), c.map);
    // Without a shade there is nothing to close, and Switch(-1) would leave for the title. The
    // list ends with such a case, 3, so the call after the loop starts from exactly that state.
    if (!c.shade) continue;
    shell().Switch(-1);  // back: closes what is open and shows the map, staying home
    frames(1);
    for (const char* p : panels) EXPECT_FALSE(shown(p)) << p;
    EXPECT_TRUE(shown("Canvas/map/theLine"));
    EXPECT_FALSE(engine.scenes().switchPending());
  }
  shell().Switch(-1);  // nothing open: back to the title
  frames(1);
  EXPECT_EQ(engine.scenes().activeScene(), "01_home");
}

TEST_F(Home, ArrivalOpensWhatTheLevelAskedForAndCallsAttentionToOneNewThing) {
  store->saveInt(keys::homeOpen, 2);  // the level's slot pop-up
  store->saveBool(keys::home_newToy, true);
  store->saveBool(keys::home_newBadge, true);
  home();
  EXPECT_TRUE(shown("Canvas/powerUp"));
  // The request is used up on arrival, which is why the next visit does not open the power-ups
  // again.
  EXPECT_EQ(store->loadInt(keys::homeOpen), 0);
  EXPECT_TRUE(toyIconAnimates());
  // Both things are new, but only the toy is pointed out. The medal's turn comes once the toy's
  // flag has been cleared by opening its page.
  EXPECT_FALSE(medalIconAnimates());
  press("Canvas/toolbar/toyIcon");
  EXPECT_FALSE(toyIconAnimates());
  EXPECT_FALSE(store->loadBool(keys::home_newToy));

  home();  // the next visit calls attention to the medal
  EXPECT_FALSE(shown("Canvas/powerUp"));
  EXPECT_TRUE(medalIconAnimates());

  store->saveBool(keys::changeHeroFromGame, true);  // the end panels' toy button
  home();
  EXPECT_TRUE(shown("Canvas/toys"));
  EXPECT_FALSE(store->loadBool(keys::changeHeroFromGame));

  store->saveInt(keys::level(49), 2);  // the final night won: its story page, once
  store->saveInt(keys::bookUnlocked, 8);
  home();
  EXPECT_TRUE(shown("Canvas/book"));
  EXPECT_TRUE(shown("Canvas/book/text_8"));
  // This saved flag is what marks the page as seen, so the visit after it finds the book closed
  // although the other values are unchanged.
  EXPECT_TRUE(store->loadBool(keys::finalVictoryResult));
  home();
  EXPECT_FALSE(shown("Canvas/book"));
}

TEST_F(Home, BuyingAToyTakesExactlyItsPrice) {
  struct Case {
    int coins;
    bool canBuy;
    int coinsAfter;
    int stateAfter;
  };
  // The two sides of the price: 720 coins buy the toy and leave 720 - 720 = 0, while 719 are one
  // short and must stay untouched.
  for (const Case& c : {Case{720, true, 0, 1}, Case{719, false, 719, 0}}) {
    SCOPED_TRACE(c.coins);
    store->saveInt(keys::coinCount, c.coins);
    // State 0 is a toy on offer but not owned, and 1 an owned one. A toy with no saved state shows
    // as locked instead.
    store->saveInt(keys::hero(1), 0);
    home();
    press("Canvas/toolbar/toyIcon");
    EXPECT_EQ(shownAt(tile(1) + "/butUnlock"), c.canBuy);
    EXPECT_EQ(shownAt(tile(1) + "/butNotEnough"), !c.canBuy);
    // The buy control itself, as a stale tile or a script could still reach it.
    any("toys/tilesView/tiles/tile_1/butUnlock")->sendMessage("UnlockNewToy");
    // With 719 coins the button is hidden, yet the message still reaches its handler, so the
    // handler has to check the coins for itself.
    frames(1);
    EXPECT_EQ(store->loadInt(keys::coinCount), c.coinsAfter);
    EXPECT_EQ(store->loadInt(keys::hero(1)), c.stateAfter);
    EXPECT_EQ(text("Canvas/map/coins/count"), std::to_string(c.coinsAfter));
    if (c.canBuy) {
      EXPECT_FALSE(shownAt(tile(1) + "/butUnlock"));
      // Buying does not select: the toy has to be pressed afterwards, and the tick must then leave
      // toy 0.
      press(tile(1) + "/toyImage");
      EXPECT_EQ(store->loadInt(keys::selectedHero), 1);
      EXPECT_TRUE(shownAt(tile(1) + "/selectedTick"));
      EXPECT_FALSE(shownAt(tile(0) + "/selectedTick")) << "buying re-shows every tile";
    }
  }
}

// The showcase follows the selection within a second, however often its page was closed and
// opened again, and after a purchase re-showed the page's tiles.
TEST_F(Home, TheShowcaseFollowsTheSelectedToyEveryTimeThePageIsShown) {
  store->saveInt(keys::coinCount, 720);
  // Toy 1 is on offer and toy 2 already owned, so the test can select one straight away and buy
  // the other later.
  store->saveInt(keys::hero(1), 0);
  store->saveInt(keys::hero(2), 1);
  home();
  auto showcase = [this] {
    auto* img = engine.find("Canvas/toys/showcase/picture")->getComponent<eng::Image>();
    return img->sprite ? img->sprite->name() : std::string("<none>");
  };
  press("Canvas/toolbar/toyIcon");
  // Enough frames for the showcase to catch up with the selection before it is read.
  frames(70);
  EXPECT_EQ(showcase(), "toys/00_bear_seated");

  // Hiding and showing the page must not stop the showcase from following, so the next selection
  // is made only after a round trip.
  press("Canvas/toys/back");
  press("Canvas/toolbar/toyIcon");
  press(tile(2) + "/toyImage");
  frames(70);
  EXPECT_EQ(showcase(), "toys/02_monkey_seated") << "after the page was closed and opened again";

  // The purchase rebuilds what the tiles show while the page stays open, the second way in which
  // the showcase could lose track.
  press(tile(1) + "/butUnlock");
  press(tile(1) + "/toyImage");
  frames(70);
  EXPECT_EQ(showcase(), "toys/01_kangaroo_seated") << "after buying a toy";
}

// Leaving a panel by its back control, or by Escape, which presses it, puts the toolbar's
// highlight back on the map's icon.
TEST_F(Home, BackFromAPanelTakesTheHighlightBackToTheMap) {
  auto slider = [this] { return engine.find("Canvas/toolbar/yellow_slider")->transform().localPosition().x; };
  auto iconX = [this](const char* icon) {
    return engine.find(std::string("Canvas/toolbar/") + icon)
        ->getComponent<eng::UiRect>()
        ->anchoredPosition.x;
  };
  const std::pair<const char*, const char*> panels[] = {
      {"medalIcon", "medal"}, {"toyIcon", "toys"}, {"powerUpIcon", "powerUp"}, {"bookIcon", "book"}};
  for (bool byEscape : {false, true}) {
    for (auto [icon, panel] : panels) {
      SCOPED_TRACE(std::string(icon) + (byEscape ? " escape" : " back"));
      home();
      press(std::string("Canvas/toolbar/") + icon);
      frames(60);
      // Makes sure the highlight really went to the panel's icon. Otherwise the last check could
      // pass on a slider that had never left the map's icon.
      ASSERT_NEAR(slider(), iconX(icon), 1);
      if (byEscape)
        pressBack();
      else
        press(std::string("Canvas/") + panel + "/back");
      frames(60);
      EXPECT_FALSE(shell().panelOpen());
      EXPECT_NEAR(slider(), iconX("playIcon"), 1);
    }
  }
}

TEST_F(Home, LockedToysAndTheCatchUpOfALaterGroup) {
  // Saved level 24 means night 24, whose win brings toys 6 to 8, is already past. Opening home
  // must make up for the missing grant.
  store->saveInt(keys::currentLevel, 24);  // toys 6-8 were never granted in this save
  home();
  press("Canvas/toolbar/toyIcon");
  EXPECT_TRUE(shownAt(tile(1) + "/text_unlockLevelStats"));  // still locked: not part of the catch-up
  EXPECT_FALSE(shownAt(tile(1) + "/butUnlock"));
  EXPECT_FALSE(shownAt(tile(1) + "/butNotEnough"));
  EXPECT_FALSE(engine.find(tile(1) + "/toyImage")->getComponent<eng::Button>()->interactable);
  // Locked toys show the night that brings them; a price only when they will have one.
  for (auto [toy, priced] : {std::pair{1, true}, {9, false}, {10, true}}) {
    EXPECT_TRUE(shownAt(tile(toy) + "/text_unlockLevelStats")) << toy;
    EXPECT_EQ(shownAt(tile(toy) + "/text_cost"), priced) << toy;
    EXPECT_EQ(shownAt(tile(toy) + "/coinImage"), priced) << toy;
  }
  // The catch-up writes state 0, on offer. Toy 6 costs nothing and can be selected from there,
  // while toy 7 has a price and no coins are saved, so it shows butNotEnough.
  for (int toy : {6, 7, 8}) EXPECT_EQ(store->loadInt(keys::hero(toy)), 0) << toy;
  press(tile(6) + "/toyImage");  // free, so selectable at once
  EXPECT_EQ(store->loadInt(keys::selectedHero), 6);
  EXPECT_TRUE(shownAt(tile(7) + "/butNotEnough"));
}

// Locked toys and power-ups name the night, as the map numbers it, whose win brings them: on that
// night they are still locked, and winning it in its real level scene opens them.
TEST_F(Home, LockedToysAndPowerUpsNameTheNightWhoseWinBringsThem) {
  // A power-up of 0 stands for none, and the list of toys may be empty. A night brings one or the
  // other.
  struct Row {
    int night;
    std::vector<int> toys;
    int powerUp;
  };
  const Row rows[] = {{3, {1, 2}, 0},     {7, {}, 2},  {10, {3, 4, 5}, 0},  {21, {}, 3},
                      {24, {6, 7, 8}, 0}, {35, {}, 4}, {38, {9, 10, 11}, 0}};
  auto powerUpRow = [](int n) { return "Canvas/powerUp/row_" + std::to_string(n); };
  auto written = [&](const std::string& path) {  // hidden or not
    eng::GameObject* o = any(path.substr(std::string("Canvas/").size()));
    auto* t = o ? o->getComponent<eng::Text>() : nullptr;
    return t ? t->text : "<none>";
  };
  // Run before and after the win with locked turned round: the lock label must go and the name
  // appear, while the night written on it stays the same.
  auto look = [&](const Row& r, bool locked) {
    home();
    press("Canvas/toolbar/toyIcon");
    for (int toy : r.toys) {
      EXPECT_EQ(shownAt(tile(toy) + "/text_unlockLevelStats"), locked) << "toy " << toy;
      EXPECT_EQ(written(tile(toy) + "/text_unlockLevelStats/day"), std::to_string(r.night)) << "toy " << toy;
    }
    if (r.powerUp == 0) return;
    shell().Switch(2);
    frames(1);
    EXPECT_EQ(shownAt(powerUpRow(r.powerUp) + "/textUnlock"), locked) << "power-up " << r.powerUp;
    EXPECT_EQ(shownAt(powerUpRow(r.powerUp) + "/puName"), !locked) << "power-up " << r.powerUp;
    EXPECT_EQ(written(powerUpRow(r.powerUp) + "/textUnlock/day"), std::to_string(r.night))
        << "power-up " << r.powerUp;
  };
  // The rows go upward over one store, so each night is played on top of what the earlier wins
  // have opened.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.night);
    // The saved level counts from 0, so 2 makes night 3 the coming one, not yet won.
    store->saveInt(keys::currentLevel, r.night - 1);
    look(r, true);
    open(("level_" + std::to_string(r.night)).c_str());
    // The win has to go through the level's own reward dialogs; if that fails, the second look
    // would only repeat the error for each toy.
    ASSERT_TRUE(endNightAcceptingRewards(true));
    look(r, false);
  }
}

TEST_F(Home, TheToysPageOpensScrolledToTheSelectedToy) {
  // The values fit rows of three toys: 0 and 2 are in the first row and give the lower end, 5 is
  // in the second and a third of the way, -0.0002 + 0.3334 = 0.3332, and 11 is in the last row at
  // 1. The tolerance of 1e-5 is finer than the small offset, so that counts too.
  for (auto [selected, value] :
       {std::pair{0, -0.0002f}, {2, -0.0002f}, {5, -0.0002f + 1.0002f / 3}, {11, 1.0f}}) {
    store->saveInt(keys::selectedHero, selected);
    home();
    press("Canvas/toolbar/toyIcon");
    EXPECT_NEAR(engine.find("Canvas/toys/scrollbar")->getComponent<eng::ScrollBar>()->value, value, 1e-5)
        << selected;
  }
}

TEST_F(Home, MedalPageCountsAndSwitchesTheSelection) {
  home();
  press("Canvas/toolbar/medalIcon");
  EXPECT_EQ(text("Canvas/medal/counter/count"), "0/52");
  for (int m = 0; m < 52; ++m) EXPECT_FALSE(shownAt("Canvas/medal/grid/medal_" + std::to_string(m))) << m;

  // Both 0 and 1 count as won, hence 2/52. Selecting a medal saved as 0 turns it into 1, so 0 is
  // one not looked at yet.
  store->saveInt(keys::medals(3), 0);
  store->saveInt(keys::medals(40), 1);
  home();
  press("Canvas/toolbar/medalIcon");
  EXPECT_EQ(text("Canvas/medal/counter/count"), "2/52");
  press("Canvas/medal/grid/medal_3");
  EXPECT_EQ(store->loadInt(keys::medals(3)), 1);
  EXPECT_EQ(text("Canvas/medal/medal_title"), "NEVER GIVE UP\nMEDAL");
  auto* big = engine.find("Canvas/medal/detail/medalInquestion")->getComponent<eng::Image>();
  auto* three = engine.find("Canvas/medal/grid/medal_3");
  EXPECT_EQ(big->sprite, three->getComponent<eng::Image>()->sprite);
  // Gives medal 3 time to be caught mid-movement. When another is selected, its animation must
  // stop and put scale and rotation back, not freeze where it was.
  frames(20);
  press("Canvas/medal/grid/medal_40");
  frames(1);
  EXPECT_EQ(big->sprite, engine.find("Canvas/medal/grid/medal_40")->getComponent<eng::Image>()->sprite);
  EXPECT_FALSE(three->componentNamed("scr_ui_animate")->enabled());
  EXPECT_FLOAT_EQ(three->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(three->transform().localRotation(), 0);
}

// New medals swell and sway; over a whole sway none reaches into the row above or below, and on
// the map a won week start's checkpoint bar stays apart from the current day's bar.
TEST_F(Home, SwayingMedalsAndTheMapsBarsKeepClearOfTheirNeighbours) {
  for (int m = 0; m < 52; ++m) store->saveInt(keys::medals(m), 0);
  store->saveInt(keys::level(0), 3);
  // Day 1 is a won week start and day 2 is the current day, so the two neighbouring days both show
  // a motivation bar.
  store->saveInt(keys::currentLevel, 1);
  eng::UiSystem ui(engine);
  // A fixed viewport gives the rectangles the same size on every machine. layout() has to run
  // again after frames that move things, or screenRect() would give old positions.
  ui.setViewport([] { return eng::Rect{0, 0, 1280, 720}; });
  home();
  ui.layout();
  auto rectOf = [&](const std::string& path) {
    return engine.find(path)->getComponent<eng::UiRect>()->screenRect();
  };
  // Apart means clear on at least one axis. Edges that just touch count as apart because of the
  // >=.
  auto apart = [](const eng::Rect& a, const eng::Rect& b) {
    return a.x >= b.x + b.w || b.x >= a.x + a.w || a.y >= b.y + b.h || b.y >= a.y + a.h;
  };
  EXPECT_TRUE(shownAt(day(1) + "/motivation_bar"));
  EXPECT_TRUE(shownAt(day(2) + "/motivation_bar"));
  EXPECT_TRUE(apart(rectOf(day(1) + "/motivation_bar"), rectOf(day(2) + "/motivation_bar")));
  EXPECT_TRUE(apart(rectOf(day(1) + "/motivation_bar"), rectOf(day(2))));

  press("Canvas/toolbar/medalIcon");
  std::vector<float> reach(52, 0);  // the largest half height of each medal's turned picture
  for (int f = 0; f < 60 * 4; ++f) {
    frames(1);
    ui.layout();
    for (int m = 0; m < 52; ++m) {
      eng::GameObject* o = engine.find("Canvas/medal/grid/medal_" + std::to_string(m));
      const eng::Rect r = o->getComponent<eng::UiRect>()->screenRect();
      // The rotation is in degrees; the factor is pi / 180, as cos and sin take radians.
      const float turn = o->transform().localRotation() * 0.017453292f;
      // Half the height of the upright box around a turned rectangle, kept at its largest over all
      // frames. A 40 by 40 picture turned by 30 degrees gives 0.5 * (34.6 + 20) = 27.3 instead of
      // 20.
      reach[m] =
          std::max(reach[m], 0.5f * (r.h * std::fabs(std::cos(turn)) + r.w * std::fabs(std::sin(turn))));
    }
  }
  // The grid has 13 medals in a row, so m + 13 lies right below m and the last row, from 39 on,
  // has nothing to compare with.
  for (int m = 0; m + 13 < 52; ++m) {
    const float gap = rectOf("Canvas/medal/grid/medal_" + std::to_string(m + 13)).y -
                      rectOf("Canvas/medal/grid/medal_" + std::to_string(m)).y;
    // The two largest reaches are added even if they occurred in different frames, so the test is
    // stricter than any single moment of the sway.
    EXPECT_GT(gap, reach[m] + reach[m + 13]) << "medal " << m << " and the one below";
  }
}

TEST_F(Home, TheMapShowsStarsLocksAndTheNightsThatCanBeChosen) {
  store->saveInt(keys::level(0), 3);
  store->saveInt(keys::level(1), 1);
  store->saveInt(keys::level(7), 2);
  store->saveInt(keys::currentLevel, 11);  // button 12 is current
  store->saveInt(keys::moral, 2);
  store->saveInt(keys::checkpoint(1), 4);
  home();
  // Counts the star objects showing on a day given from 1, so stars(1) reflects the save under
  // level(0).
  auto stars = [&](int l) {
    int n = 0;
    for (int s = 1; s <= 3; ++s) n += shownAt(day(l) + "/star (" + std::to_string(s) + ")") ? 1 : 0;
    return n;
  };
  EXPECT_EQ(stars(1), 3);
  EXPECT_EQ(stars(2), 1);
  EXPECT_EQ(stars(12), 0);
  EXPECT_TRUE(shownAt(day(12) + "/currentLevel"));
  EXPECT_FALSE(shownAt(day(11) + "/currentLevel"));
  EXPECT_TRUE(shownAt(day(20) + "/lock"));
  EXPECT_FALSE(shownAt(day(12) + "/lock"));
  EXPECT_TRUE(shownAt("Canvas/map/mapView/content/week_1/checkpoints (1)"));
  EXPECT_FALSE(shownAt("Canvas/map/mapView/content/week_2/checkpoints (1)"));
  // Five of 42 steps along a range from -0.0002 to 0.9358, which comes to about 0.1112.
  EXPECT_NEAR(engine.find("Canvas/map/Scrollbar")->getComponent<eng::ScrollBar>()->value,
              -0.0002f + (0.9358011f + 0.0002f) * 5 / 42, 1e-5);

  auto& launch = *engine.find("Canvas/map/theLine/launch")->getComponent<scr_ui_lineRender>();
  EXPECT_EQ(launch.levelNumber, 12);
  EXPECT_EQ(launch.moralValue, 2);
  EXPECT_EQ(text("Canvas/map/theLine/launch/dayNumber"), "12");
  // press() requires the button to be interactable, so the refusal comes from what the press does
  // and not from a disabled button.
  press(day(9));  // neither current nor a week start: refused
  EXPECT_EQ(launch.levelNumber, 12);
  press(day(8));  // week 2's start, with its checkpoint
  EXPECT_EQ(launch.levelNumber, 8);
  // The current night launches with the saved motivation, 2, but a week's start launches with the
  // amount kept in its checkpoint, 4.
  EXPECT_EQ(launch.moralValue, 4);
  press("Canvas/map/theLine/launch/play");
  // The chosen night and its motivation are found in the store after play is pressed. Button 8 is
  // saved as 7, as levels count from 0.
  EXPECT_EQ(store->loadInt(keys::currentLevel), 7);
  EXPECT_EQ(store->loadInt(keys::moral), 4);
  EXPECT_EQ(store->loadInt(keys::level(7)), 2) << "stars won before stay";
}

TEST_F(Home, TheResetAsksFirstAndThenLeavesAFreshGame) {
  store->saveInt(keys::coinCount, 5000);
  store->saveInt(keys::currentLevel, 9);
  store->saveInt(keys::selectedHero, 3);
  store->saveInt(keys::hero(3), 1);
  store->saveInt(keys::medals(5), 1);
  store->saveInt(keys::moral, 2);
  home();
  press("Canvas/map/settingsButton");
  EXPECT_FALSE(shown("Canvas/settings/resetConfirm"));
  press("Canvas/settings/reset");
  ASSERT_TRUE(shown("Canvas/settings/resetConfirm"));
  press("Canvas/settings/resetConfirm/no");
  EXPECT_FALSE(shown("Canvas/settings/resetConfirm"));
  // Neither opening the question nor answering no may touch the save.
  EXPECT_EQ(store->loadInt(keys::coinCount), 5000);
  EXPECT_EQ(store->loadInt(keys::currentLevel), 9);

  press("Canvas/settings/reset");
  press("Canvas/settings/resetConfirm/yes");
  frames(2);
  // A fresh game is not all zeros: toy 0 is owned and selected, motivation is 4, and medals are -1
  // because 0 already counts as a won medal.
  EXPECT_EQ(store->loadInt(keys::currentLevel), 0);
  EXPECT_EQ(store->loadInt(keys::level(0)), 0);
  EXPECT_EQ(store->loadInt(keys::coinCount), 0);
  EXPECT_EQ(store->loadInt(keys::hero(0)), 1);
  EXPECT_EQ(store->loadInt(keys::selectedHero), 0);
  EXPECT_EQ(store->loadInt(keys::moral), 4);
  for (int m = 0; m < 52; ++m) EXPECT_EQ(store->loadInt(keys::medals(m)), -1) << m;
}

TEST_F(Home, TheBookShowsTheUnlockedPagesWithTheirTexts) {
  home();
  press("Canvas/toolbar/bookIcon");
  EXPECT_TRUE(shown("Canvas/book/icons/icon_0"));
  EXPECT_FALSE(shown("Canvas/book/icons/icon_1"));
  EXPECT_TRUE(shown("Canvas/book/text_0"));
  // rfind with position 0 looks only at the very start, so a result of 0 means the text begins
  // with these words.
  EXPECT_EQ(text("Canvas/book/text_0").rfind("It was terrifying!", 0), 0u);
  // The parts of the page are joined by blank lines; finding one in front of the later words shows
  // that the text did not end after its first part.
  EXPECT_NE(text("Canvas/book/text_0").find("\n\nThat's why"), std::string::npos) << "all three parts";
  EXPECT_FALSE(shown("Canvas/book/previous"));
  press("Canvas/book/next");
  EXPECT_FALSE(shown("Canvas/book/text_1"));  // locked: its blank picture and no text
  auto* picture = engine.find("Canvas/book/picture")->getComponent<eng::Image>();
  EXPECT_EQ(picture->sprite->name(), "loading/story_blank_1");
}

// One picture per medal, the same on the reward dialog and on the medal page, no two alike.
TEST_F(Home, EveryRewardHasItsOwnPictureMatchingItsMedal) {
  open("level_1");
  // The dialog is hidden until there is a reward, so it has to be looked up among inactive
  // objects.
  eng::GameObject* dialog = engine.findIncludingInactive("ui_unlockables");
  auto* reward = dialog ? dialog->getComponent<scr_gameReward>() : nullptr;
  ASSERT_NE(reward, nullptr);
  using P = scr_gameReward::Picture;
  // The position in this list is the medal's number, so the order matters as much as the content:
  // 8 here, then 5 + 13 + 7 + 1 + 5 + 12 + 1 make 52. A medal added or moved must be placed here
  // at its own number.
  std::vector<P> byMedal = {reward->puUp_2, reward->puUp_3, reward->puUp_4, reward->firstRetry,
                            reward->hero1,  reward->hero2,  reward->hero3,  reward->hero4};
  for (int i = 0; i < 5; ++i) byMedal.push_back(reward->killPicture(i));
  for (const P& p :
       {reward->fe_floater, reward->fe_d_floater, reward->fe_freezer, reward->fe_crawler, reward->fe_spiders,
        reward->fe_planes, reward->fe_s_floater, reward->fe_bag, reward->fe_s_crawler, reward->fe_s_d_floater,
        reward->fe_bombers, reward->fe_s_spider, reward->fe_bigBoss})
    byMedal.push_back(p);
  for (int w = 0; w < 7; ++w) byMedal.push_back(reward->goodNightPicture(w));
  byMedal.push_back(reward->gameComplete);
  for (int i = 0; i < 5; ++i) byMedal.push_back(reward->levBadgePicture(i));
  for (int t = 0; t < 12; ++t) byMedal.push_back(reward->heroBadgePicture(t));
  byMedal.push_back(reward->secretAllStar);
  ASSERT_EQ(byMedal.size(), 52u);
  // The names are taken while the level is open, since home() replaces the scene that the reward
  // dialog belongs to.
  std::vector<std::string> names;
  for (const P& p : byMedal) names.push_back(p ? p->name() : "<none>");

  home();
  for (int m = 0; m < 52; ++m) {
    auto* icon = any("medal/grid/medal_" + std::to_string(m))->getComponent<eng::Image>();
    EXPECT_EQ(icon->sprite ? icon->sprite->name() : "<none>", names[m]) << m;
    // Compares each picture with all earlier ones, which covers every pair once.
    for (int k = 0; k < m; ++k) EXPECT_NE(names[k], names[m]) << k << " and " << m;
  }
}

TEST_F(Home, ALevelOffersGoingHomeOnlyBeforeTheNightStarts) {
  open("level_2");
  ASSERT_TRUE(shown("Canvas/quitOption/mainButton"));
  EXPECT_FALSE(shown("Canvas/quitOption/box"));
  press("Canvas/quitOption/mainButton");
  EXPECT_TRUE(shown("Canvas/quitOption/box"));
  press("Canvas/quitOption/box/no");
  EXPECT_FALSE(shown("Canvas/quitOption/box"));
  // Raises the flag directly instead of playing; the offer looks at it on the next frame and hides
  // itself entirely.
  scr_sceneManager::GameStart = true;
  frames(1);
  EXPECT_FALSE(shown("Canvas/quitOption"));

  // YES goes to the home screen and takes back this night's video grants, as every way out of
  // a level but a restart does.
  scr_sceneManager::GameStart = false;
  // Grants above 0 make the clearing visible, as an unset key would read 0 anyway.
  store->saveInt(keys::adForSlot, 3);
  store->saveInt(keys::adForReplay, 1);
  open("level_2");
  press("Canvas/quitOption/mainButton");
  press("Canvas/quitOption/box/yes");
  // Going home takes a number of frames that the test does not fix. The guard ends the wait after
  // 120, and the check below then reports the scene still active.
  for (int guard = 0; guard < 120 && engine.scenes().activeScene() == "level_2"; ++guard) frames(1);
  EXPECT_EQ(engine.scenes().activeScene(), "03_home_2");
  EXPECT_EQ(store->loadInt(keys::adForSlot), 0);
  EXPECT_EQ(store->loadInt(keys::adForReplay), 0);
}

// The sentence under the stars and the motivation left, as the result panels show them.
TEST_F(Home, TheResultPanelsSayHowSheSleptAndHowMuchMotivationIsLeft) {
  // The motivation left is also the number of bar segments expected. A lost night is saved as -1
  // stars.
  struct Case {
    const char* panel;
    int moral;
    int stars;
    const char* line1;
    const char* line2;
    int segments;
  };
  const Case cases[] = {{"ui_gameWon", 4, 3, "SHE HAD", "SWEET DREAMS", 4},
                        {"ui_gameWon", 3, 1, "SHE IS", "SLEEPY", 3},
                        {"ui_gameLost", 2, -1, "SHE IS", "SCARED", 2},
                        {"ui_gameLost", 1, -1, "SHE IS", "TERRIFIED", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.panel) + " " + std::to_string(c.moral));
    store->saveInt(keys::moral, c.moral);
    store->saveInt(keys::level(1), c.stars);
    // level(0) is the night before, already won, and level(1) belongs to level_2, the scene opened
    // here. The day marks at the end rely on the first.
    store->saveInt(keys::level(0), 2);
    open("level_2");
    eng::GameObject* panelObj = engine.findIncludingInactive(c.panel);
    ASSERT_NE(panelObj, nullptr);
    // The panel is shown without playing a night, so what it says can only come from the saved
    // values. It fills itself in during the next frame.
    panelObj->setActive(true);
    frames(1);
    const std::string p = std::string("Canvas/") + c.panel;
    EXPECT_EQ(text(p + "/msg1"), c.line1);
    EXPECT_EQ(text(p + "/msg2"), c.line2);
    int shownSegments = 0;
    for (const char* seg : {"04_red", "03_orange", "02_yellow", "01_green"})
      shownSegments += shownAt(p + "/motivation/bar/" + seg) ? 1 : 0;
    EXPECT_GE(shownSegments, c.segments);  // a lost run also shows the segment it just lost
    EXPECT_LE(shownSegments, c.segments + 1);
    EXPECT_FALSE(text(p + "/motivation/value").empty());
    EXPECT_TRUE(shownAt(p + "/motivation/days/day_0/won")) << "night 1 of the week was won";
    EXPECT_FALSE(shownAt(p + "/motivation/days/day_2/won"));
  }
}

TEST_F(Home, TheEndPanelsToyButtonShowsTheSelectedToy) {
  const struct {
    int toy;
    const char* picture;
  } cases[] = {{0, "toys/00_bear_face"},
               {1, "toys/01_kangaroo_face"},
               {5, "toys/05_cow_face"},
               {11, "toys/11_unicorn_face"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toy);
    store->saveInt(keys::selectedHero, c.toy);
    open("level_3");
    for (const char* button : {"ui_gameWon/toyWon", "ui_gameLost/toyLost"}) {
      // Cuts the panel's name off the path: "ui_gameWon/toyWon" gives "ui_gameWon". The panel has
      // to be active for the button in it to choose its picture.
      eng::GameObject* panelObj = any(std::string(button).substr(0, std::string(button).find('/')));
      panelObj->setActive(true);
      frames(1);
      auto* img = any(std::string(button) + "/circleImage")->getComponent<eng::Image>();
      EXPECT_EQ(img->sprite ? img->sprite->name() : "<none>", c.picture) << button;
      panelObj->setActive(false);
    }
  }
}

// The shop's three squares: the first slot is always there, bought slots look open, the one for
// sale invites, the third stays locked until the second is bought.
TEST_F(Home, TheSlotShopShowsWhichSlotsAreBought) {
  store->saveInt(keys::powerUpSlots, 1);  // a night has shown the slots
  store->saveInt(keys::costOfSlot, 100);
  store->saveInt(keys::coinCount, 1000);
  home();
  shell().Switch(2);
  frames(1);
  // Joins the three picture names, each followed by a space, so the expected strings end in one as
  // well.
  auto squares = [&] {
    std::string names;
    for (const char* s : {"slot_0", "slot_1", "slot_2"}) {
      auto* img = any(std::string("powerUp/shop/slots/") + s)->getComponent<eng::Image>();
      names += (img->sprite ? img->sprite->name() : "<none>") + " ";
    }
    return names;
  };
  EXPECT_EQ(squares(), "powerups/slot_empty powerups/slot_add powerups/slot_locked ");
  // Buying the second slot changes two squares: its own becomes open, and the third goes from
  // locked to being the one for sale.
  press("Canvas/powerUp/shop/button2");
  EXPECT_EQ(squares(), "powerups/slot_empty powerups/slot_empty powerups/slot_add ");
  // Closing and opening the page makes it draw the squares again from the save, which must agree
  // with what the purchase showed at once.
  shell().Switch(0);
  shell().Switch(2);
  frames(1);
  EXPECT_EQ(squares(), "powerups/slot_empty powerups/slot_empty powerups/slot_add ");
  // Written straight to the store without a purchase, so the third square can only look open if
  // the page reads this flag when shown.
  store->saveBool(keys::powerUpSlot_3, true);
  shell().Switch(0);
  shell().Switch(2);
  frames(1);
  EXPECT_EQ(squares(), "powerups/slot_empty powerups/slot_empty powerups/slot_empty ");
}

TEST_F(Home, TheTitlesStagesViewShowsEveryDaysStars) {
  store->saveInt(keys::level(0), 3);
  store->saveInt(keys::level(1), 2);
  // Saved level 2 is day 3: days 1 and 2 are won, day 3 carries the sticker of the current day,
  // and day 4 is still locked.
  store->saveInt(keys::currentLevel, 2);
  store->saveInt(keys::level(2), 0);
  open("01_home");
  EXPECT_FALSE(shown("Canvas/stages"));
  press("Canvas/stagesButton");
  ASSERT_TRUE(shown("Canvas/stages"));
  // The stages view takes the place of the play button, which has to return when the view is
  // closed.
  EXPECT_FALSE(shown("Canvas/play"));
  EXPECT_TRUE(shown("Canvas/stages/grid/day_1/star3"));
  EXPECT_TRUE(shown("Canvas/stages/grid/day_2/star2"));
  EXPECT_FALSE(shown("Canvas/stages/grid/day_2/star3"));
  EXPECT_TRUE(shown("Canvas/stages/grid/day_3/yellow_sticker"));
  EXPECT_FALSE(shown("Canvas/stages/grid/day_4/levelNumber")) << "locked";
  press("Canvas/stages/back");
  EXPECT_TRUE(shown("Canvas/play"));
  press("Canvas/stagesButton");
  press("Canvas/stages/open");
  frames(1);
  EXPECT_EQ(engine.scenes().activeScene(), "03_home_2");
}

// A dialog over the night covers the controls under it: a touch anywhere on them reaches the
// dialog. Before the start the new week's checkpoint covers the back control; the rate box covers
// the won panel it is offered over.
TEST_F(Home, TheNightsDialogsCoverTheControlsUnderThem) {
  struct Case {
    int checkpoint;
    const char* under;
    const char* dialog;
  };  // paths below the canvas
  for (const Case& c :
       {Case{7, "quitOption/mainButton", "cpConclusion"}, Case{0, "ui_gameWon/home", "rateGameMessageBox"},
        Case{0, "ui_gameWon/next", "rateGameMessageBox"}}) {
    SCOPED_TRACE(c.under);
    store->saveInt(keys::showCPSelection, c.checkpoint);
    store->saveInt(keys::currentLevel, 7);
    // Sets the page on construction and clears it on destruction, so a failed ASSERT that leaves
    // the test early cannot pass the setting on to later tests.
    struct StorePage {  // the rate box is offered only with a page to rate at
      StorePage() {
        eng::Settings s;
        s.storePage = "https://store.example.org/app/dreamguard";
        eng::setAllowedAddresses(s);
      }
      ~StorePage() { eng::setAllowedAddresses({}); }
    } storePage;
    eng::UiSystem ui(engine);
    ui.setViewport([] { return eng::Rect{0, 0, 1280, 720}; });
    open("level_8");
    eng::GameObject* under = any(c.under);
    ASSERT_NE(under, nullptr);
    // Turns on the control and all its parents: the won panel is hidden at this point, and a
    // control in it could not be hit even without a dialog on top.
    for (eng::GameObject* o = under; o; o = o->parent()) o->setActive(true);
    any(c.dialog)->setActive(true);
    ui.layout();
    const eng::Rect r = under->getComponent<eng::UiRect>()->screenRect();
    // Aims at the middle of the width, 4 above the bottom: a control at x 600, y 600 and 80 by 80
    // is touched at (640, 676). A dialog that covers only its upper part would be caught.
    eng::GameObject* hit = ui.raycast({r.x + r.w / 2, r.y + r.h - 4});  // its lower edge
    ASSERT_NE(hit, nullptr);
    // Any object inside the dialog will do, so only the start of the path is compared.
    EXPECT_EQ(hit->path().rfind(std::string("Canvas/") + c.dialog, 0), 0u) << hit->path();
  }
}

// A week's first night shows its story page on the loading screen without covering the week, the
// days to go or the day names.
TEST_F(Home, TheStoryPageLeavesTheWeekPageInSight) {
  eng::UiSystem ui(engine);
  ui.setViewport([] { return eng::Rect{0, 0, 1280, 720}; });
  // Nothing is saved, so the level reads as 0, the first day of the first week, and its story page
  // opens with text_0.
  open("02_loading");
  ASSERT_TRUE(shown("Canvas/monday_story/text_0"));
  ui.layout();
  auto rectOf = [&](const std::string& path) {
    return engine.find(path)->getComponent<eng::UiRect>()->screenRect();
  };
  // The strict comparisons let rectangles share an edge without counting as covering each other.
  auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  std::vector<std::string> weekPage = {"Canvas/book/weekNumber", "Canvas/book/nightsLeft"};
  for (int d = 0; d < 7; ++d) weekPage.push_back("Canvas/book/days/dayName_" + std::to_string(d));
  for (const char* part : {"Canvas/monday_story/picture", "Canvas/monday_story/text_0"})
    for (const std::string& w : weekPage)
      EXPECT_FALSE(overlap(rectOf(part), rectOf(w))) << part << " covers " << w;
  // The rectangles would pass just as well around an empty picture, so the picture itself has to
  // be there too.
  EXPECT_NE(engine.find("Canvas/monday_story/picture")->getComponent<eng::Image>()->sprite, nullptr);
}

}  // namespace

TEST_F(Home, TheSettingsShowTheBuildsVersionSmall) {
  // Has to be set before the scene is opened, so the settings page finds it when it writes its
  // label.
  ServiceHooks::get().appVersion = "2.3.4 (0123abcdef)";
  home();
  press("Canvas/map/settingsButton");
  EXPECT_EQ(text("Canvas/settings/version"), "v2.3.4 (0123abcdef)");
  const auto* t = engine.find("Canvas/settings/version")->getComponent<eng::Text>();
  EXPECT_LT(t->fontSize, engine.find("Canvas/settings/musicRow/label")->getComponent<eng::Text>()->fontSize);
  // The hooks are shared by the whole test program, so the version is taken out again for the
  // tests that follow.
  ServiceHooks::get().appVersion.clear();
}

// Choosing a language writes the whole home screen in it at once and leaves the settings open.
TEST_F(Home, TheSettingsSwitchTheLanguageAndReopenOnTheSettings) {
  store->saveString(keys::lan, "en");
  home();
  press("Canvas/map/settingsButton");
  const std::string en = "Canvas/settings/languageRow/languages/en",
                    sp = "Canvas/settings/languageRow/languages/sp";
  EXPECT_TRUE(shownAt(en + "/tick"));
  EXPECT_FALSE(shownAt(sp + "/tick"));
  EXPECT_EQ(text("Canvas/settings/title"), "SETTINGS");

  press(sp);
  frames(2);  // the home screen again, on the settings
  EXPECT_EQ(store->loadString(keys::lan), "sp");
  ASSERT_TRUE(shownAt("Canvas/settings"));
  // A title, a row label and the ticks are read after the reload, so a page that translated only a
  // part of itself would fail.
  EXPECT_EQ(text("Canvas/settings/title"), "AJUSTES");
  EXPECT_EQ(text("Canvas/settings/musicRow/label"), "MÚSICA");
  EXPECT_TRUE(shownAt(sp + "/tick"));
  EXPECT_FALSE(shownAt(en + "/tick"));
  EXPECT_EQ(store->loadInt(keys::homeOpen), 0) << "used once";

  // Switching back shows that the choice works in both directions, and that the settings open
  // again although the first request was used up.
  press(en);
  frames(2);
  EXPECT_EQ(store->loadString(keys::lan), "en");
  EXPECT_EQ(text("Canvas/settings/title"), "SETTINGS");
}
