/*
 * Runs the boss's seven-stage fight from onFrame. HitByRay only lowers the current stage's entry
 * in bossHealth and raises gotHit; the next onFrame sees an entry below 0, moves bossStage on and
 * calls hurt(), which ends the battle phase and starts the slow motion. battle() times punches
 * while bossBattleMode is on, using the spawners' own counters to know how many have been thrown.
 * Position is left to scr_bigMonster_move: this class writes its attackMode and retreat, and reads
 * retreat and comeback to decide when the boss can be hurt.
 */
#include "game/monsters/scr_BigBoss_main.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/CameraShake.h"
#include "engine/services/Device.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_bigBossHealthDisplay.h"
#include "game/monsters/scr_bigMonster_move.h"
#include "game/monsters/scr_ghostSpawner.h"
#include "game/monsters/scr_machineCtrl.h"
#include "game/ui/audio/scr_level_musicLibrary.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

namespace {
using monsters::kFlashSeconds;
constexpr float kAttackWarning = 2;  // the attack pose starts this long before a punch
constexpr float kQuietAfterPunches = 2;
constexpr double kHurtFreeze = 0.7;  // real seconds of slow motion after a lost stage
constexpr double kFinalFreeze = 1.5;
constexpr float kFreezeScale = 0.1f;
constexpr int kLaughClip = 1;
constexpr int kFirstHitClip = 2, kLastHitClip = 5;
constexpr const char* kMachineName = "mm fullThing";
constexpr const char* kMusicLibraryTag = "music_library";
}  // namespace

void scr_BigBoss_main::describe(eng::TypeBuilder<scr_BigBoss_main>& b) {
  b.field("laughingDone", &scr_BigBoss_main::laughingDone)
      .field("bossStage", &scr_BigBoss_main::bossStage)
      .field("bossBattleMode", &scr_BigBoss_main::bossBattleMode)
      .field("onScreen", &scr_BigBoss_main::onScreen)
      .field("bossSafe", &scr_BigBoss_main::bossSafe)
      .field("punchSpawners", &scr_BigBoss_main::punchSpawners)
      .field("bossHealth", &scr_BigBoss_main::bossHealth)
      .field("bigBossHurt", &scr_BigBoss_main::bigBossHurt)
      .field("reset", &scr_BigBoss_main::reset)
      .field("bossNormal", &scr_BigBoss_main::bossNormal)
      .field("bossHit", &scr_BigBoss_main::bossHit)
      .field("bossRetreating", &scr_BigBoss_main::bossRetreating)
      .field("bossBlink", &scr_BigBoss_main::bossBlink)
      .field("bossAttacking", &scr_BigBoss_main::bossAttacking)
      .field("blastRadius", &scr_BigBoss_main::blastRadius)
      .field("punchGapTime", &scr_BigBoss_main::punchGapTime)
      .field("punchTimer", &scr_BigBoss_main::punchTimer)
      .field("punchCount", &scr_BigBoss_main::punchCount)
      .field("bossHealthObj", &scr_BigBoss_main::bossHealthObj)
      .field("gotHit", &scr_BigBoss_main::gotHit)
      .field("bossHead", &scr_BigBoss_main::bossHead)
      .field("freezNow", &scr_BigBoss_main::freezNow)
      .field("theEndAnimation", &scr_BigBoss_main::theEndAnimation)
      .op("HitByRay", &scr_BigBoss_main::HitByRay);
}

float scr_BigBoss_main::punchGapFor(int stage, float current) {
  if (stage < 1 || stage > kStages) return current;
  // Stage 1 waits 5 seconds, stage 4 waits 5 - 0.2 * 3 = 4.4 and stage 7 waits 3.8, so the
  // two-second attack warning fits inside the gap at each stage.
  return 5.f - 0.2f * static_cast<float>(stage - 1);
}

void scr_BigBoss_main::show(const std::shared_ptr<const eng::Sprite>& s) {
  if (sr) sr->sprite = s;
}

