// Filling the power-up slots by touch on a real level, through the interface as a player does.
#include "autoplay/SlotPicks.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/powerups/scr_powerUpSelector.h"
#include "game/state/SaveKeys.h"
#include "support/RealScenes.h"

namespace {

class SlotTouch : public RealScenes {
 protected:
  SlotTouch() {
    ui.setViewport([] { return eng::Rect{0, 0, 1280, 720}; });
    engine.addSystem(&ui);
  }
  ~SlotTouch() override { engine.removeSystem(&ui); }

  // Taps near the element's top edge, where the start button above would catch a touch that
  // reached it.
  void tap(const std::string& path) {
    auto* o = engine.find(path);
    ASSERT_TRUE(o && o->activeInHierarchy()) << path;
    ui.layout();
    const eng::Rect r = o->getComponent<eng::UiRect>()->screenRect();
    const eng::Vec2 centre{r.x + r.w / 2, r.y + r.h * 0.05f};
    input->push(eng::RawEvent::down(0, centre));
    frames(1);
    input->push(eng::RawEvent::up(0, centre));
    frames(2);
  }

  eng::UiSystem ui{engine, input.get()};
};

TEST_F(SlotTouch, EverySlotTakesAPowerUpChosenByTouch) {
  store->saveBool(keys::powerUpUi, true);
  store->saveBool(keys::powerUpSlot_2, true);
  store->saveBool(keys::powerUpSlot_3, true);
  store->saveBool(keys::pu_slomo, true);
  store->saveBool(keys::pu_burst, true);
  open("level_3");
  frames(60);  // the panel's entrance
  const std::string slots = "Canvas/startHolder/powerUpSlots/";
  const struct {
    const char* slot;
    const char* item;
    int code;
  } cases[] = {
      {"powerUpHolder1", "itemInfy", 1},
      {"powerUpHolder2", "itemSlomo", 2},
      {"powerUpHolder3", "itemInfy", 1},
      {"powerUpHolder2", "itemBurst", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    tap(slots + c.slot);
    ASSERT_TRUE(shown((slots + "powerUpPopUp").c_str()));
    tap(slots + "powerUpPopUp/" + c.item);
    ASSERT_FALSE(scr_sceneManager::GameStart) << "the touch went to the start button";
    EXPECT_EQ(engine.find(slots + c.slot)->getComponent<scr_powerUpSelector>()->powerUpToPass, c.code);
  }
}

// The bot's picks, tapped as it taps them: the selection stays open after a choice, and the bot
// goes on to the next empty slot instead of choosing again for the filled one; it spreads its
// choices over the power-ups it owns.
TEST_F(SlotTouch, TheBotFillsEveryOpenSlot) {
  store->saveInt(keys::currentLevel, 16);
  store->saveBool(keys::powerUpUi, true);
  store->saveBool(keys::powerUpSlot_2, true);
  store->saveBool(keys::powerUpSlot_3, true);
  store->saveBool(keys::pu_slomo, true);
  open("level_17");
  frames(60);
  int picks = 0;
  for (; picks < 12; ++picks) {
    eng::Button* next = dreamguard::nextSlotPick(engine);
    if (!next) break;
    tap(next->gameObject().path());
  }
  EXPECT_EQ(picks, 6) << "a touch on each slot and one on its choice";
  // Slow motion and infinite ammo are owned: the strongest, the other, then the strongest again.
  const int expected[] = {2, 1, 2};
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(engine.find("Canvas/startHolder/powerUpSlots/powerUpHolder" + std::to_string(i))
                  ->getComponent<scr_powerUpSelector>()
                  ->powerUpToPass,
              expected[i - 1])
        << "slot " << i;
  EXPECT_FALSE(scr_sceneManager::GameStart);
  // The selection left open over the last slot does not cover the start button's middle,
  // where the bot presses it.
  eng::GameObject* start = engine.find("Canvas/startHolder/startButton");
  ui.layout();
  eng::GameObject* hit = ui.raycast(start->getComponent<eng::UiRect>()->screenRect().center());
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit == start || hit->transform().isChildOf(start->transform())) << hit->path();
}

// Offline, the slot's video option answers a touch with the offline notice (not only a refusal
// click), which goes by itself; the pop-up stays for the coin option.
TEST_F(SlotTouch, TheSlotVideoOfflineSaysSo) {
  store->saveBool(keys::powerUpUi, true);
  open("level_8");  // the second slot can be opened from night 7
  frames(60);
  const std::string popUp = "Canvas/startHolder/powerUpSlots/extraSlotPopUp";
  ASSERT_FALSE(shown("Canvas/offlineBox"));
  tap("Canvas/startHolder/powerUpSlots/powerUpHolder2");
  ASSERT_TRUE(shown(popUp.c_str()));
  tap(popUp + "/options/videoOption");
  EXPECT_TRUE(shown("Canvas/offlineBox"));
  EXPECT_TRUE(shown(popUp.c_str()));
  frames(90);  // 1.3 s of real time
  EXPECT_FALSE(shown("Canvas/offlineBox"));
  EXPECT_FALSE(scr_sceneManager::GameStart);
}

}  // namespace
