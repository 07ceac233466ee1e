/*
 * Turns the room from night into its won or lost look. At start it gathers the sprites of each
 * room part with their colours; the late tick then waits for the scene manager to leave transition
 * 0, reads the stored result once and cross-fades the parts by rewriting their alpha. The picture
 * of the child follows near the end of the fade.
 */
#include "game/level/scr_roomController.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Saves.h"
#include "game/level/LevelUi.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/SaveKeys.h"

void scr_roomController::describe(eng::TypeBuilder<scr_roomController>& b) {
  b.field("backPlate", &scr_roomController::backPlate)
      .field("dayPlate", &scr_roomController::dayPlate)
      .field("window", &scr_roomController::window)
      .field("outerRoom", &scr_roomController::outerRoom)
      .field("bedtohide", &scr_roomController::bedtohide)
      .field("winroom", &scr_roomController::winroom)
      .field("loseroom", &scr_roomController::loseroom)
      .field("dayBackground", &scr_roomController::dayBackground)
      .field("girl", &scr_roomController::girl);
}

int scr_roomController::GirlForWin(int stars) {
  switch (stars) {
    case 3:
      return 0;
    case 2:
      return 1;
    case 1:
      return 2;
    default:
      return -1;
  }
}

int scr_roomController::GirlForLoss(int moral) {
  switch (moral) {
    case 3:
      return 3;
    case 2:
      return 4;
    case 1:
      return 5;
    case 0:
    case 4:
      return 6;
    default:
      return -1;
  }
}

void scr_roomController::collect(eng::GameObject* obj, Tints& out) {
  if (!obj) return;
  std::vector<eng::SpriteRenderer*> rs;
  obj->getComponentsInChildren(rs, true);
  // The colour is kept beside the renderer so that setAlpha can rebuild it without reading back a
  // value it has already changed.
  for (auto* r : rs) out.emplace_back(r, r->color);
}

void scr_roomController::setAlpha(const Tints& tints, float alpha) {
  // The given alpha replaces the sprite's own instead of scaling it, so at 1 a sprite is fully
  // opaque.
  for (auto& [r, c] : tints) r->color = {c.r, c.g, c.b, alpha};
}

void scr_roomController::onStart() {
  if (auto* gc = gameObject().engine().findWithTag("GameController"))
    sceneManager_ = gc->getComponent<scr_sceneManager>();
  collect(outerRoom, outerTints_);
  collect(bedtohide, bedTints_);
  collect(window, windowTints_);
  collect(winroom, winTints_);
  collect(loseroom, loseTints_);
  collect(dayBackground, dayBgTints_);
  if (backPlate) {
    level_ui::setActive(dayPlate, false);
    setAlpha(windowTints_, 1);
  }
}

void scr_roomController::show(int girlIndex) {
  // The range check also absorbs the -1 of GirlForWin and GirlForLoss, and a list with fewer
  // pictures than outcomes.
  if (girlIndex >= 0 && girlIndex < static_cast<int>(girl.size())) level_ui::setActive(girl[girlIndex], true);
}

void scr_roomController::onLateFrame() {
  if (!sceneManager_) return;
  // The scene manager books the run before it changes screenTransition, so the level key already
  // holds this night's result here.
  if (notchecked && sceneManager_->screenTransition != 0) {
    notchecked = false;
    t1 = 0;
    eng::Store& store = eng::Saves::store();
    starcount = store.loadInt(keys::level(sceneManager_->levelNumber));
    // A count of 0 sets neither flag, and the room then stays as it is.
    if (starcount > 0) {
      won = true;
    } else if (starcount == -1) {
      lost = true;
      moralNo = store.loadInt(keys::moral);
    }
  }
  if (!won && !lost) return;
  t1 += eng::Time::delta();
  // The fade lasts one second: at t1 = 0.4 the night parts have alpha 0.6 and the new room 0.4.
  const float in = std::clamp(t1, 0.0f, 1.0f);
  setAlpha(outerTints_, 1 - in);
  setAlpha(bedTints_, 1 - in);
  if (backPlate) setAlpha(windowTints_, 1 - in);
  if (won) {
    level_ui::setActive(winroom, true);
    setAlpha(winTints_, in);
    if (dayBackground) {
      dayBackground->setActive(true);
      setAlpha(dayBgTints_, in);
    }
    if (t1 > 0.75f) show(GirlForWin(starcount));
  } else {
    level_ui::setActive(loseroom, true);
    setAlpha(loseTints_, in);
    if (t1 > 0.75f) show(GirlForLoss(moralNo));
  }
}
