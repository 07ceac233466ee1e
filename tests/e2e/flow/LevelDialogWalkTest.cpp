// A walk by touch through a night's dialogs on the real level scenes: before the start (the slot
// pop-ups, the quit box), the pause menu, the reward dialogs and the won, lost and game-over
// panels with their video messages; and through the title with its stages view. From each state reached it
// taps, at its middle, every shown control a touch there reaches, and Escape; every such control must change
// what the screen shows (or leave the scene), Escape must close any dialog on top (not open another over it),
// and no state may be left without a control to go on with.
//
// Each state is rebuilt from scratch for every tap (load, set-up, the taps that lead to it), so a
// tap is compared with the same state left alone for the same frames.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/powerups/scr_bottom_powerUpSlot.h"
#include "game/powerups/scr_powerUpSelector.h"
#include "game/state/SaveKeys.h"
#include "support/RealScenes.h"

namespace {

using Ctl = scr_sceneManager;
using Path = std::vector<std::string>;
constexpr const char* kBack = "<back>";
constexpr int kSettleFrames = 45;

class LevelDialogWalk : public RealScenes {
 protected:
  LevelDialogWalk() {
    ui.setViewport([] { return eng::Rect{0, 0, 1280, 720}; });
    engine.addSystem(&ui);
  }
  ~LevelDialogWalk() override { engine.removeSystem(&ui); }

  struct Start {
    const char* name;
    std::function<void()> setUp;  // from a fresh store
    int depth;                    // how many actions deep to walk from it
  };

