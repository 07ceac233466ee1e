/*
 * Follows a power-up from the panel slot where it is chosen, through the button on the bar shown
 * at night, to its effect on the gun, the game speed or a scene object. Saved keys decide which
 * slots are open, so a test writes them first, then calls build, then startNight. Power-ups travel
 * as codes: 1 infinite ammo, 2 slow motion, 3 burst, 4 extra z, and 0 for an empty slot. A second,
 * smaller fixture covers the shop where further slots are bought with coins.
 */
#include <array>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/powerups/scr_bottom_powerUpSlot.h"
#include "game/powerups/scr_powerUpMasterUi.h"
#include "game/powerups/scr_powerUpSelection.h"
#include "game/powerups/scr_powerUpSelector.h"
#include "game/powerups/scr_ui_powerUp_manager.h"
#include "game/powerups/scr_ui_watchAdSlot.h"
#include "game/state/scr_gameData.h"
#include "tests/game/powerups/PowerUpRig.h"

// The pre-night panel (three slots, the selection and unlock pop-ups), the bottom bars and
// the effect objects, built inactive and switched on together like a loaded scene.
class SlotTest : public PowerUpRig {
 protected:
  struct Bar {
    eng::GameObject* obj = nullptr;
    std::vector<scr_bottom_powerUpSlot*> slots;
  };

  // Created switched off, so that children and script fields can be filled in before anything
  // below it runs.
  eng::GameObject& make(const std::string& name, eng::GameObject* parent = nullptr) {
    auto& o = engine.createObject(name, parent);
    o.setActive(false);
    return o;
  }
  // Writes the four new icons straight into the caller's pointer fields; panel slots and bar
  // buttons both use it.
  void icons(eng::GameObject& o, eng::GameObject*& infy, eng::GameObject*& slomo, eng::GameObject*& burst,
             eng::GameObject*& extraZ) {
    infy = &engine.createObject("infy", &o);
    slomo = &engine.createObject("slomo", &o);
    burst = &engine.createObject("burst", &o);
    extraZ = &engine.createObject("extraZ", &o);
  }

  // Saved keys must be in place before this call, because the scripts read them as the scene comes
  // up.
  void build(bool withTutor = false) {
    makeGunAndStats();
    auto& canvas = make("Canvas");
    selectPopUp = &engine.createObject("selectPopUp", &canvas);
    unlockPopUp = &engine.createObject("unlockPopUp", &canvas);
    for (int i = 0; i < 3; ++i) {
      auto& h = engine.createObject("powerUpHolder" + std::to_string(i + 1), &canvas);
      h.addComponent<eng::Image>();
      auto& s = h.addComponent<scr_powerUpSelector>();
      (i == 0 ? s.firstOne : i == 1 ? s.secondOne : s.thirdOne) = true;
      s.sr_empty = empty;
      s.sr_filled = filled;
      s.sr_add = add;
      s.sr_locked = locked;
      s.popUpPowerUp = selectPopUp;
      s.popUpSlotUnlock = unlockPopUp;
      icons(h, s.infy, s.slomo, s.burst, s.extraZ);
      sel[static_cast<size_t>(i)] = &s;
    }
    // An item knows its power-up by its flag. Code 1 has none of the three set, so infinite ammo
    // is what remains. The item for a code is found at items[code - 1].
    for (int code = 1; code <= 4; ++code) {
      auto& item = engine.createObject("item" + std::to_string(code), selectPopUp);
      item.addComponent<eng::Image>();
      auto& it = item.addComponent<scr_powerUpSelection>();
      it.slomo = code == 2;
      it.burst = code == 3;
      it.extraZ = code == 4;
      it.slot1 = &sel[0]->gameObject();
      it.slot2 = &sel[1]->gameObject();
      it.slot3 = &sel[2]->gameObject();
      items[static_cast<size_t>(code - 1)] = &it;
    }
    auto& adOption = engine.createObject("adOption", &engine.createObject("options", unlockPopUp));
    watchAd = &adOption.addComponent<scr_ui_watchAdSlot>();

    slomoEffect = &make("slomoEffect");
    ring = &make("ring");
    bedShield = &make("bedShield");
    // The tutorial object is not handed to the master here; the tutorial test expects the master
    // to have found it by itself.
    if (withTutor) engine.createObject("tutor_powerUp", &canvas);

    auto& masterObj = make("PowerUpMaster");
    master = &masterObj.addComponent<scr_powerUpMasterUi>();
    master->firstSlot = &sel[0]->gameObject();
    master->secondSlot = &sel[1]->gameObject();
    master->thirdSlot = &sel[2]->gameObject();
    for (int n = 1; n <= 3; ++n) {
      Bar& bar = bars[static_cast<size_t>(n - 1)];
      bar.obj = &engine.createObject("bar" + std::to_string(n), &masterObj);
      // Bar n gets n buttons, and button k takes its power-up from panel slot k: the two-slot bar
      // reads the first and second panel slots.
      for (int k = 0; k < n; ++k) {
        auto& b = engine.createObject("button" + std::to_string(k + 1), bar.obj);
        b.addComponent<eng::Image>();
        auto& slot = b.addComponent<scr_bottom_powerUpSlot>();
        slot.parent = &sel[static_cast<size_t>(k)]->gameObject();
        slot.sr_normal = normal;
        slot.sr_active = active;
        // Every button on every bar shares the same three effect objects, so two buttons with the
        // same power-up act on one object.
        slot.slomoEffect = slomoEffect;
        slot.puBurst = ring;
        slot.extraZOnBed = bedShield;
        icons(b, slot.infy, slot.slomo, slot.burst, slot.extraZ);
        bar.slots.push_back(&slot);
      }
    }
    master->oneSlot = bars[0].obj;
    master->twoSlot = bars[1].obj;
    master->threeSlot = bars[2].obj;
    // All links are set by now. The panel is switched on first and the master last.
    for (auto* o : {&canvas, slomoEffect, ring, bedShield, &masterObj}) o->setActive(true);
    frames(2);
  }

