// Details of the home, title and night screens a player meets on the real scenes: no control that
// does nothing, no picture that promises what is not there, clicks that sound.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/OpenAddress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/state/SaveKeys.h"
#include "game/ui/anim/scr_ui_animate.h"
#include "game/ui/shell/scr_bottomToolbar.h"
#include "game/ui/shell/scr_ui_panelSwitch.h"
#include "support/RealScenes.h"

namespace {

class MenuDetails : public RealScenes {
 protected:
  MenuDetails() {
    eng::setSpawnFunction([this](const std::vector<std::string>& argv) {
      started.push_back(argv);
      return std::string();
    });
  }
  ~MenuDetails() override {
    eng::setSpawnFunction(nullptr);
    eng::setAllowedAddresses({});
  }
  scr_ui_panelSwitch& shell() { return *engine.find("Canvas")->getComponent<scr_ui_panelSwitch>(); }
  eng::GameObject* any(const std::string& pathBelowCanvas) {
    eng::Transform* t = engine.find("Canvas")->transform().find(pathBelowCanvas);
    return t ? &t->gameObject() : nullptr;
  }
  void press(const std::string& path) {
    eng::GameObject* o = engine.find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->activeInHierarchy()) << path;
    o->getComponent<eng::Button>()->Press();
    frames(1);
  }
  std::string text(const std::string& path) {
    eng::GameObject* o = engine.find(path);
    auto* t = o ? o->getComponent<eng::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  // The clip the interface source was last given, "" when none.
  std::string lastClick() {
    auto* source = engine.findWithTag("uiSfx")->getComponent<eng::AudioSource>();
    return source->clip() ? source->clip()->name : "";
  }
  float highlightX() { return engine.find("Canvas/toolbar/yellow_slider")->transform().localPosition().x; }

  std::vector<std::vector<std::string>> started;
};

// Settings without any configured address: the policy shipped with the game opens, and the rate
// and report controls, which would have nowhere to go, are not there. With the addresses, each
// control opens its own page.
TEST_F(MenuDetails, TheSettingsLinksNeverLeadNowhere) {
  open("03_home_2");
  shell().Switch(6);
  frames(1);
  EXPECT_TRUE(shown("Canvas/settings/privacy"));
  EXPECT_FALSE(shown("Canvas/settings/rate"));
  EXPECT_FALSE(shown("Canvas/settings/report"));
  press("Canvas/settings/privacy");
  ASSERT_EQ(started.size(), 1u);
  const std::string page =
      std::filesystem::canonical(std::filesystem::path(DREAMGUARD_CONTENT_DIR) / "pages/privacy-policy.html")
          .string();
  ASSERT_EQ(started[0].size(), 2u);
  EXPECT_EQ(started[0][0], "xdg-open");
  EXPECT_EQ(started[0][1].substr(0, 7), "file://");
  EXPECT_NE(started[0][1].find("/pages/privacy-policy.html"), std::string::npos) << started[0][1];
  EXPECT_TRUE(std::filesystem::is_regular_file(page));

  eng::Settings s;
  s.storePage = "https://store.example.org/app/dreamguard";
  s.makerSite = "https://maker.example.org";
  eng::setAllowedAddresses(s);
  shell().Switch(0);
  shell().Switch(6);
  frames(1);
  started.clear();
  for (const char* control : {"privacy", "rate", "report"}) press(std::string("Canvas/settings/") + control);
  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(started[0][1], "https://maker.example.org/privacy-policy");
  EXPECT_EQ(started[1][1], "https://store.example.org/app/dreamguard");
  EXPECT_EQ(started[2][1], "https://maker.example.org/bugreport");
}

// The aiming choice is one colour set: the chosen scheme full, the other at half strength.
TEST_F(MenuDetails, TheAimingChoiceShowsTheChosenSchemeFull) {
  open("03_home_2");
  shell().Switch(6);
  frames(1);
  auto alpha = [&](int k) {
    return engine.find("Canvas/settings/controlRow/controls/button" + std::to_string(k))
        ->getComponent<eng::Image>()
        ->color.a;
  };
  EXPECT_FLOAT_EQ(alpha(1), 1.0f);
  EXPECT_FLOAT_EQ(alpha(2), 0.5f);
  press("Canvas/settings/controlRow/controls/button2");
  EXPECT_EQ(store->loadInt(keys::setting_controller), 2);
  EXPECT_FLOAT_EQ(alpha(1), 0.5f);
  EXPECT_FLOAT_EQ(alpha(2), 1.0f);
}

// The policy says what this game keeps and that nothing leaves the device.
TEST_F(MenuDetails, TheShippedPolicyNamesWhatIsKeptAndThatNothingIsSent) {
  std::ifstream in(std::filesystem::path(DREAMGUARD_CONTENT_DIR) / "pages/privacy-policy.html");
  const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char* says : {"save.db", "settings.json", "analytics.jsonl", "local storage", "sends nothing"})
    EXPECT_NE(html.find(says), std::string::npos) << says;
}

