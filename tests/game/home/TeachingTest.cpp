// The home screens explain themselves on the real home scene: each toy's name, gun and figures;
// what each power-up does; how to earn a medal not earned yet; the aiming choices; the map's flag.
#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/SaveKeys.h"
#include "support/RealScenes.h"

namespace {

class Teaching : public RealScenes {
 protected:
  void openPanel(int panel) {
    open("03_home_2");
    engine.find("Canvas")->sendMessage("Switch", panel);
    frames(2);
  }
  std::string text(const std::string& path) {
    eng::GameObject* o = engine.find(path);
    auto* t = o ? o->getComponent<eng::Text>() : nullptr;
    return t ? t->text : "<none at " + path + ">";
  }
  float bar(const std::string& name) {
    eng::GameObject* o = engine.find("Canvas/toys/showcase/" + name + "/track/fill");
    return o ? o->transform().localScale().x : -1;
  }
};

// Shares of the best of the twelve toys, from the toys' table: damage 1.2, 0.18 s between shots
// and 24 shots a clip are the best.
TEST_F(Teaching, TheToysPageNamesTheChosenToyAndShowsItsGun) {
  struct Case {
    int toy;
    const char* name;
    const char* gun;
    float damage, rate, clip;
  };
  const Case cases[] = {
      {0, "BATTLE BEAR", "A pop gun: each shot hits the first monster in its line.", 0.5f / 1.2f,
       0.18f / 0.25f, 6 / 24.f},
      {1, "BOXING GURU", "Throws boomerangs that hit on the way out and on the way back.", 0.84f / 1.2f,
       0.18f / 0.25f, 4 / 24.f},
      {10, "NIGHT WATCHER", "A laser beam. Keep firing to charge a big beam.", 1 / 1.2f, 0.18f / 0.2f, 1},
      {11, "RAIN-BOW ARCHER", "Magic stars: the first ones fly through monsters. Rest to cool down.", 1, 1,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toy);
    store->saveInt(keys::hero(c.toy), 1);
    store->saveInt(keys::selectedHero, c.toy);
    openPanel(1);
    EXPECT_EQ(text("Canvas/toys/showcase/name"), c.name);
    EXPECT_EQ(text("Canvas/toys/showcase/gun"), c.gun);
    EXPECT_NEAR(bar("damage"), c.damage, 1e-3);
    EXPECT_NEAR(bar("rate"), c.rate, 1e-3);
    EXPECT_NEAR(bar("clip"), c.clip, 1e-3);
  }
  // The card follows a new choice without leaving the page.
  store->saveInt(keys::selectedHero, 0);
  frames(1);
  EXPECT_EQ(text("Canvas/toys/showcase/name"), "BATTLE BEAR");
}

// Every power-up says what it does, locked or not; a locked one also says when it comes.
TEST_F(Teaching, EveryPowerUpSaysWhatItDoes) {
  openPanel(2);
  const char* about[] = {"Fires on its own, fast, a while.", "Monsters slow down for a while.",
                         "A dream ring pushes them back.", "One more Z of sleep for Vure."};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const std::string row = "Canvas/powerUp/row_" + std::to_string(n);
    EXPECT_TRUE(shown((row + "/about").c_str()));
    EXPECT_EQ(text(row + "/about"), about[n - 1]);
  }
  EXPECT_TRUE(shown("Canvas/powerUp/row_2/textUnlock")) << "locked on a new game";
}

// A medal not earned yet shows, when its place is touched, its title and how to earn it.
TEST_F(Teaching, AnUnearnedMedalSaysHowToEarnIt) {
  struct Case {
    int medal;
    const char* title;
    const char* how;
  };
  const Case cases[] = {
      {0, "SLO-MO \nNew Power-Up", "Win Day 7"},
      {12, "", "Stop more than 10000 monsters"},
      {28, "", "Win every day of week 3 with three stars"},
      {33, "", "Win Day 50"},
      {39, "BATTLE BEAR\nMEDAL", "Win a day with BATTLE BEAR"},
  };
  openPanel(8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.medal);
    const std::string place = "Canvas/medal/grid/place_" + std::to_string(c.medal);
    ASSERT_FALSE(shown(("Canvas/medal/grid/medal_" + std::to_string(c.medal)).c_str()))
        << "not earned on a new game";
    eng::GameObject* o = engine.find(place);
    ASSERT_TRUE(o && o->getComponent<eng::Button>()) << "the empty place cannot be touched";
    o->getComponent<eng::Button>()->Press();
    frames(1);
    if (*c.title) {
      EXPECT_EQ(text("Canvas/medal/medal_title"), c.title);
    }
    EXPECT_FALSE(text("Canvas/medal/medal_title").empty());
    EXPECT_EQ(text("Canvas/medal/detail/medal_text"), c.how);
  }
}

// The aiming choices are explained beside them, and the map says what the week's flag is.
TEST_F(Teaching, TheAimingChoicesAndTheMapsFlagAreExplained) {
  openPanel(6);
  EXPECT_TRUE(shown("Canvas/settings/controlHelp"));
  EXPECT_EQ(text("Canvas/settings/controlHelp"), "1: at your finger\n2: just above it");
  open("03_home_2");
  frames(2);
  EXPECT_TRUE(shown("Canvas/map/flagLegend/flag"));
  EXPECT_EQ(text("Canvas/map/flagLegend/text"), "The flag: the week's checkpoint, where you start again.");
}

}  // namespace