void scr_BigBoss_main::onCreate() {
  eng::Engine& e = gameObject().engine();
  if (bossHealthObj) scrBossHealth = bossHealthObj->getComponent<scr_bigBossHealthDisplay>();
  bigBossHurt = false;
  bossBattleMode = false;
  bossStage = 1;
  scriptMonsterMove = gameObject().getComponentInParent<scr_bigMonster_move>();
  if (!bossHead) bossHead = &gameObject();
  sr = bossHead->getComponent<eng::SpriteRenderer>();
  scrPunchSpawner.clear();
  for (eng::GameObject* p : punchSpawners) {
    // Empty entries are skipped here but stay in punchSpawners, so the two lists can differ in
    // length and must not be matched by index.
    if (!p) continue;
    scrPunchSpawner.push_back(p->getComponent<scr_ghostSpawner>());
    p->setActive(false);
  }
  blinkTime = eng::Random::range(0.7f, 1.5f);
  theEndAnimation = false;
  if (eng::GameObject* m = e.findIncludingInactive(kMachineName))
    scrMachine = m->getComponent<scr_machineCtrl>();
  if (eng::GameObject* lib = e.findWithTag(kMusicLibraryTag))
    scrMusicLibrary = lib->getComponent<scr_level_musicLibrary>();
  if (eng::GameObject* gc = e.findWithTag(monsters::kTagGameController))
    audSrc = gc->getComponent<eng::AudioSource>();
  if (audSrc && scrMusicLibrary) audSrc->setVolume(scrMusicLibrary->levelStartVolume);
  audSfx = gameObject().getComponent<eng::AudioSource>();
  scrSfxLib = gameObject().getComponent<scr_music_libraryGeneral>();
}

void scr_BigBoss_main::HitByRay(float v) {
  if (bossSafe || bossStage >= kDefeated || bossStage < 1) return;
  if (static_cast<size_t>(bossStage) > bossHealth.size()) return;
  // Damage past 0 is not carried over: a stage at 3 hit for 10 ends at -7, and the next stage
  // starts with its own untouched entry.
  bossHealth[static_cast<size_t>(bossStage - 1)] -= v;
  gotHit = true;
}

// t2 counts the wait and t3 the time the blink sprite shows. A hit leaves t2 above blinkTime and
// only pauses t3, so a blink cut short goes on after the flash. onFrame's second call comes only
// once t2 has passed blinkTime, so the blink itself is sped up, not the wait.
void scr_BigBoss_main::blink(float dt) {
  t2 += dt;
  if (t2 > blinkTime && !gotHit) {
    t3 += dt;
    show(bossBlink);
    if (t3 > kFlashSeconds) {
      t2 = 0;
      t3 = 0;
      blinkTime = eng::Random::range(0.7f, 1.5f);
      show(bossNormal);
    }
  }
}

// punchCount is summed afresh from these counters in onFrame, so zeroing punchCount alone would
// not open a new round.
void scr_BigBoss_main::clearPunchCounts() {
  for (scr_ghostSpawner* s : scrPunchSpawner)
    if (s) s->ghostSpawned = 0;
}

void scr_BigBoss_main::playSfx(int index, float pitchLo, float pitchHi, float volLo, float volHi) {
  if (!audSfx || !scrSfxLib) return;
  auto clip = scrSfxLib->clip(index);
  if (!clip) return;
  audSfx->setLoop(false);
  audSfx->setPitch(eng::Random::range(pitchLo, pitchHi));
  audSfx->setVolume(eng::Random::range(volLo, volHi));
  audSfx->setClip(clip);
  audSfx->play();
}

void scr_BigBoss_main::hurt() {
  bossBattleMode = false;
  if (scriptMonsterMove) {
    scriptMonsterMove->attackMode = false;
    scriptMonsterMove->retreat = true;
  }
  timer2 = eng::Time::realtime();
  freezNow = true;
  if (blastRadius) blastRadius->setActive(true);
  eng::CameraShake::shakeOnce(4, 24, 0, 4);
  eng::Device::vibrate();
  punchTimer = 0;
  bigBossHurt = false;
  onScreen = false;
  show(bossRetreating);
  clearPunchCounts();
}

