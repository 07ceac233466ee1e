/*
 * Shows the saved toy's picture on the button and, when pressed, leaves the level for the home
 * screen. The children and the cover are looked up once at creation, and the picture is read again
 * from the saves on each enable. A press sets the saved flag for the toy change, then starts one
 * asynchronous load, and leaving_ keeps a second press from starting another.
 */
#include "game/level/flow/scr_heroSwitchButton.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Saves.h"
#include "engine/ui/Image.h"
#include "game/level/flow/FlowHelpers.h"
#include "game/state/SaveKeys.h"
#include "game/state/scr_fixesAndCorrections.h"
#include "game/state/scr_gameData.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

namespace {
constexpr int kButtonClip = 6;
constexpr int kConfirmClip = 8;
constexpr int kKangaroo = 1;  // this toy's picture comes from the scene's corrections
}  // namespace

void scr_heroSwitchButton::describe(eng::TypeBuilder<scr_heroSwitchButton>& b) {
  using T = scr_heroSwitchButton;
  b.field("hero", &T::hero)
      .field("cover", &T::cover)
      .op("OnHeroChangeButtonPress", &T::OnHeroChangeButtonPress);
}

void scr_heroSwitchButton::onCreate() {
  eng::Transform& t = transform();
  if (auto* c = t.find("click_feedback")) clickFeedback_ = &c->gameObject();
  if (auto* c = t.find("circleImage")) circleImage_ = &c->gameObject();
  if (!cover) cover = flow::findNamed(gameObject(), "Full Cover");
  gameData = scr_gameData::instance();
}

void scr_heroSwitchButton::onEnable() {
  if (const auto* fixes = scr_fixesAndCorrections::find(gameObject().engine());
      fixes && fixes->kangarooSprite) {
    // The list may be shorter than the kangaroo's index, so it grows first: an empty list becomes
    // two entries, a null one at 0 and the kangaroo at 1.
    if (hero.size() <= kKangaroo) hero.resize(kKangaroo + 1);
    hero[kKangaroo] = fixes->kangarooSprite;
  }
  if (!circleImage_) return;
  int selected = eng::Saves::store().loadInt(keys::selectedHero);
  // A saved number outside the list, or a toy without a picture, leaves the image as it is.
  if (selected < 0 || selected >= static_cast<int>(hero.size()) || !hero[static_cast<size_t>(selected)])
    return;
  const auto& picture = hero[static_cast<size_t>(selected)];
  if (auto* img = circleImage_->getComponent<eng::Image>()) img->sprite = picture;
  if (auto* sr = circleImage_->getComponent<eng::SpriteRenderer>()) sr->sprite = picture;
}

void scr_heroSwitchButton::OnHeroChangeButtonPress() {
  // leaving_ is not set back here, so one press is the most this component acts on.
  if (leaving_) return;
  leaving_ = true;
  eng::Engine& engine = gameObject().engine();
  scr_music_libraryGeneral::PlayUi(engine, kButtonClip);
  flow::setActive(clickFeedback_, true);
  auto& store = eng::Saves::store();
  store.saveBool(keys::changeHeroFromGame, true);
  scr_music_libraryGeneral::PlayUi(engine, kConfirmClip);
  // The level may be paused or slowed, and the time scale is not tied to the scene, so it is
  // restored before leaving.
  eng::Time::setScale(1);
  flow::setActive(cover, true);
  engine.scenes().loadAsync("03_home_2");
  store.saveInt(keys::adForSlot, 0);
  store.saveInt(keys::adForReplay, 0);
}