  // Joins the numbers of all shown bars as digits: only bar 2 gives 2, bars 1 and 3 together would
  // give 13, none gives 0. Comparing with a single digit therefore also proves that no other bar
  // is showing.
  int shownBar() const {
    int shown = 0;
    for (int n = 1; n <= 3; ++n)
      if (bars[static_cast<size_t>(n - 1)].obj->activeSelf()) shown = shown * 10 + n;
    return shown;
  }
  void startNight() {
    // The flag alone shows nothing; the bar is expected after the next frame.
    scr_sceneManager::GameStart = true;
    frames(1);
  }

  std::shared_ptr<const eng::Sprite> empty = sprite("empty"), filled = sprite("filled"), add = sprite("add"),
                                     locked = sprite("locked"), normal = sprite("normal"),
                                     active = sprite("active");
  std::array<scr_powerUpSelector*, 3> sel{};
  std::array<scr_powerUpSelection*, 4> items{};
  std::array<Bar, 3> bars{};
  scr_powerUpMasterUi* master = nullptr;
  scr_ui_watchAdSlot* watchAd = nullptr;
  eng::GameObject *selectPopUp = nullptr, *unlockPopUp = nullptr;
  eng::GameObject *slomoEffect = nullptr, *ring = nullptr, *bedShield = nullptr;
};

TEST_F(SlotTest, SlotStatesAndBarFollowPurchasesAndVideoSlots) {
  struct Case {
    int level;
    bool second, third;
    // The number of the slot opened by a video for this level, 0 for none.
    int adForSlot;
    bool open2, open3;
    const char* sprite3;  // what the third slot shows
    int bar;              // 0 none, else the slot count of the bar shown
  };
  // The third slot offers itself ("add") only when the second was bought. In the fifth row the
  // second is merely open through a video, and the third stays locked.
  const Case cases[] = {
      {0, false, false, 0, false, false, "locked", 0},  // first night: no bar at all
      {3, false, false, 0, false, false, "locked", 1},
      {3, true, false, 0, true, false, "add", 2},
      {3, true, true, 0, true, true, "empty", 3},
      {3, false, false, 2, true, false, "locked", 2},  // video slot for this level
      {3, true, false, 3, true, true, "empty", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " bought " << c.second << c.third << " ad "
                                    << c.adForSlot);
    // The previous case's scene has to go before new keys are saved, since every case builds a
    // whole scene of its own.
    clear();
    store->saveInt(keys::currentLevel, c.level);
    store->saveInt(keys::powerUpSlots, 0);
    store->saveBool(keys::powerUpSlot_2, c.second);
    store->saveBool(keys::powerUpSlot_3, c.third);
    store->saveInt(keys::adForSlot, c.adForSlot);
    build();
    EXPECT_TRUE(sel[0]->status_open);
    EXPECT_EQ(sel[1]->status_open, c.open2);
    EXPECT_EQ(sel[2]->status_open, c.open3);
    EXPECT_EQ(sel[2]->sr->sprite->name(), c.sprite3);
    // Wrapped in a string so that the text is compared and not the pointers. A locked slot is also
    // dimmed.
    if (std::string(c.sprite3) == "locked") {
      EXPECT_FLOAT_EQ(sel[2]->sr->color.a, 0.38f);
    }
    EXPECT_EQ(shownBar(), 0) << "no bar before the night";
    startNight();
    EXPECT_EQ(shownBar(), c.bar);
    // The flag is static and survives clear, so left on it would start the next case's night
    // during its build.
    scr_sceneManager::GameStart = false;
  }
}

