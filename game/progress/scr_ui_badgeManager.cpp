/*
 * Drives one medal icon from the saved state of its medalNumber, which Reset copies into state_:
 * -1 hides the icon, 0 marks a new medal, and IamOpened stores 1 once it is touched. Opening also
 * copies the icon's sprite to the large image shared by the page. From then on each icon's onFrame
 * compares its own sprite with the large one to learn whether it is the one on show, and sets its
 * animator to match.
 */
#include "game/progress/scr_ui_badgeManager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "engine/ui/Image.h"
#include "game/level/LevelUi.h"
#include "game/progress/MedalCatalogue.h"
#include "game/progress/ProgressUi.h"
#include "game/state/SaveKeys.h"
#include "game/ui/Translations.h"

void scr_ui_badgeManager::describe(eng::TypeBuilder<scr_ui_badgeManager>& b) {
  b.field("medalNumber", &scr_ui_badgeManager::medalNumber)
      .field("lan", &scr_ui_badgeManager::lan)
      .op("Reset", &scr_ui_badgeManager::Reset)
      .op("IamOpened", &scr_ui_badgeManager::IamOpened)
      .op("RuleBook", &scr_ui_badgeManager::RuleBook);
}

void scr_ui_badgeManager::onCreate() {
  eng::Engine& e = gameObject().engine();
  myImage = gameObject().getComponent<eng::Image>();
  medalInquestion = e.find("medalInquestion");
  medalTitle = e.find("medal_title");
  medalText = e.find("medal_text");
  animator = progress_ui::animatorOf(&gameObject());
  // The rest pose, which onFrame writes back when no animator is running; a stopped animation
  // could otherwise leave the icon scaled or turned partway.
  recordedScale_ = transform().localScale();
  recordedRotation_ = transform().localRotation();
}

void scr_ui_badgeManager::onEnable() {
  Reset();
  // The language is cached here for RuleBook, so a change of language reaches the medal texts at
  // the next enabling.
  lan = eng::Saves::store().loadString(keys::lan);
}

void scr_ui_badgeManager::Reset() {
  // The -1 default makes a medal with no saved entry count as unearned.
  state_ = eng::Saves::store().loadInt(keys::medals(medalNumber), -1);
  if (state_ == -1) {
    gameObject().setActive(false);
    return;
  }
  if (animator) {
    animator->setEnabled(state_ == 0);
    progress_ui::setBoolField(animator, "zoom", true);
    progress_ui::setBoolField(animator, "twirl", true);
  }
}

void scr_ui_badgeManager::IamOpened() {
  // Saved first because the Reset at the end rereads this key; state_ then becomes 1 and the medal
  // no longer counts as new.
  eng::Saves::store().saveInt(keys::medals(medalNumber), 1);
  if (medalInquestion) {
    if (auto* big = medalInquestion->getComponent<eng::Image>()) {
      // This sprite doubles as the selection marker for isSelected, so opening an icon with a
      // different picture deselects the previous one without any message between them.
      big->sprite = myImage ? myImage->sprite : nullptr;
      big->color = eng::Color::white();
    }
    // Off and on again restarts its appearance.
    medalInquestion->setActive(false);
    medalInquestion->setActive(true);
  }
  RuleBook(medalNumber);
  Reset();
}

void scr_ui_badgeManager::RuleBook(int i) {
  if (i >= 0 && i < medal_catalogue::kCount) {
    level_ui::setText(medalTitle, Translations::Writing(medal_catalogue::titleKey(i), lan));
    level_ui::setText(medalText, Translations::Writing(medal_catalogue::descriptionKey(i), lan));
  } else if (i >= 52 && i <= 55) {
    level_ui::setText(medalTitle, "");
    level_ui::setText(medalText, "");
  }
}

bool scr_ui_badgeManager::isSelected() const {
  // An icon without a sprite is never selected; otherwise it would match a large image that is
  // still empty.
  if (!medalInquestion || !myImage || !myImage->sprite) return false;
  auto* big = medalInquestion->getComponent<eng::Image>();
  return big && big->sprite == myImage->sprite;
}

void scr_ui_badgeManager::onFrame() {
  if (isSelected()) {
    if (animator) {
      // Reset turns the animator off for a medal already opened, so it has to be enabled again for
      // the arrival animation to play.
      animator->setEnabled(true);
      progress_ui::setBoolField(animator, "specialArrival", true);
      progress_ui::setBoolField(animator, "zoom", false);
      progress_ui::setBoolField(animator, "twirl", false);
    }
    return;
  }
  // A new medal keeps its attention animation; any other icon stops and returns to its pose.
  if (animator) {
    animator->setEnabled(state_ == 0);
    progress_ui::setBoolField(animator, "specialArrival", false);
    progress_ui::setBoolField(animator, "zoom", true);
    progress_ui::setBoolField(animator, "twirl", true);
  }
  // The pose is restored only without a running animator, since writing it every frame would fight
  // the animation.
  if (!animator || !animator->enabled()) {
    transform().setLocalScale(recordedScale_);
    transform().setLocalRotation(recordedRotation_);
  }
}
