/*
 * Runs one night from the title card to the end panel. Other components set the shared static
 * flags; the frame handler reacts to them, booking the outcome first and then moving the music,
 * title card and interaction window along. The end handlers come after that, because they choose
 * their branch from what was booked. One timer, t, measures both the wait before the interaction
 * opens and the delay after it closes. Rewards are handed out one per pass, and the won or lost
 * panel waits until none is left.
 */
#include "game/level/scr_sceneManager.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/RunReport.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/store/Saves.h"
#include "game/level/LevelAudio.h"
#include "game/level/LevelUi.h"
#include "game/level/scr_gameReward.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_starMgmt.h"
#include "game/state/SaveKeys.h"
#include "game/state/scr_gameData.h"
#include "game/ui/Translations.h"
#include "game/ui/scr_ui_allText.h"

using level_ui::setActive;

namespace {
constexpr const char* kDayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

void playCue(eng::AudioSource* src, const level_audio::Cue& cue, bool loop) {
  // Without a source or a clip nothing is changed, so whatever was playing goes on.
  if (!src || !cue.clip) return;
  src->setClip(cue.clip);
  src->setVolume(cue.volume);
  src->setLoop(loop);
  src->play();
}
}  // namespace

void scr_sceneManager::describe(eng::TypeBuilder<scr_sceneManager>& b) {
  b.field("levelNumber", &scr_sceneManager::levelNumber)
      .range(0, 49)
      .field("beforShoot", &scr_sceneManager::beforShoot)
      .range(0, 60)
      .field("afterShoot", &scr_sceneManager::afterShoot)
      .range(0, 60)
      .field("starDistribution", &scr_sceneManager::starDistribution)
      .field("uiCanvas", &scr_sceneManager::uiCanvas)
      .field("levelNameDisplay", &scr_sceneManager::levelNameDisplay)
      .field("points", &scr_sceneManager::points)
      .field("healthIndicator", &scr_sceneManager::healthIndicator)
      .field("kills", &scr_sceneManager::kills)
      .op("SaveUpdate", &scr_sceneManager::SaveUpdate)
      .op("RewardCheck", &scr_sceneManager::RewardCheck);
}

std::string scr_sceneManager::NightName(int n) {
  // Weeks count from 0: night 10 gives week 1 and day 10 - 7 = 3, so "Week 1  Thu". A negative
  // night has no day name.
  const int week = n / 7;
  const int day = n - 7 * week;
  return "Week " + std::to_string(week) + "  " + (day >= 0 && day < 7 ? kDayNames[day] : "");
}

void scr_sceneManager::onCreate() {
  weeknumber = levelNumber / 7;
  daynumber = levelNumber - 7 * weeknumber;
  dayName = daynumber >= 0 && daynumber < 7 ? kDayNames[daynumber] : "";
  levelName = NightName(levelNumber);
  // Analytics count levels from 1, here and in onDisable, while the store keys and the run report
  // use levelNumber from 0.
  const int oneBased = levelNumber + 1;
  // The engine-side level service, then the app-analytics logger's three events.
  eng::Analytics::logEvent("levelStart", {{"levelName", levelName}, {"level", oneBased}});
  eng::Analytics::logEvent(levelName);
  eng::Analytics::logEvent(std::to_string(oneBased));
  eng::Analytics::logEvent("level_start", {{"level_name", levelName}});
}