TEST_F(SlotTest, TheBarWaitsForTheToyInPlay) {
  store->saveInt(keys::currentLevel, 3);
  build();
  // The rig's gun is active from the start, so it is switched off here to hold the bar back.
  gun->gameObject().setActive(false);  // the toy flashes in after the start
  startNight();
  EXPECT_EQ(shownBar(), 0);
  gun->gameObject().setActive(true);
  frames(1);
  EXPECT_EQ(shownBar(), 1);
}

TEST_F(SlotTest, TappingOpensThePopUpThatFitsTheSlot) {
  store->saveInt(keys::currentLevel, 3);
  store->saveBool(keys::powerUpSlot_2, true);
  build();
  sel[1]->PopUpPowerup();
  EXPECT_TRUE(selectPopUp->activeSelf());
  // Slots are counted from 1 here, so sel[1] reports itself as 2.
  EXPECT_EQ(items[0]->whichSlotNow, 2);
  // With the second slot bought the third can be unlocked, so the tap leads to the other pop-up
  // and closes the first.
  sel[2]->PopUpPowerup();  // unlockable
  EXPECT_FALSE(selectPopUp->activeSelf());
  EXPECT_TRUE(unlockPopUp->activeSelf());
  // The video option must remember which slot asked, because the reward comes later and opens that
  // one.
  EXPECT_EQ(watchAd->theSlot, &sel[2]->gameObject());

  // Taking the second slot back makes the third locked instead of unlockable; the scene is rebuilt
  // so that the panel reads the changed key.
  store->saveBool(keys::powerUpSlot_2, false);
  clear();
  build();
  sel[2]->PopUpPowerup();  // locked: nothing opens
  EXPECT_FALSE(selectPopUp->activeSelf());
  EXPECT_FALSE(unlockPopUp->activeSelf());
}

TEST_F(SlotTest, ChoosingPutsOwnedPowerUpsIntoTheSlotAndRefusesOthers) {
  store->saveInt(keys::currentLevel, 21);  // beyond slow motion's and dream burst's levels
  build();
  // The test saved neither key: building the scene at this level is what grants them.
  EXPECT_TRUE(store->loadBool(keys::pu_slomo));
  EXPECT_TRUE(store->loadBool(keys::pu_burst));
  EXPECT_FALSE(store->loadBool(keys::pu_extraZ));
  // A power-up not yet owned is shown as a black shape.
  EXPECT_EQ(items[3]->img->color, eng::Color::black());

  sel[0]->PopUpPowerup();
  // Index 2 is code 3, the burst.
  items[2]->SelectThisOne();
  EXPECT_EQ(sel[0]->powerUpToPass, 3);
  EXPECT_EQ(sel[0]->sr->sprite, filled);
  EXPECT_TRUE(sel[0]->burst->activeSelf());
  items[3]->SelectThisOne();  // extra z is not owned yet
  // A refused choice leaves the earlier one in place, both the code and its icon.
  EXPECT_EQ(sel[0]->powerUpToPass, 3);
  EXPECT_TRUE(sel[0]->burst->activeSelf());
  EXPECT_FALSE(sel[0]->extraZ->activeSelf());
}

TEST_F(SlotTest, EmptySlotShowsNothingAndDoesNothing) {
  store->saveInt(keys::currentLevel, 8);
  // Once the choice is offered, a slot left unfilled stays empty and is not given infinite ammo.
  store->saveBool(keys::powerUpUi, true);
  build();
  startNight();
  auto* slot = bars[0].slots[0];
  EXPECT_EQ(slot->powerUpIHave, 0);
  for (auto* icon : {slot->infy, slot->slomo, slot->burst, slot->extraZ}) EXPECT_FALSE(icon->activeSelf());
  slot->OnButtonPress();
  // A press on an empty slot must not count as used, nor reach the gun.
  EXPECT_FALSE(slot->activated);
  EXPECT_FALSE(gun->puInfy);
}