// A won night with the rate prompt due: without a store page there is nothing to rate at, so
// the box stays away; with one it is offered.
TEST_F(MenuDetails, TheRateBoxIsOfferedOnlyWithAStorePage) {
  for (bool storePage : {false, true}) {
    SCOPED_TRACE(storePage);
    eng::Settings s;
    if (storePage) s.storePage = "https://store.example.org/app/dreamguard";
    eng::setAllowedAddresses(s);
    store->saveInt(keys::engageCount, 12);  // the night's start makes it 13
    store->saveBool(keys::android_rate_done, false);
    open("level_4");
    ASSERT_TRUE(endNightAcceptingRewards(true));
    frames(60 * 2);
    EXPECT_EQ(panel("rateGameMessageBox") != nullptr, storePage);
  }
}

// Medal 3's picture is the first one the page could show; nothing is chosen before a touch.
TEST_F(MenuDetails, NoMedalIsChosenBeforeOneIsTouched) {
  for (int m : {3, 13}) store->saveInt(keys::medals(m), 1);
  open("03_home_2");
  shell().Switch(8);
  frames(30);
  for (int m : {3, 13}) {
    auto* a = static_cast<scr_ui_animate*>(
        any("medal/grid/medal_" + std::to_string(m))->componentNamed("scr_ui_animate"));
    EXPECT_FALSE(a->specialArrival) << m;
  }
  press("Canvas/medal/grid/medal_13");
  frames(2);
  EXPECT_TRUE(static_cast<scr_ui_animate*>(any("medal/grid/medal_13")->componentNamed("scr_ui_animate"))
                  ->specialArrival);
  EXPECT_FALSE(static_cast<scr_ui_animate*>(any("medal/grid/medal_3")->componentNamed("scr_ui_animate"))
                   ->specialArrival);
}

// The slot shop: nothing to fill or buy before a night has shown the slots; sold out, it says so
// instead of announcing a new slot.
TEST_F(MenuDetails, TheSlotShopSaysWhatItHas) {
  store->saveInt(keys::coinCount, 60000);
  open("03_home_2");
  shell().Switch(2);
  frames(1);
  EXPECT_FALSE(shown("Canvas/powerUp/shop/slots"));
  EXPECT_FALSE(shown("Canvas/powerUp/shop/button2"));
  EXPECT_TRUE(shown("Canvas/powerUp/shop/notYet"));
  EXPECT_EQ(text("Canvas/powerUp/shop/notYet"), "POWER-UP SLOTS OPEN ON DAY 2");

  store->saveInt(keys::powerUpSlots, 1);
  store->saveBool(keys::powerUpSlot_2, true);
  store->saveBool(keys::powerUpSlot_3, true);
  shell().Switch(0);
  shell().Switch(2);
  frames(1);
  EXPECT_FALSE(shown("Canvas/powerUp/shop/notYet"));
  EXPECT_TRUE(shown("Canvas/powerUp/shop/slots"));
  ASSERT_TRUE(shown("Canvas/powerUp/shop/unlock2"));
  EXPECT_EQ(text("Canvas/powerUp/shop/unlock2"), "ALL THREE SLOTS OPEN");
}