  void rebuild(const Start& start, const Path& path) {
    store->clearAll();
    if (auto* gd = scr_gameData::instance()) gd->Initialize();  // the first values, as a fresh install has
    Ctl::GameStart = Ctl::won = Ctl::lost = false;
    scr_gameData::internetStatus = false;
    eng::Time::setScale(1);
    eng::Random::seed(11);
    start.setUp();
    for (const std::string& action : path) act(action);
  }
  void act(const std::string& action) {
    refused = false;
    if (action == kBack) {
      pressBack();
      frames(1);  // as long as a tap takes
    } else {
      const eng::Vec2 at = middleOf(action);
      silenceUi();  // what sounds after the tap, the tap started
      input->push(eng::RawEvent::down(0, at));
      frames(1);
      input->push(eng::RawEvent::up(0, at));
      frames(1);
      refused = uiSoundPlaying() && uiSound()->clip() && uiSound()->clip()->name == "sfx/refuse";
    }
    frames(kSettleFrames);
  }
  eng::AudioSource* uiSound() {
    auto* sfx = engine.findWithTag("uiSfx");
    return sfx ? sfx->getComponent<eng::AudioSource>() : nullptr;
  }
  bool uiSoundPlaying() { return uiSound() && uiSound()->isPlaying(); }
  void silenceUi() {
    if (auto* src = uiSound()) src->stop();
  }
  // Taps that by design leave the screen as it was: a slot of the bar the player left empty (a
  // frame without a power-up), and a slot of the panel tapped again while its own pop-up is open
  // (it opens that pop-up again).
  bool answersNothingByDesign(const std::string& path) {
    eng::GameObject* o = engine.find(path);
    if (auto* slot = o ? o->getComponent<scr_bottom_powerUpSlot>() : nullptr)
      return !slot->activated && slot->powerUpIHave == 0;
    if (auto* selector = o ? o->getComponent<scr_powerUpSelector>() : nullptr)
      return shown(selector->isOpen() ? "Canvas/startHolder/powerUpSlots/powerUpPopUp"
                                      : "Canvas/startHolder/powerUpSlots/extraSlotPopUp");
    return false;
  }
  eng::Vec2 middleOf(const std::string& path) {
    ui.layout();
    return engine.find(path)->getComponent<eng::UiRect>()->screenRect().center();
  }
  // Shown, interactable controls that a touch at their middle reaches.
  std::vector<std::string> reachableControls() {
    std::vector<std::string> out;
    ui.layout();
    for (eng::Button* b : engine.findObjectsOfType<eng::Button>()) {
      eng::GameObject& o = b->gameObject();
      if (!b->interactable || !b->enabled() || !o.activeInHierarchy()) continue;
      eng::GameObject* hit = ui.raycast(o.getComponent<eng::UiRect>()->screenRect().center());
      if (hit && (hit == &o || hit->transform().isChildOf(o.transform()))) out.push_back(o.path());
    }
    return out;
  }
  // What the player can tell apart: the shown interface, the speed, the scene.
  std::string snapshot() {
    std::set<std::string> shownUi;
    for (eng::UiRect* r : engine.findObjectsOfType<eng::UiRect>()) shownUi.insert(r->gameObject().path());
    std::ostringstream s;
    s << engine.scenes().activeScene() << " scale " << eng::Time::scale() << " start " << Ctl::GameStart
      << " quit " << engine.quitRequested();
    for (const auto& p : shownUi) s << "\n" << p;
    return s.str();
  }
  // The dialogs Escape must close (before the start and over an end panel with nothing on it,
  // Escape does nothing); the topmost shown, or "".
  std::string openDialog() {
    const std::vector<std::string> open = openDialogs();
    return open.empty() ? "" : open.front();
  }
  std::vector<std::string> openDialogs() {
    std::vector<std::string> open;
    static const char* const dialogs[] = {"Canvas/somethingWrong",
                                          "Canvas/cpConclusion/conclusion",
                                          "Canvas/Resume",
                                          "Canvas/rateGameMessageBox",
                                          "Canvas/ui_unlockables",
                                          "Canvas/ui_gameLost/adMessage",
                                          "Canvas/quitOption/box",
                                          "Canvas/startHolder/powerUpSlots/powerUpPopUp",
                                          "Canvas/startHolder/powerUpSlots/extraSlotPopUp",
                                          "Canvas/quitBox/box",
                                          "Canvas/stages"};
    for (const char* d : dialogs)
      if (shown(d)) open.push_back(d);
    return open;
  }
  // Another scene, or this one built again (a restart).
  bool leftTheNight(const std::string& before, const eng::GameObject* controllerBefore) {
    std::string now = snapshot();
    return now.substr(0, now.find(" scale")) != before.substr(0, before.find(" scale")) ||
           engine.findWithTag("GameController") != controllerBefore;
  }

  // Walks every start; returns the faults found, one a line.
  std::string walk(const std::vector<Start>& starts) {
    std::ostringstream faults;
    for (const Start& start : starts) {
      std::set<std::string> seen;
      std::vector<Path> frontier{{}};
      for (int depth = 0; depth <= start.depth && !frontier.empty(); ++depth) {
        std::vector<Path> next;
        for (const Path& path : frontier) {
          rebuild(start, path);
          const std::string here = snapshot();
          if (!seen.insert(here).second) continue;
          std::vector<std::string> actions = reachableControls();
          const std::string where = std::string(start.name) + describe(path);
          if (actions.empty()) {
            // Between two dialogs the screen may wait for the next by itself.
            frames(60 * 3);
            if (reachableControls().empty()) faults << where << ": no control to go on with\n";
            continue;
          }
          ++states;
          if (depth == start.depth) continue;
          actions.push_back(kBack);
          // The same state left alone for as long as a tap takes.
          rebuild(start, path);
          frames(2 + kSettleFrames);
          const std::string idle = snapshot();
          rebuild(start, path);
          const std::string dialogOnTop = openDialog();
          for (const std::string& action : actions) {
            rebuild(start, path);
            const bool exempt = action != kBack && answersNothingByDesign(action);
            const std::string before = snapshot();
            const std::vector<std::string> dialogsBefore = openDialogs();
            const eng::GameObject* controllerBefore = engine.findWithTag("GameController");
            act(action);
            ++taps;
            const std::string after = snapshot();
            const bool left = leftTheNight(before, controllerBefore);
            if (action == kBack && !dialogOnTop.empty() && !left)
              for (const std::string& d : openDialogs())
                if (std::find(dialogsBefore.begin(), dialogsBefore.end(), d) == dialogsBefore.end())
                  faults << where << ": Escape opens " << d << " over " << dialogOnTop << "\n";
            if (after == idle && !left) {
              // A refusal (a locked slot, a power-up not owned yet, too few coins, the video
              // offline again) answers with its click alone.
              if (action == kBack) {
                if (!dialogOnTop.empty())
                  faults << where << ": Escape does nothing over " << dialogOnTop << "\n";
              } else if (!refused && !exempt) {
                faults << where << ": " << action << " does nothing\n";
              }
            }
            if (after == idle || left) continue;
            Path longer = path;
            longer.push_back(action);
            next.push_back(longer);
          }
        }
        frontier = next;
      }
    }
    return faults.str();
  }
  static std::string describe(const Path& path) {
    std::string s;
    for (const auto& a : path) s += " > " + a;
    return s;
  }