TEST_F(SlotTest, BeforeTheChoiceIsOfferedEverySlotCarriesInfiniteAmmo) {
  store->saveInt(keys::currentLevel, 3);
  store->saveBool(keys::powerUpUi, false);
  store->saveBool(keys::powerUpSlot_2, true);
  build();
  // Slow motion is put into the slot on purpose, to show that infinite ammo overrides it while the
  // choice is not yet offered.
  sel[1]->setPowerUp(2);
  startNight();
  auto* slot = bars[1].slots[1];
  EXPECT_EQ(slot->powerUpIHave, 1);
  EXPECT_TRUE(slot->infy->activeSelf());
  EXPECT_FALSE(slot->slomo->activeSelf());
  slot->OnButtonPress();
  EXPECT_TRUE(gun->puInfy);
  EXPECT_EQ(slot->img->sprite, active);
  // Still at normal speed, so the code put into the panel slot was not fired as well.
  EXPECT_EQ(scr_sceneManager::slowmoSettings, 1);
  // By now the effect has run out: the icon is gone, the button looks normal and the slot is
  // empty.
  seconds(7.2);
  EXPECT_FALSE(slot->infy->activeSelf());
  EXPECT_EQ(slot->img->sprite, normal);
  EXPECT_EQ(slot->powerUpIHave, 0);
}

TEST_F(SlotTest, SlowMotionDoublesDamageOnceAndRestoresIt) {
  store->saveInt(keys::currentLevel, 8);
  store->saveBool(keys::powerUpUi, true);
  build();
  sel[0]->setPowerUp(2);
  startNight();
  auto* slot = bars[0].slots[0];
  slot->OnButtonPress();
  // Were it to count, the damage factor would be 4 and not 2.
  slot->OnButtonPress();  // a second press fires nothing more
  frames(1);
  EXPECT_FLOAT_EQ(scr_sceneManager::slowmoSettings, 0.35f);
  EXPECT_FLOAT_EQ(gun->damageFactor, 2);
  EXPECT_TRUE(slomoEffect->activeSelf());
  // With the single frame before it this makes about 14.5 s since the press, still inside the
  // effect; one more second is past its end. The length is thus held between roughly 14.5 and 15.5
  // s.
  seconds(14.5);
  EXPECT_FLOAT_EQ(gun->damageFactor, 2);
  seconds(1);
  EXPECT_FLOAT_EQ(gun->damageFactor, 1);
  EXPECT_EQ(scr_sceneManager::slowmoSettings, 1);
  EXPECT_FALSE(slomoEffect->activeSelf());
  // The power-up is spent, so pressing after the end must not start it again.
  slot->OnButtonPress();
  frames(1);
  EXPECT_FLOAT_EQ(gun->damageFactor, 1);
}

TEST_F(SlotTest, SlowMotionEndsEarlyWhenTheNightIsDecided) {
  store->saveInt(keys::currentLevel, 8);
  store->saveBool(keys::powerUpUi, true);
  build();
  sel[0]->setPowerUp(2);
  startNight();
  bars[0].slots[0]->OnButtonPress();
  // Far short of the full length, so the end seen below can come only from the lost night.
  seconds(2);
  scr_sceneManager::lost = true;
  frames(1);
  EXPECT_FLOAT_EQ(gun->damageFactor, 1);
  EXPECT_EQ(scr_sceneManager::slowmoSettings, 1);
  EXPECT_FALSE(slomoEffect->activeSelf());
}

TEST_F(SlotTest, TwoSlowMotionsEndOnTheFirstAndKeepTheTrueDamage) {
  store->saveInt(keys::currentLevel, 8);
  store->saveBool(keys::powerUpUi, true);
  store->saveBool(keys::powerUpSlot_2, true);
  build();
  sel[0]->setPowerUp(2);
  sel[1]->setPowerUp(2);
  startNight();
  // The second slot is open, so the night shows the two-button bar, and its buttons are the ones
  // to press.
  auto& slots = bars[1].slots;
  slots[0]->OnButtonPress();
  seconds(5);
  // Pressed while the factor is already 2. If this button took 2 for the normal damage, it would
  // go to 4 now or put back 2 at its end.
  slots[1]->OnButtonPress();
  frames(1);
  EXPECT_FLOAT_EQ(gun->damageFactor, 2);
  // About 15.5 s after the first press and 10.5 s after the second. The speed returns to normal
  // with the first ending, while the damage stays doubled until the second ends too.
  seconds(10.5);  // the first has ended
  EXPECT_EQ(scr_sceneManager::slowmoSettings, 1);
  EXPECT_FLOAT_EQ(gun->damageFactor, 2);
  // Now the second has also passed 15 s, and the damage is back at 1.
  seconds(5);
  EXPECT_FLOAT_EQ(gun->damageFactor, 1);
}

