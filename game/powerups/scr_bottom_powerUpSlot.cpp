/*
 * Runs one bar button from choice to used-up. onEnable and the first frame after GameStart read
 * the chosen code, OnButtonPress starts the matching effect and sets activated, and onFrame then
 * times the icon until endUse clears the slot. The slots share state outside themselves: the scene
 * manager's slow-motion factor, the gun's flags and the tagged effect objects. Codes are 1
 * infinite ammo, 2 slow motion, 3 dream burst and 4 extra Z, with 0 for an empty slot.
 */
#include "game/powerups/scr_bottom_powerUpSlot.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "game/level/scr_sceneManager.h"
#include "game/powerups/PowerUpUi.h"
#include "game/powerups/scr_powerUpMasterUi.h"
#include "game/powerups/scr_powerUpSelector.h"
#include "game/state/SaveKeys.h"
#include "game/toys/GunPowerUps.h"

void scr_bottom_powerUpSlot::describe(eng::TypeBuilder<scr_bottom_powerUpSlot>& b) {
  b.field("powerUpIHave", &scr_bottom_powerUpSlot::powerUpIHave)
      .field("infy", &scr_bottom_powerUpSlot::infy)
      .field("slomo", &scr_bottom_powerUpSlot::slomo)
      .field("burst", &scr_bottom_powerUpSlot::burst)
      .field("extraZ", &scr_bottom_powerUpSlot::extraZ)
      .field("parent", &scr_bottom_powerUpSlot::parent)
      .field("scrPowerUpSelector", &scr_bottom_powerUpSlot::scrPowerUpSelector)
      .field("doneSetting", &scr_bottom_powerUpSlot::doneSetting)
      .field("activated", &scr_bottom_powerUpSlot::activated)
      .field("t", &scr_bottom_powerUpSlot::t)
      .field("sr_normal", &scr_bottom_powerUpSlot::sr_normal)
      .field("sr_active", &scr_bottom_powerUpSlot::sr_active)
      .field("img", &scr_bottom_powerUpSlot::img)
      .field("puBurst", &scr_bottom_powerUpSlot::puBurst)
      .field("extraZOnBed", &scr_bottom_powerUpSlot::extraZOnBed)
      .field("slomoEffect", &scr_bottom_powerUpSlot::slomoEffect)
      .field("tutorObj", &scr_bottom_powerUpSlot::tutorObj)
      .op("OnButtonPress", &scr_bottom_powerUpSlot::OnButtonPress);
}

void scr_bottom_powerUpSlot::onCreate() {
  // References already set are kept; the lookups only fill gaps.
  if (!img) img = gameObject().getComponent<eng::Image>();
  if (!scrPowerUpSelector && parent) scrPowerUpSelector = parent->getComponent<scr_powerUpSelector>();
}

eng::GameObject* scr_bottom_powerUpSlot::icon(int code) const {
  switch (code) {
    case 1:
      return infy;
    case 2:
      return slomo;
    case 3:
      return burst;
    case 4:
      return extraZ;
    default:
      return nullptr;
  }
}

// Code 0 matches no icon, so it hides all four.
void scr_bottom_powerUpSlot::showOnly(int code) {
  for (int c = 1; c <= 4; ++c) powerup_ui::setActive(icon(c), c == code);
}

void scr_bottom_powerUpSlot::showSprite(const std::shared_ptr<const eng::Sprite>& s) {
  if (img && s) img->sprite = s;
}

// Gives 0, an empty slot, when the choice is offered but no selector is linked.
int scr_bottom_powerUpSlot::chosen() const {
  if (!eng::Saves::store().loadBool(keys::powerUpUi)) return 1;
  return scrPowerUpSelector ? scrPowerUpSelector->powerUpToPass : 0;
}

void scr_bottom_powerUpSlot::onEnable() {
  // Makes onFrame read the choice again once the game has started, as it may change after the bar
  // appears.
  doneSetting = false;
  powerUpIHave = chosen();
  // A used slot keeps showing as used when its bar is swapped back in.
  if (activated && !powerup_ui::shown(icon(powerUpIHave))) powerUpIHave = 0;
  showOnly(activated ? 0 : powerUpIHave);
  showSprite(sr_normal);
}

void scr_bottom_powerUpSlot::onStart() {
  auto& engine = gameObject().engine();
  if (!puBurst) puBurst = engine.findWithTag("pu_burst");
  if (!extraZOnBed) extraZOnBed = engine.findWithTag("extraZ");
  if (!slomoEffect) slomoEffect = engine.findWithTag("slomoEffect");
  musicPlayer3 = powerup_ui::sourceWithTag(engine, "music_player3");
  musicPlayer4 = powerup_ui::sourceWithTag(engine, "music_player4");
  uiSfx = powerup_ui::sourceWithTag(engine, "uiSfx");
  powerup_ui::setActive(slomoEffect, false);
  powerup_ui::setActive(puBurst, false);
}