void scr_sceneManager::onStart() {
  eng::Engine& e = gameObject().engine();
  eng::Store& store = eng::Saves::store();

  musicLibrary = e.findWithTag("music_library");
  audioSource = gameObject().getComponent<eng::AudioSource>();
  translations = gameObject().getComponent<Translations>();
  lan = store.loadString(keys::lan);
  // The run flags are static and outlive the scene, so each one has to be put back in this method;
  // a won left over from the last night would end this one in its first frame.
  canContinue = true;

  screenTransition = 0;
  saveDone = rewardCheckDone = false;
  gameOverThisRun = false;
  st = 0;
  audioStep = 0;
  t = 0;
  tempMult = 1;
  multTime = 0;
  setActive(uiCanvas, true);

  gameWon = e.findWithTag("ui_gameWon");
  gameLost = e.findWithTag("ui_gameLost");
  gameOver = e.findWithTag("ui_gameOver");
  for (auto* panel : {gameWon, gameLost, gameOver}) {
    level_ui::setUniformScale(panel, 0.89f);
    setActive(panel, false);
  }
  if (gameWon) starMgmt = gameWon->getComponentInChildren<scr_starMgmt>(true);
  unlockables = e.findWithTag("ui_unlockables");
  if (unlockables) gameReward = unlockables->getComponent<scr_gameReward>();
  level_ui::setUniformScale(unlockables, 0.4f);
  setActive(unlockables, false);
  popUpBg = e.find("popUpBg");
  setActive(popUpBg, false);

  sleepingBaby = e.findWithTag("sleepingBaby");
  if (auto* gc = e.findWithTag("GameController")) levelStats = gc->getComponent<scr_levelStats>();
  if (!levelStats) levelStats = gameObject().getComponent<scr_levelStats>();
  won = lost = interactionOn = false;

  eng::Time::setTargetFrameRate(60);

  if (auto* gd = e.findWithTag("gameData")) gameData = gd->getComponent<scr_gameData>();
  if (!gameData) gameData = scr_gameData::instance();
  mainCamera = e.findWithTag("MainCamera");

  GameStart = false;
  slowmoSettings = 1;

  // The saved position stays on this night until SaveUpdate moves it on after a win.
  store.saveInt(keys::currentLevel, levelNumber);
  if (gameData) gameData->selectedHero = keys::heroIndex(store.loadInt(keys::selectedHero));

  playCue(audioSource, level_audio::music(musicLibrary, level_audio::Music::LevelStart), true);

  if (gameReward && gameReward->objDes)
    if (auto* auto_text = gameReward->objDes->getComponent<scr_ui_allText>()) auto_text->setEnabled(false);

  // Counts level starts; endOfWonRun compares the count with 12 before it offers the rating box.
  store.saveInt(keys::engageCount, keys::plusOne(store.loadInt(keys::engageCount)));

  rateGameBox = e.findWithTag("rateGameMessageBox");
  setActive(rateGameBox, false);
  rateGameWindowShown = false;

  startedAt_ = eng::Time::time();
  // -1 marks a running night; onFrame books the outcome only while this is negative.
  outcomeAt_ = -1;
  bookedWon_ = false;
  childPlaced_ = false;
  nightReported_ = false;
}

void scr_sceneManager::onFrame() {
  // Booking comes before the other steps so that the end handlers below see saveDone and
  // bookedWon_ in the same frame.
  if ((won || lost) && outcomeAt_ < 0) {
    outcomeAt_ = eng::Time::time();
    bookOutcome();
  }
  musicSteps();
  placeChild();
  titleCard();
  interactionWindow();
  // The panels follow the outcome that was booked, whatever flag another component sets later.
  if (bookedWon_)
    endOfWonRun();
  else if (saveDone)
    endOfLostRun();
  pointsAndMultiplier();
}

// The store learns the outcome the moment it is reached: a player who closes the game, or a
// crash, while the end delay runs must not keep the motivation and stars of a lost night.
void scr_sceneManager::bookOutcome() {
  if (saveDone) return;
  saveDone = true;
  // If both flags are set by now, the win counts.
  bookedWon_ = won;
  if (won) {
    eng::Store& store = eng::Saves::store();
    // True for nights 6, 13, 20 and so on up to 48. Night 6 stores 7, the first night of the next
    // week; other won nights store 0.
    const bool weekEnd = levelNumber % 7 == 6 && levelNumber <= 48;
    store.saveInt(keys::showCPSelection, weekEnd ? levelNumber + 1 : 0);
    const float left = levelStats ? levelStats->remainingHealth : 0;
    // Both limits are inclusive: with x = 1 and y = 2, sleep of 1 gives one star, 2 gives two and
    // 3 gives three. This must be settled before SaveUpdate, which writes starGive to the store.
    starGive = left <= starDistribution.x ? 1 : left <= starDistribution.y ? 2 : 3;
  }
  SaveUpdate();
  if (gameOverThisRun) {
    eng::Store& store = eng::Saves::store();
    // Only 0 becomes 1, so a later game over cannot undo the 2 that grantReward stores once the
    // retry reward has been given.
    if (store.loadInt(keys::firstRetry) == 0) store.saveInt(keys::firstRetry, 1);
  }
}