TEST_F(SlotTest, BurstAndShieldShowTheirObjectsAndTheIconsGo) {
  store->saveInt(keys::currentLevel, 40);
  store->saveBool(keys::powerUpUi, true);
  store->saveBool(keys::powerUpSlot_2, true);
  build();
  // The build switched the ring on with the other objects, so the scripts must have hidden it
  // again before any press.
  EXPECT_FALSE(ring->activeSelf());
  sel[0]->setPowerUp(3);
  sel[1]->setPowerUp(4);
  startNight();
  auto& slots = bars[1].slots;
  slots[0]->OnButtonPress();
  slots[1]->OnButtonPress();
  EXPECT_TRUE(ring->activeSelf());
  EXPECT_TRUE(bedShield->activeSelf());
  // The two icons last for different times: the shield's is gone after 1.2 s, the burst's only at
  // some point before 3.2 s.
  seconds(1.2);
  EXPECT_FALSE(slots[1]->extraZ->activeSelf());
  EXPECT_TRUE(slots[0]->burst->activeSelf());
  seconds(2);
  EXPECT_FALSE(slots[0]->burst->activeSelf());
  EXPECT_EQ(slots[0]->powerUpIHave, 0);
}

TEST_F(SlotTest, TutorialHoldsTheNightAtATenthUntilTheSlotIsPressed) {
  store->saveInt(keys::currentLevel, 1);
  // Asks for the tutorial object, which the other tests leave out.
  build(true);
  eng::GameObject* tutor = master->tutorObj;
  ASSERT_NE(tutor, nullptr);
  EXPECT_FALSE(tutor->activeSelf());
  startNight();
  // What the tutorial night's wave script does once its first monsters are out.
  master->ShowTutorNow();
  // With interaction off and time at a tenth, the night is held until the press below undoes both.
  scr_sceneManager::interactionOn = false;
  eng::Time::setScale(0.1f);
  EXPECT_TRUE(tutor->activeSelf());
  EXPECT_TRUE(store->loadBool(keys::introPowerUp));
  // This counts ticks, 180 of them, so at a tenth of the speed only about 0.3 s of scaled time
  // goes by. The slot must still hold its infinite ammo.
  seconds(3);
  EXPECT_EQ(bars[0].slots[0]->powerUpIHave, 1);
  EXPECT_FALSE(scr_sceneManager::interactionOn);

  // One press does two things: it fires the power-up and lets the night run on.
  bars[0].slots[0]->OnButtonPress();
  EXPECT_EQ(eng::Time::scale(), 1);
  EXPECT_FALSE(tutor->activeSelf());
  EXPECT_TRUE(scr_sceneManager::interactionOn);
  frames(1);
  EXPECT_GT(gun->puInfyTime, 0);
}

TEST_F(SlotTest, VideoRewardOpensTheAskingSlotOnlyWhenExpected) {
  store->saveInt(keys::currentLevel, 3);
  build();
  // The video script is given no link to this box, yet a failed video must switch it on. It starts
  // off so that the change can be seen.
  auto* failBox = &engine.createObject("somethingWrong");
  failBox->setActive(false);
  sel[1]->PopUpPowerup();
  // The pop-up is open, but no video was asked for, so a reward arriving now must open nothing.
  watchAd->HonourAdReward();  // nobody asked
  EXPECT_FALSE(sel[1]->status_open);

  watchAd->expectingMessage = true;
  watchAd->purposeOfCall = scr_ui_watchAdSlot::kPurpose;
  watchAd->AdFailed();
  EXPECT_TRUE(failBox->activeSelf());
  EXPECT_FALSE(sel[1]->status_open);

  // Asked for anew after the failure, and this time the reward arrives.
  watchAd->expectingMessage = true;
  watchAd->HonourAdReward();
  EXPECT_TRUE(sel[1]->status_open);
  // Saved as the slot's number counted from 1, the same value the video rows of the first slot
  // test start from.
  EXPECT_EQ(store->loadInt(keys::adForSlot), 2);
  EXPECT_FALSE(unlockPopUp->activeSelf());
  EXPECT_TRUE(scr_ui_watchAdSlot::adWatchedForExtraSlot);
  startNight();
  EXPECT_EQ(shownBar(), 2);
}