  void endTheNight(bool won) {
    Ctl::GameStart = true;
    (won ? Ctl::won : Ctl::lost) = true;
    Ctl::interactionOn = false;
    const char* endPanel = won ? "ui_gameWon" : "ui_gameLost";
    for (int guard = 0; guard < 60 * 10; ++guard) {
      if (panel(endPanel) || panel("ui_gameOver") || panel("ui_unlockables")) break;
      frames(1);
    }
    frames(90);  // a dialog grows in over a second; a player taps it once it stands still
  }

  eng::UiSystem ui{engine, input.get()};
  bool refused = false;  // the last tap was answered with the refusal click
  int states = 0;
  int taps = 0;
};

TEST_F(LevelDialogWalk, EveryControlOfANightsDialogsDoesSomethingAndNoStateTraps) {
  const std::vector<Start> starts = {
      // Night 8 before its start: the three slots (the second offered for coins or a video),
      // their pop-ups, the quit box.
      {"night 8 before the start",
       [this] {
         store->saveBool(keys::powerUpUi, true);
         open("level_8");
         frames(60);
       },
       2},
      // Night 8 in play: the pause menu and the slot bar.
      {"night 8 in play",
       [this] {
         store->saveBool(keys::powerUpUi, true);
         open("level_8");
         frames(60);
         act("Canvas/startHolder/startButton");
         frames(60 * 2);  // the toy comes in
       },
       2},
      // Night 2's first win: the bear's medal, then the won panel.
      {"night 2 won",
       [this] {
         open("level_2");
         endTheNight(true);
       },
       2},
      // A lost night with motivation left: the lost panel, its video offline and not ready.
      {"night 3 lost offline",
       [this] {
         store->saveInt(keys::moral, 4);
         open("level_3");
         endTheNight(false);
       },
       2},
      {"night 3 lost online",
       [this] {
         store->saveInt(keys::moral, 4);
         open("level_3");
         scr_gameData::internetStatus = true;  // online, but no video is ready
         endTheNight(false);
       },
       2},
      {"night 3 game over",
       [this] {
         store->saveInt(keys::moral, 1);
         open("level_3");
         endTheNight(false);
       },
       1},
      // The title, whose stages view is a dialog too. Last: its quit question's YES asks the
      // engine to quit, which no later state could tell apart.
      {"the title", [this] { open("01_home"); }, 2},
  };
  const std::string faults = walk(starts);
  EXPECT_EQ(faults, "");
  EXPECT_GE(states, 12) << "the walk reached too few states to mean anything";
  RecordProperty("states", states);
  RecordProperty("taps", taps);
  std::printf("walked %d states, %d taps\n", states, taps);
}

}  // namespace