// A short purse in the slot shop and the title's quit question are heard: both scenes carry the
// general clips the shared controls play.
TEST_F(MenuDetails, TheHomeAndTitleControlsClick) {
  store->saveInt(keys::powerUpSlots, 1);
  store->saveInt(keys::coinCount, 10);
  open("03_home_2");
  shell().Switch(2);
  frames(1);
  engine.find("Canvas/powerUp/shop")->sendMessage("BuySlot");
  EXPECT_EQ(lastClick(), "sfx/refuse");

  open("01_home");
  pressBack();  // the quit question
  EXPECT_EQ(lastClick(), "sfx/button");
}

// The highlight goes to the icon of whatever panel is open, however it was opened: the arrival's
// own openings (the slot shop after a coin purchase in a night, the toys after the end panels'
// toy button) and the back control's return to the map.
TEST_F(MenuDetails, TheToolbarHighlightFollowsThePanelThatOpened) {
  struct Case {
    const char* key;
    bool asBool;
    int value;
    int icon;
  };  // icon: its place, 1 … 5
  for (const Case& c : {Case{keys::homeOpen, false, 2, 3}, Case{keys::changeHeroFromGame, true, 1, 2}}) {
    SCOPED_TRACE(c.key);
    if (c.asBool)
      store->saveBool(c.key, true);
    else
      store->saveInt(c.key, c.value);
    open("03_home_2");
    frames(120);
    auto* bar = engine.find("Canvas/toolbar")->getComponent<scr_bottomToolbar>();
    const float places[] = {bar->pos1, bar->pos2, bar->pos3, bar->pos4, bar->pos5};
    ASSERT_NE(places[c.icon - 1], places[0]);
    EXPECT_NEAR(highlightX(), places[c.icon - 1], 1.0f);
    shell().Switch(-1);  // back to the map
    frames(120);
    EXPECT_NEAR(highlightX(), places[0], 1.0f);
  }
}

// A slot a video opened belongs to its night and that night's restarts: coming home or launching
// a night from the map ends it.
TEST_F(MenuDetails, AVideosSlotEndsWithItsNight) {
  store->saveInt(keys::adForSlot, 3);
  open("03_home_2");
  EXPECT_EQ(store->loadInt(keys::adForSlot), 0);

  store->saveInt(keys::adForSlot, 2);
  engine.find("Canvas/map/theLine/launch")->sendMessage("Launch");
  EXPECT_EQ(store->loadInt(keys::adForSlot), 0);
}

}  // namespace

namespace {

// Every control a player can touch on the home screen, in each panel, does something a player
// can see or keep: pressed, the screen or the save differs from the same moment untouched, an
// address is handed to the opener, or the control refuses with the refusal click.
class EveryControl : public MenuDetails {
 protected:
  // What a player could notice: the save, the scene, and each object's shown state, picture and text.
  std::string snapshot() {
    std::string s = store->toJson() + "|" + std::string(engine.scenes().activeScene()) + "|" +
                    std::to_string(started.size()) + "\n";
    std::function<void(eng::GameObject&)> walk = [&](eng::GameObject& o) {
      s += o.path() + (o.activeInHierarchy() ? " on" : " off");
      if (o.activeInHierarchy()) {
        if (auto* img = o.getComponent<eng::Image>())
          s += " " + (img->sprite ? img->sprite->name() : std::string("-")) + " " +
               std::to_string(img->color.a);
        if (auto* t = o.getComponent<eng::Text>()) s += " '" + t->text + "'";
      }
      s += "\n";
      for (eng::Transform* c : o.transform().children()) walk(c->gameObject());
    };
    for (eng::GameObject* root : engine.roots()) walk(*root);
    return s;
  }
  void openAt(int panel) {
    eng::Random::seed(5);
    started.clear();
    prefs = Preferences{};  // the settings file, as the app keeps it
    ServiceHooks::get().preferences = [this] { return prefs; };
    ServiceHooks::get().setPreferences = [this](const Preferences& p) { prefs = p; };
    open("03_home_2");
    shell().Switch(panel);
    frames(1);
  }
  // A refusal click counts as an answer: it is given by controls that show they cannot be used
  // yet (a locked day, a power-up not yet owned). Any other click alone does not.
  std::string afterFrames() {
    frames(5);
    return snapshot() + (prefs.fullScreen ? "full screen" : "window") +
           (lastClick() == "sfx/refuse" ? " refused" : "");
  }
  Preferences prefs;