void scr_sceneManager::musicSteps() {
  using level_audio::Music;
  // At most one step is taken per frame and none is taken back: start music, level music, fanfare,
  // then the closing music.
  switch (audioStep) {
    case 0:
      if (GameStart) {
        // Keeps the looping the start clip was given.
        const bool loop = audioSource ? audioSource->loop() : true;
        playCue(audioSource, level_audio::music(musicLibrary, Music::Level), loop);
        audioStep = 1;
      }
      break;
    case 1:
      if (won || lost) {
        playCue(audioSource, level_audio::music(musicLibrary, won ? Music::WonTada : Music::LostTada), false);
        audioStep = 2;
      }
      break;
    case 2:
      // A paused fanfare has not finished: wait for it.
      if ((won || lost) && !(audioSource && (audioSource->isPlaying() || audioSource->isPaused()))) {
        // The closing music loops, except after winning night 49, where it plays through once.
        if (won)
          playCue(audioSource, level_audio::music(musicLibrary, Music::WonMusic), levelNumber != 49);
        else
          playCue(audioSource, level_audio::music(musicLibrary, Music::LostMusic), true);
        audioStep = 3;
      }
      break;
    default:
      break;
  }
  if (audioSource) {
    // Checked in every frame and after the steps above, so a clip started while time stands still
    // is paused at once.
    if (eng::Time::scale() == 0)
      audioSource->pause();
    else if (audioSource->isPaused())
      audioSource->resume();
  }
}

void scr_sceneManager::placeChild() {
  if (childPlaced_) return;
  // The child may appear after the first tick, so the search is repeated until it succeeds;
  // childPlaced_ then keeps later frames from moving it again.
  if (!sleepingBaby) sleepingBaby = gameObject().engine().findWithTag("sleepingBaby");
  if (!sleepingBaby) return;
  float y = -4.24f;
  // Nights 0-6 and 7-13 have their own heights, the second group also its own scale; from night 14
  // on the default height holds.
  if (levelNumber <= 6) {
    y = -4.15f;
  } else if (levelNumber <= 13) {
    y = -4.07f;
    level_ui::setUniformScale(sleepingBaby, 1.1083f);
  }
  sleepingBaby->transform().setPosition({0, y, 0});
  childPlaced_ = true;
}

void scr_sceneManager::titleCard() {
  if (!levelNameDisplay || !levelNameDisplay->activeSelf() || !GameStart) return;
  // The card's time starts with GameStart, not with the scene, and the card goes after four
  // seconds.
  st += eng::Time::delta();
  if (st > 4) levelNameDisplay->setActive(false);
}

void scr_sceneManager::interactionWindow() {
  t += eng::Time::delta();
  // While the tutorial object exists the window stays shut but t keeps counting, so it can open in
  // the first frame after that object is gone.
  if (t > beforShoot && !interactionOn && !won && !lost && !gameObject().engine().find("tutor_powerUp"))
    interactionOn = true;
  // Holding t at 0 while the window is open makes it measure the time since closing afterwards. If
  // the window closes without an outcome, t climbs past beforShoot again and reopens it.
  if (interactionOn) t = 0;
}

void scr_sceneManager::endOfWonRun() {
  // This handler runs again each frame once the run is booked. With afterShoot = 2 the reward
  // passes start after 2 s and the won panel can show after 3 s at the earliest.
  if (t <= afterShoot) return;
  eng::Store& store = eng::Saves::store();
  screenTransition = 1;
  // RewardCheck cleared canContinue when it granted something, so its dialog shows from the next
  // frame on. No further pass runs until the flag is true again.
  if (!canContinue) {
    setActive(unlockables, true);
    setActive(popUpBg, true);
  } else if (!rewardCheckDone) {
    RewardCheck();
  }

  // The block repeats in every frame the panel is up, GiveStar included; rateGameWindowShown keeps
  // the rating box from being opened again.
  if (t > afterShoot + 1 && rewardCheckDone) {
    setActive(gameWon, true);
    setActive(popUpBg, true);
    if (starMgmt) starMgmt->GiveStar(starGive);
    reportNight("won");
    // Offered over the won panel only, never over a reward dialog.
    if (!rateGameWindowShown && store.loadInt(keys::engageCount) > 12 &&
        !store.loadBool(keys::android_rate_done)) {
      setActive(rateGameBox, true);
      // Starting over at 0 means the count has to pass 12 again before the next offer.
      store.saveInt(keys::engageCount, 0);
      rateGameWindowShown = true;
    }
  }
}