GunPowerUps* scr_bottom_powerUpSlot::gun() { return GunPowerUps::inPlay(gameObject().engine()); }

// endUse hides the icon and clears the code, so a slot whose slow motion has ended no longer
// counts here although it stays activated.
bool scr_bottom_powerUpSlot::otherSlowMotionRuns() {
  for (auto* other : gameObject().engine().findObjectsOfType<scr_bottom_powerUpSlot>())
    if (other != this && other->activated && other->powerUpIHave == 2 && powerup_ui::shown(other->slomo))
      return true;
  return false;
}

void scr_bottom_powerUpSlot::OnButtonPress() {
  // One use per slot: nothing in this class sets activated back to false. An empty slot falls to
  // the default case and stays unused.
  if (activated) return;
  auto& engine = gameObject().engine();
  switch (powerUpIHave) {
    case 1: {
      if (auto* g = gun()) g->puInfy = true;
      showSprite(sr_active);
      eng::Time::setScale(1);
      if (!tutorObj)
        if (auto* master = engine.findObjectOfType<scr_powerUpMasterUi>()) tutorObj = master->tutorObj;
      powerup_ui::setActive(tutorObj, false);
      // A night already decided stays closed.
      if (!scr_sceneManager::won && !scr_sceneManager::lost) scr_sceneManager::interactionOn = true;
      activated = true;
      break;
    }
    case 2: {
      powerup_ui::setActive(slomoEffect, true);
      // Movers multiply this factor into their own step, as scr_planeMove does: a speed of 2
      // becomes 0.7 units a second. The engine clock is untouched, so t below still counts at its
      // normal rate.
      scr_sceneManager::slowmoSettings = kSlowMotionFactor;
      showSprite(sr_active);
      activated = true;
      powerup_ui::playOn(engine, musicPlayer3, powerup_ui::kClipSlowMotion, true);
      break;
    }
    case 3:
      // Switching the ring on is what starts it: its onEnable resets size and opacity, and it
      // switches itself off at the end.
      powerup_ui::setActive(puBurst, true);
      showSprite(sr_active);
      activated = true;
      powerup_ui::playOn(engine, musicPlayer4, powerup_ui::kClipDreamBurst, false);
      break;
    case 4:
      powerup_ui::setActive(extraZOnBed, true);
      showSprite(sr_active);
      activated = true;
      powerup_ui::playOn(engine, uiSfx, powerup_ui::kClipExtraZ, false);
      break;
    default:
      break;
  }
}

// The icon must be hidden before the code is cleared, because icon() looks it up by that code.
// With code 0 the switch in onFrame does nothing more, while activated keeps the button from
// firing again.
void scr_bottom_powerUpSlot::endUse() {
  powerup_ui::setActive(icon(powerUpIHave), false);
  showSprite(sr_normal);
  powerUpIHave = 0;
}

void scr_bottom_powerUpSlot::onFrame() {
  // Runs once per enable. A slot already pressed keeps its code, or its running effect would lose
  // its timer case.
  if (scr_sceneManager::GameStart && !doneSetting) {
    doneSetting = true;
    if (!activated) {
      powerUpIHave = chosen();
      showOnly(powerUpIHave);
    }
  }
  if (!activated) return;
  // Counts only from the press, since unused slots have returned above.
  t += eng::Time::delta();
  const bool iconShown = powerup_ui::shown(icon(powerUpIHave));
  switch (powerUpIHave) {
    case 1:
      // This time limits the icon only; the gun's puInfy flag is not cleared here.
      if (iconShown && t > kInfyIconTime) endUse();
      break;
    case 2:
      if (!iconShown) break;
      // Written every frame while the icon shows, so the doubling also reaches a gun that comes
      // into play later.
      if (auto* g = gun()) g->damageFactor = GunPowerUps::kDoubleDamage;
      // A decided night ends the effect early, so the music, overlay and slow factor do not run on
      // into the result.
      if (t > kSlowMotionTime || scr_sceneManager::won || scr_sceneManager::lost) {
        if (musicPlayer3) musicPlayer3->stop();
        powerup_ui::setActive(slomoEffect, false);
        scr_sceneManager::slowmoSettings = 1;
        // A second slow motion still running keeps the damage doubled.
        if (auto* g = gun(); g && !otherSlowMotionRuns()) g->damageFactor = 1;
        endUse();
      }
      break;
    case 3:
      if (iconShown && t > kBurstIconTime) endUse();
      break;
    case 4:
      if (iconShown && t > kExtraZIconTime) endUse();
      break;
    default:
      break;
  }
}
