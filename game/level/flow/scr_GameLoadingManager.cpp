/*
 * Works out which night comes next, fills the screen for it and loads its scene in the background.
 * onEnable sets currentLevel, levelName and lan, which onStart and the loading() routine rely on,
 * so it has to run before both. The routine looks at load_ once a frame, writes the progress and
 * lets the scene activate on a touch. load_ belongs to the component, not to the routine, so a
 * later routine can carry on with it.
 */
#include "game/level/flow/scr_GameLoadingManager.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/store/Saves.h"
#include "game/level/flow/FlowHelpers.h"
#include "game/level/flow/scr_ui_loadingScreen_image.h"
#include "game/level/flow/scr_weeklyPage.h"
#include "game/state/SaveKeys.h"
#include "game/state/scr_gameData.h"
#include "game/ui/Translations.h"
#include "game/ui/shell/scr_messageBox_work.h"

namespace {
constexpr int kDays = 7;
constexpr int kWeeksWithPage = 7;  // the final night has no weekly page

// True only in the frame a touch starts; a finger held down since earlier does not count.
bool touchBegan() {
  for (const auto& t : eng::Input::touches())
    if (t.phase == eng::TouchPhase::Began) return true;
  return false;
}
}  // namespace

void scr_GameLoadingManager::describe(eng::TypeBuilder<scr_GameLoadingManager>& b) {
  using T = scr_GameLoadingManager;
  b.field("weekNumber", &T::weekNumber)
      .field("m_Text", &T::m_Text)
      .field("textNum", &T::textNum)
      .field("pointer", &T::pointer)
      .field("finishedPointer", &T::finishedPointer)
      .field("weeklyPage", &T::weeklyPage)
      .field("starValue", &T::starValue)
      .field("overide", &T::overide)
      .field("testCurrentLevel", &T::testCurrentLevel)
      .field("failBox", &T::failBox)
      .field("failMessage", &T::failMessage)
      .op("BackHome", &T::BackHome);
}

void scr_GameLoadingManager::onCreate() {
  if (auto* o = flow::findNamed(gameObject(), "monday_story")) {
    storyObject_ = o;
  }
  // Stays null when "page" lacks the component, and onStart then skips the picture.
  if (auto* o = flow::findNamed(gameObject(), "page"))
    background_ = o->getComponent<scr_ui_loadingScreen_image>();
}

void scr_GameLoadingManager::onEnable() {
  auto& store = eng::Saves::store();
  // The test value wins, then the game data; the raw save is read only when there is no game data
  // instance.
  if (overide)
    currentLevel = testCurrentLevel;
  else if (auto* gd = scr_gameData::instance())
    currentLevel = gd->FindCurrentLevel();
  else
    currentLevel = store.loadInt(keys::currentLevel);
  currentLevel = keys::levelIndex(currentLevel);
  lan = store.loadString(keys::lan);

  levelName = "level_" + std::to_string(currentLevel + 1);
  // Both count from 0: currentLevel 16 gives scene "level_17", week 2 (written as 3) and day 2.
  const int week = currentLevel / kDays;
  const int day = currentLevel % kDays;

  flow::setText(weekNumber, Translations::Writing("week_", lan) + std::to_string(week + 1));

  for (size_t i = 0; i < pointer.size(); ++i) flow::setActive(pointer[i], static_cast<int>(i) == day);
  for (size_t i = 0; i < weeklyPage.size(); ++i) {
    // Level 49 gives week 7, which is not below 7, so no page is shown.
    bool shown = static_cast<int>(i) == week && week < kWeeksWithPage;
    flow::setActive(weeklyPage[i], shown);
    if (shown)
      if (auto* page = weeklyPage[i] ? weeklyPage[i]->getComponent<scr_weeklyPage>() : nullptr)
        page->SetItUpArtwork(day);
  }
  // The loop below writes only entries below day, which is at most 6, so seven entries are enough
  // however short the scene's list is.
  if (starValue.size() < static_cast<size_t>(kDays)) starValue.resize(kDays, 0);
  for (size_t i = 0; i < finishedPointer.size(); ++i) {
    bool passed = static_cast<int>(i) < day;
    flow::setActive(finishedPointer[i], passed);
    if (!passed) continue;
    // Level keys run on across weeks: week 2, day 1 is level 15.
    int stars = store.loadInt(keys::level(kDays * week + static_cast<int>(i)));
    if (stars > 0) starValue[i] = stars;
    // A finished pointer may carry its stars as children "star1" .. "star3".
    if (finishedPointer[i])
      for (int s = 1; s <= 3; ++s)
        if (auto* star = finishedPointer[i]->transform().find("star" + std::to_string(s)))
          star->gameObject().setActive(stars >= s);
  }

  // Re-enabling resumes watching a load already under way rather than starting another.
  if (!load_ || !load_->isDone()) startRoutine(loading());
  // Nights after this one: 49 on the first, 0 on level 49.
  flow::setText(textNum, std::to_string(49 - currentLevel));
}

void scr_GameLoadingManager::onStart() {
  // Level 14 opens the story at page 2; level 15 hides it and shows picture 2 instead.
  const bool storyNight = currentLevel % kDays == 0 || currentLevel == 49;
  if (storyNight) {
    flow::setActive(storyObject_, true);
    // The story book belongs to progress, above the scene flow: it is told by message.
    if (storyObject_) storyObject_->sendMessage("OpenPage", currentLevel / kDays);
  } else {
    flow::setActive(storyObject_, false);
    if (background_) background_->PlaceCorrectImage(currentLevel / kDays);
  }
}

eng::Routine scr_GameLoadingManager::loading() {
  // Null only on the first run; a routine started by a later enable goes straight to watching the
  // load.
  if (!load_) {
    co_await eng::nextFrame();
    // A slot opened by a video belongs to the night it was watched in and its restarts.
    eng::Saves::store().saveInt(keys::adForSlot, 0);
    load_ = gameObject().engine().scenes().loadAsync(levelName);
    // Set before the routine next gives up control, so the scene cannot take over before a touch.
    load_->allowActivation = false;
  }
  const std::string progressText = Translations::Writing("progress_text", lan);
  while (!load_->isDone()) {
    if (load_->failed()) {
      eng::Log::error("loading screen: scene \"" + levelName + "\" cannot be loaded: " + load_->error());
      flow::setText(m_Text, "");
      if (failBox) failBox->ShowMessageBox(failMessage);
      // Ends the routine, so the message box is opened once and not again every frame.
      co_return;
    }
    const float progress = load_->progress();
    if (progress >= 0.9f) {
      flow::setText(m_Text, Translations::Writing("touch_continue", lan));
      // Asked only in this branch, so a touch made before the load is ready is not remembered.
      if (touchBegan()) load_->allowActivation = true;
    } else {
      // 0.456 is written as 46%; values just under 0.9 can round up to 90%.
      flow::setText(m_Text,
                    progressText + std::to_string(static_cast<int>(std::lround(progress * 100))) + "%");
    }
    co_await eng::nextFrame();
  }
}

void scr_GameLoadingManager::BackHome() {
  // Stops a second press from starting another load; the flag is never cleared, so this works once
  // per component.
  if (leaving_) return;
  leaving_ = true;
  gameObject().engine().scenes().loadAsync("03_home_2");
}