  // The whole save, to start each press from the same one (a cleared store would lack the keys
  // the game data gives their first values only when it is first made).
  struct Saved {
    eng::Store::Type type;
    int32_t i;
    bool b;
    std::string s;
  };
  std::map<std::string, Saved> keep() {
    std::map<std::string, Saved> out;
    for (const std::string& k : store->keys())
      out[k] = {*store->typeOf(k), store->loadInt(k), store->loadBool(k), store->loadString(k)};
    return out;
  }
  void restore(const std::map<std::string, Saved>& saved) {
    store->clearAll();
    for (const auto& [k, v] : saved) {
      if (v.type == eng::Store::Type::Int)
        store->saveInt(k, v.i);
      else if (v.type == eng::Store::Type::Bool)
        store->saveBool(k, v.b);
      else
        store->saveString(k, v.s);
    }
  }

  // Presses, each time from the same fresh state, every interactable control found under the
  // prefixes (two of each repeated kind), and expects each to change what a player can see or
  // keep. Returns how many were pressed.
  int walk(const std::string& what, const std::function<void()>& state, const std::vector<std::string>& under,
           const std::vector<std::string>& leaveOut = {}) {
    state();
    std::vector<std::string> controls;
    std::map<std::string, int> perPattern;
    for (eng::Button* b : engine.findObjectsOfType<eng::Button>()) {
      const std::string path = b->gameObject().path();
      bool inside = false;
      for (const std::string& u : under) inside = inside || path.rfind(u, 0) == 0;
      if (!b->interactable || !inside || std::find(leaveOut.begin(), leaveOut.end(), path) != leaveOut.end())
        continue;
      std::string pattern = path;
      for (char& c : pattern)
        if (c >= '0' && c <= '9') c = '#';
      if (perPattern[pattern]++ < 2) controls.push_back(path);
    }
    const std::string untouched = afterFrames();
    for (const std::string& path : controls) {
      state();
      eng::GameObject* o = engine.find(path);
      if (!o) {
        ADD_FAILURE() << what << ": " << path << " is gone";
        continue;
      }
      o->getComponent<eng::Button>()->Press();
      EXPECT_TRUE(afterFrames() != untouched) << what << ": pressing " << path << " changed nothing";
      frames(120);  // a scene it started loading lands now, not in the next fresh state
    }
    return static_cast<int>(controls.size());
  }
};

TEST_F(EveryControl, NoHomeControlDoesNothing) {
  // Some nights in: toys for sale, a checkpoint, coins, medals.
  store->saveInt(keys::currentLevel, 9);
  store->saveInt(keys::checkpoint(1), 4);
  store->saveInt(keys::coinCount, 800);
  store->saveInt(keys::powerUpSlots, 1);
  for (int m : {3, 13, 34}) store->saveInt(keys::medals(m), 1);
  open("03_home_2");  // the game data gives every other key its first value
  const auto saved = keep();
  auto player = [&] { restore(saved); };
  // Each panel with the controls in it. Left out: the toolbar's icon of the map (it opens what is
  // open), the choices already made (the selected toy, the aiming scheme and the language in use) and the
  // book's hidden picture, invisible until three taps on its last page reveal it.
  struct Panel {
    int n;
    std::vector<std::string> under;
  };
  const Panel panels[] = {{0, {"Canvas/map/", "Canvas/toolbar/"}},
                          {1, {"Canvas/toys/"}},
                          {2, {"Canvas/powerUp/"}},
                          {6, {"Canvas/settings/"}},
                          {7, {"Canvas/book/"}},
                          {8, {"Canvas/medal/"}}};
  const std::vector<std::string> leaveOut = {
      "Canvas/toolbar/playIcon", "Canvas/toys/tilesView/tiles/tile_0/toyImage",
      "Canvas/settings/controlRow/controls/button1", "Canvas/settings/languageRow/languages/en",
      "Canvas/book/picture/hiddenName"};
  int pressed = 0;
  for (const Panel& p : panels)
    pressed += walk(
        "panel " + std::to_string(p.n),
        [&] {
          player();
          openAt(p.n);
        },
        p.under, leaveOut);
  EXPECT_GT(pressed, 20) << "the walk reached the panels' controls";
}

// The same walk over the title: its own screen, the days view and the quit question.
TEST_F(EveryControl, NoTitleControlDoesNothing) {
  open("01_home");
  const auto saved = keep();
  auto title = [&] {
    restore(saved);
    eng::Random::seed(5);
    eng::Time::setScale(1);
    started.clear();
    open("01_home");
  };
  int pressed = walk("the title", title, {"Canvas/"});
  pressed += walk("the days view",
                  [&] {
                    title();
                    engine.find("Canvas")->sendMessage("GoToStages");
                    frames(1);
                  },
                  {"Canvas/stages/"});
  // Yes ends the game, which this engine cannot take back: pressed last, on its own.
  pressed += walk("the quit question",
                  [&] {
                    title();
                    pressBack();
                  },
                  {"Canvas/quitBox/"}, {"Canvas/quitBox/box/panel/yes"});
  EXPECT_GE(pressed, 4) << "the walk reached the title's controls";
  title();
  pressBack();
  press("Canvas/quitBox/box/panel/yes");
  EXPECT_TRUE(engine.quitRequested());
}

// The same walk over a night's screens: before the start (slots, start, pause, going home), the
// slot pop-ups, its quit question, the pause menu, and the won and lost panels.
TEST_F(EveryControl, NoNightControlDoesNothing) {
  store->saveInt(keys::currentLevel, 7);
  store->saveBool(keys::powerUpUi, true);
  store->saveInt(keys::powerUpSlots, 1);
  store->saveInt(keys::coinCount, 30000);
  open("level_8");  // the game data gives every other key its first value
  const auto saved = keep();
  auto night = [&] {
    restore(saved);
    eng::Random::seed(5);
    eng::Time::setScale(1);  // a press before may have paused
    started.clear();
    open("level_8");
  };
  int pressed = walk("before the start", night, {"Canvas/"});
  pressed += walk("the quit question",
                  [&] {
                    night();
                    engine.find("Canvas/quitOption")->sendMessage("ShowConfirmationBox");
                    frames(1);
                  },
                  {"Canvas/quitOption/box/"});
  for (const char* popUp : {"extraSlotPopUp", "powerUpPopUp"})
    pressed += walk(popUp,
                    [&] {
                      night();
                      engine
                          .find(std::string("Canvas/startHolder/powerUpSlots/powerUpHolder") +
                                (popUp[0] == 'e' ? "2" : "1"))
                          ->sendMessage("PopUpPowerup");
                      frames(1);
                    },
                    {std::string("Canvas/startHolder/powerUpSlots/") + popUp + "/"});
  pressed += walk("the pause menu",
                  [&] {
                    night();
                    engine.find("Canvas")->sendMessage("TogglePause");
                    frames(1);
                  },
                  {"Canvas/"}, {"Canvas/pauseButton"});
  for (bool won : {true, false}) {
    pressed += walk(won ? "the won panel" : "the lost panel",
                    [&] {
                      night();
                      ASSERT_TRUE(endNightAcceptingRewards(won))
                          << engine.scenes().activeScene() << " " << eng::Time::scale();
                      frames(60);
                    },
                    {won ? "Canvas/ui_gameWon/" : "Canvas/ui_gameLost/"});
  }
  EXPECT_GT(pressed, 12) << "the walk reached the night's controls";
}

}  // namespace