// The home-screen slot shop, once a night has shown the slots.
class SlotShopTest : public PowerUpRig {
 protected:
  // Price and coins must be saved before this, since the button's first state is worked out when
  // the panel is switched on at the end.
  void build() {
    store->saveInt(keys::powerUpSlots, 1);
    auto& panel = engine.createObject("shop");
    panel.setActive(false);
    shop = &panel.addComponent<scr_ui_powerUp_manager>();
    shop->button2 = &engine.createObject("button2", &panel);
    shop->button2->addComponent<eng::Image>();
    button = &shop->button2->addComponent<eng::Button>();
    shop->unlock2 = &engine.createObject("unlock2", &panel);
    shop->unlock2->setActive(false);
    shop->unlock2TextEnough = &engine.createObject("enough", &panel);
    shop->unlock2TextEnough->addComponent<eng::Text>();
    shop->unlock2TextNotEnough = &engine.createObject("notEnough", &panel);
    shop->unlock2TextNotEnough->addComponent<eng::Text>();
    panel.setActive(true);
  }
  scr_ui_powerUp_manager* shop = nullptr;
  eng::Button* button = nullptr;
};

TEST_F(SlotShopTest, BuysTheSecondSlotThenTheThirdAndRefusesShortPurses) {
  store->saveInt(keys::costOfSlot, 25000);
  // One coin short of the price, the nearest case that must still be refused.
  store->saveInt(keys::coinCount, 24999);
  build();
  EXPECT_FALSE(button->interactable);
  EXPECT_TRUE(shop->unlock2TextNotEnough->activeSelf());
  EXPECT_EQ(shop->unlock2TextNotEnough->getComponent<eng::Text>()->text, "25000 z");
  // Called directly, past the disabled button, so the purchase itself has to check the purse.
  shop->BuySlot();
  EXPECT_EQ(store->loadInt(keys::coinCount), 24999);
  EXPECT_FALSE(store->loadBool(keys::powerUpSlot_2));

  // Enough for both slots: 60000 - 25000 leaves 35000, which still pays for the third, and 35000 -
  // 25000 leaves the 10000 checked below.
  store->saveInt(keys::coinCount, 60000);
  shop->BuySlot();
  EXPECT_TRUE(store->loadBool(keys::powerUpSlot_2));
  EXPECT_FALSE(store->loadBool(keys::powerUpSlot_3));
  // The same button goes on to offer the third slot, without the home being reloaded.
  EXPECT_TRUE(shop->button2->activeSelf());
  EXPECT_FALSE(shop->unlock2->activeSelf());
  EXPECT_TRUE(button->interactable);
  shop->BuySlot();
  EXPECT_TRUE(store->loadBool(keys::powerUpSlot_3));
  EXPECT_EQ(store->loadInt(keys::coinCount), 10000);
  // With both slots sold, the sign for everything unlocked takes the button's place.
  EXPECT_TRUE(shop->unlock2->activeSelf());
  EXPECT_FALSE(shop->button2->activeSelf());
  store->saveInt(keys::coinCount, 30000);
  shop->BuySlot();  // nothing left to sell
  EXPECT_EQ(store->loadInt(keys::coinCount), 30000);
}

TEST_F(SlotShopTest, AfterAPurchaseTheButtonShowsWhetherTheRestPaysForTheThird) {
  store->saveInt(keys::costOfSlot, 25000);
  store->saveInt(keys::coinCount, 30000);
  build();
  // The purchase leaves 5000, less than the price of the third slot, so the button stays in view
  // but is disabled.
  shop->BuySlot();
  EXPECT_TRUE(shop->button2->activeSelf());
  EXPECT_FALSE(button->interactable);
  EXPECT_TRUE(shop->unlock2TextNotEnough->activeSelf());
  EXPECT_FALSE(shop->unlock2TextEnough->activeSelf());
  // Reopening the panel shows the same.
  shop->gameObject().setActive(false);
  // Switching the panel on again makes it work out its state from the saved keys, which must agree
  // with what the purchase left on screen.
  shop->gameObject().setActive(true);
  EXPECT_TRUE(shop->button2->activeSelf());
  EXPECT_FALSE(shop->unlock2->activeSelf());
}
