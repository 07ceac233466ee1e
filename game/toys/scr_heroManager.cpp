/*
 * Runs the change between a toy's seated and playable forms at the start and end of a night.
 * onCreate gathers the seated toys, the two flashes and the sound source, and the first late frame
 * after each enable picks the toy and hands its playable form to both flashes. From then on two
 * timers drive everything: t runs once the game has started, t1 once it is won or lost. This class
 * never switches the playable toy on; it only gives it to scr_heroFlash through nowShowObj.
 */
#include "game/toys/scr_heroManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/Saves.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/SaveKeys.h"
#include "game/state/scr_gameData.h"
#include "game/toys/scr_heroFlash.h"
#include "game/ui/audio/scr_level_musicLibrary.h"

// The position in this list is the toy number that seated() looks up, so "03_tiger" must stay at
// index 3.
const char* const scr_heroManager::kSeatedNames[kToys] = {
    "00_bear",  "01_kangaroo", "02_monkey", "03_tiger",    "04_polar", "05_cow",
    "06_bunny", "07_turtle",   "08_panda",  "09_elephant", "10_owl",   "11_unicorn"};

void scr_heroManager::describe(eng::TypeBuilder<scr_heroManager>& b) {
  b.field("heros", &scr_heroManager::heros);
}

void scr_heroManager::onCreate() {
  eng::Engine& e = gameObject().engine();
  sittingHeroes.clear();
  // The result is pushed even when it is null, so a toy absent from the scene doesn't shift the
  // numbers of those after it.
  for (const char* name : kSeatedNames) sittingHeroes.push_back(e.find(name));
  scriptFlashEntry = e.findWithTag("hero_flash");
  scriptFlashExit = e.findWithTag("hero_vanish");
  // Both flashes must start switched off, because onLateFrame plays one only while it is inactive.
  if (scriptFlashEntry) scriptFlashEntry->setActive(false);
  if (scriptFlashExit) scriptFlashExit->setActive(false);
  scrGD = scr_gameData::instance();
  if (eng::GameObject* lib = e.findWithTag("music_library")) {
    scrMusicLibrary = lib->getComponent<scr_level_musicLibrary>();
    audSrc = lib->getComponent<eng::AudioSource>();
  }
}

// Only the choice of toy is made again after a re-enable. The timers and the one-time flags keep
// their values, so flashes already played don't repeat.
void scr_heroManager::onEnable() { playerUpdated = false; }

// The running game data wins; the saved number is read only when there was no scr_gameData
// instance at creation.
int scr_heroManager::selectedToy() const {
  return scrGD ? scrGD->selectedHero : eng::Saves::store().loadInt(keys::selectedHero);
}

// Gives null for a negative or too large number as well as for a toy not found, so callers test
// the result.
eng::GameObject* scr_heroManager::seated(int toy) const {
  return toy >= 0 && toy < static_cast<int>(sittingHeroes.size()) ? sittingHeroes[static_cast<size_t>(toy)]
                                                                  : nullptr;
}

eng::GameObject* scr_heroManager::playable(int toy) const {
  return toy >= 0 && toy < static_cast<int>(heros.size()) ? heros[static_cast<size_t>(toy)] : nullptr;
}

void scr_heroManager::flash(eng::GameObject* fx, const char* state) {
  if (!fx) return;
  fx->setActive(true);
  if (auto* anim = fx->getComponent<eng::Animator>()) anim->play(state);
}

void scr_heroManager::onLateFrame() {
  if (!playerUpdated) {
    playerUpdated = true;
    toy_ = selectedToy();
    // Everything goes off before the chosen toy goes on; the other order would hide that one too.
    for (eng::GameObject* o : heros)
      if (o) o->setActive(false);
    for (eng::GameObject* o : sittingHeroes)
      if (o) o->setActive(false);
    if (eng::GameObject* s = seated(toy_)) s->setActive(true);
    for (eng::GameObject* fx : {scriptFlashEntry, scriptFlashExit})
      if (fx)
        if (auto* f = fx->getComponent<scr_heroFlash>()) f->nowShowObj = playable(toy_);
  }

  const float dt = eng::Time::delta();
  // Time is added before the checks, which are strict. With frames of 0.5 s, t = 1.5 does nothing,
  // the flash comes at 2.0 and the seated toy goes at 3.0, which is also the last pass.
  if (t < kTimerEnd && scr_sceneManager::GameStart) {
    t += dt;
    if (t > kSeatedHiddenAt)
      if (eng::GameObject* s = seated(toy_); s && s->activeSelf()) s->setActive(false);
    // introAnim keeps the flash from starting again if its object is switched off before t reaches
    // kTimerEnd.
    if (t > kEntryFlashAt && scriptFlashEntry && !scriptFlashEntry->activeSelf() && !introAnim) {
      introAnim = true;
      flash(scriptFlashEntry, "heroFlash");
      if (!toyEntranceAudio) {
        toyEntranceAudio = true;
        if (audSrc && scrMusicLibrary && scrMusicLibrary->toyEntrance)
          audSrc->playOneShot(scrMusicLibrary->toyEntrance, scrMusicLibrary->toyEntranceVolume);
      }
    }
  }

  // Comes after the entry block, so in a frame where both run the seated toy ends up shown.
  if ((scr_sceneManager::won || scr_sceneManager::lost) && t1 < kTimerEnd) {
    t1 += dt;
    if (t1 > kExitAt) {
      if (eng::GameObject* s = seated(toy_)) s->setActive(true);
      if (scriptFlashExit && !scriptFlashExit->activeSelf() && !exitAnim) {
        exitAnim = true;
        flash(scriptFlashExit, "heroVanish");
        if (!toyExitAudio) {
          toyExitAudio = true;
          if (audSrc && scrMusicLibrary && scrMusicLibrary->toyExit)
            audSrc->playOneShot(scrMusicLibrary->toyExit, scrMusicLibrary->toyExitVolume);
        }
      }
    }
  }
}