void scr_sceneManager::endOfLostRun() {
  if (t <= afterShoot) return;
  screenTransition = 2;
  // After a game over the reward chain is skipped, so medals that became due in this run are not
  // granted now.
  if (!gameOverThisRun) {
    if (!canContinue) {
      setActive(unlockables, true);
      setActive(popUpBg, true);
    } else if (!rewardCheckDone) {
      RewardCheck();
    }
  } else {
    setActive(gameLost, false);
    setActive(gameOver, true);
    setActive(popUpBg, true);  // dimmed behind it, as the won and lost panels are
    reportNight("lost");
  }
  // The game-over branch does not run RewardCheck, so rewardCheckDone stays false there and this
  // panel does not cover the game-over one.
  if (t > afterShoot + 1 && rewardCheckDone) {
    setActive(gameLost, true);
    setActive(popUpBg, true);
    reportNight("lost");
  }
}

void scr_sceneManager::pointsAndMultiplier() {
  level_ui::setText(healthIndicator, "");
  if (!levelStats) return;
  level_ui::setText(points, level_ui::shortDecimal(levelStats->pointsCollected));
  // tempMult remembers the highest multiplier seen. A rise from 2 to 3 after 2.5 s restarts the
  // clock, and 3 s without another rise drop the shared multiplier back to 1.
  if (levelStats->pointsMultiplier >= 2) {
    multTime += eng::Time::delta();
    if (tempMult < static_cast<float>(levelStats->pointsMultiplier)) {
      tempMult = static_cast<float>(levelStats->pointsMultiplier);
      multTime = 0;
    } else if (multTime >= 3) {
      levelStats->pointsMultiplier = 1;
      tempMult = 1;
      multTime = 0;
    }
  }
}

void scr_sceneManager::reportNight(const char* outcome) {
  // The first call wins: once an end panel has reported the night, the call from onDisable adds
  // nothing.
  if (nightReported_) return;
  nightReported_ = true;
  const float pts = levelStats ? levelStats->pointsCollected : 0;
  // Stars are reported only for a win, judged by the booked outcome if there is one and by the
  // live flag otherwise. A night left early is timed up to now; one started at 2 s and decided at
  // 62.5 s lasts 60.5.
  eng::RunReport::append(
      "nights",
      {{"level", levelNumber},
       {"outcome", std::string(outcome)},
       {"stars", (saveDone ? bookedWon_ : won) ? starGive : 0},
       {"points", static_cast<int>(std::lround(pts))},
       {"kills", kills},
       {"seconds", static_cast<float>((outcomeAt_ < 0 ? eng::Time::time() : outcomeAt_) - startedAt_)},
       {"shots", levelStats ? levelStats->shotsFired : 0},
       {"hits", levelStats ? levelStats->childHits : 0}});
}

void scr_sceneManager::onDisable() {
  // Without onStart the flags and partners still belong to no run, so there is nothing to report.
  if (!hasStarted()) return;
  const eng::Store& store = eng::Saves::store();
  const float pts = levelStats ? levelStats->pointsCollected : 0;
  eng::Analytics::Params params = {
      {"Motivation", store.loadInt(keys::moral)},
      {"zCoins collected", static_cast<int>(std::lround(pts))},
      {"Stars achieved", starGive},
      {"Toys played", "Toy " + std::to_string(store.loadInt(keys::selectedHero))},
      {"levelName", levelName},
      {"level", levelNumber + 1}};
  // Leaving with neither flag set counts as a quit. The event goes out on leaving even when an end
  // panel was shown before.
  eng::Analytics::logEvent(won ? "levelComplete" : lost ? "levelFail" : "levelQuit", params);
  reportNight(won ? "won" : lost ? "lost" : "none");
}