void scr_BigBoss_main::battle(float dt) {
  if (!bossBattleMode) {
    laughingDone = false;
    for (eng::GameObject* p : punchSpawners)
      if (p) p->setActive(false);
    if (scriptMonsterMove) scriptMonsterMove->attackMode = false;
    return;
  }
  if (audSfx && !audSfx->isPlaying() && !laughingDone) {
    playSfx(kLaughClip, 1, 1, 1, 1);
    laughingDone = true;
  }
  punchTimer += dt;
  punchGapTime = punchGapFor(bossStage, punchGapTime);
  // battle() does not lower attackMode between punches, only when the phase is over; meanwhile
  // scr_bigMonster_move picks no new marker.
  if (punchTimer > punchGapTime - kAttackWarning && scriptMonsterMove) scriptMonsterMove->attackMode = true;
  if (punchTimer <= punchGapTime) return;
  const int punches = static_cast<int>(punchCount);
  if (punches >= 0 && punches < kPunchSpawners && !punchSpawners.empty()) {
    eng::GameObject* p =
        punchSpawners[static_cast<size_t>(eng::Random::range(0, static_cast<int>(punchSpawners.size())))];
    if (p) p->setActive(true);
    punchTimer = 0;
  } else if (punches == kPunchSpawners && !gameObject().engine().findWithTag(monsters::kTagGhost)) {
    // The fourth punch also set punchTimer to 0, so this point is reached only a full gap later:
    // at stage 1 a phase closes no sooner than 5 + 2 = 7 seconds after the last spawner was
    // switched on.
    timer1 += dt;
    if (timer1 > kQuietAfterPunches) {
      bossBattleMode = false;
      if (scriptMonsterMove) scriptMonsterMove->attackMode = false;
      punchTimer = 0;
      timer1 = 0;
      reset = true;
      clearPunchCounts();
    }
  }
}

void scr_BigBoss_main::onFrame() {
  const float dt = eng::Time::delta();
  // The sprite can be set several times in a frame and the last call wins: the blink comes first,
  // so the retreat, hit and attack sprites below override it.
  blink(dt);

  punchCount = 0;
  for (scr_ghostSpawner* s : scrPunchSpawner)
    if (s) punchCount += static_cast<float>(s->ghostSpawned);

  // A stage is lost only once its health is below 0: exactly 0 still stands.
  const size_t stageIndex = static_cast<size_t>(bossStage - 1);
  if (bossStage >= 1 && bossStage <= kStages && stageIndex < bossHealth.size() &&
      bossHealth[stageIndex] < 0) {
    bossStage += 1;
    bigBossHurt = true;
  } else if (bossStage == kDefeated && !theEndAnimation) {
    // Raised one frame after the seventh stage falls, because that frame took the branch above.
    // The delay matters: scr_bigMonster_move ignores retreat once theEndAnimation is up, so it
    // needs a frame in which only retreat is set to start sinking.
    theEndAnimation = true;
    if (scrMachine) scrMachine->timeToEnd = true;
    if (audSrc) audSrc->setVolume(0);
  }

  if (bigBossHurt) hurt();

  // bossSafe is worked out further down, so the display follows it one frame late.
  if (bossHealthObj) bossHealthObj->setActive(!bossSafe);

  const bool moving = scriptMonsterMove && (scriptMonsterMove->comeback || scriptMonsterMove->retreat);
  if (moving) {
    show(bossRetreating);
    bossSafe = true;
  } else {
    bossSafe = false;
    if (!gotHit) {
      onScreen = true;
      if (t2 > blinkTime) blink(dt);  // out in the open, the blink runs at double time
    }
  }

  // bossStage may have gone up since stageIndex was worked out, so the index is taken afresh: when
  // stage 3 falls, the display is already given entry 3, which is stage 4.
  if (bossHealthObj && bossHealthObj->activeInHierarchy() && scrBossHealth && bossStage <= kStages &&
      static_cast<size_t>(bossStage - 1) < bossHealth.size())
    scrBossHealth->PassOnToHealthDisplay(bossHealth[static_cast<size_t>(bossStage - 1)],
                                         static_cast<float>(bossStage - 1));

  if (freezNow) {
    const double hold = theEndAnimation ? kFinalFreeze : kHurtFreeze;
    if (eng::Time::realtime() < timer2 + hold) {
      eng::Time::setScale(kFreezeScale);
    } else {
      eng::Time::setScale(1);
      freezNow = false;
    }
  }

  // Runs after hurt(), so a stage lost in this frame switches the spawners off at once.
  battle(dt);

  if (gotHit) {
    if (audSrc && audSfx && !audSfx->isPlaying())
      playSfx(eng::Random::range(kFirstHitClip, kLastHitClip + 1), 1, 1.2f, 0.75f, 1);
    timer3 += dt;
    show(bossHit);
    if (timer3 > kFlashSeconds) {
      gotHit = false;
      timer3 = 0;
      show(bossNormal);
    }
  }
  if (scriptMonsterMove && scriptMonsterMove->attackMode && !gotHit) show(bossAttacking);
}
