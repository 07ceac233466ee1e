/*
 * Moves the boss by easing from startPos to endPos on one clock, t, which onFrame also uses to
 * tell when to change target. Normal drifting draws a marker, waits out startTime and draws again;
 * retreat, set by scr_BigBoss_main, forces that change early, and comeback then covers the sinking
 * and hiding timed by timeTemp. Once theEndAnimation is up no random marker is drawn, and the
 * return from hiding leads to the first marker.
 */
#include "game/monsters/scr_bigMonster_move.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_BigBoss_main.h"
#include "game/monsters/scr_machineCtrl.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

namespace {
constexpr int kReappearClip = 0, kHurtClip = 6, kEndClip = 7;
constexpr float kRetreatDrop = 2.5f;
constexpr float kHiddenPace = 5;  // hiding time runs at a fifth of the frame time
constexpr const char* kMachineName = "mm fullThing";
constexpr float kMarkerAngles[scr_bigMonster_move::kMarkers] = {0, 23, 342, 39, 321};
}  // namespace

void scr_bigMonster_move::describe(eng::TypeBuilder<scr_bigMonster_move>& b) {
  b.field("hurtSound", &scr_bigMonster_move::hurtSound)
      .field("body", &scr_bigMonster_move::body)
      .field("attackMode", &scr_bigMonster_move::attackMode)
      .field("retreat", &scr_bigMonster_move::retreat)
      .field("comeback", &scr_bigMonster_move::comeback)
      .field("hiddenTime", &scr_bigMonster_move::hiddenTime)
      .field("goDownTime", &scr_bigMonster_move::goDownTime)
      .field("timeTemp", &scr_bigMonster_move::timeTemp)
      .field("marker", &scr_bigMonster_move::marker)
      .field("recess", &scr_bigMonster_move::recess)
      .field("t", &scr_bigMonster_move::t)
      .field("startTime", &scr_bigMonster_move::startTime)
      .field("endMove", &scr_bigMonster_move::endMove);
}

float scr_bigMonster_move::markerAngle(int i) { return i >= 0 && i < kMarkers ? kMarkerAngles[i] : 0; }

eng::Vec3 scr_bigMonster_move::recessPosition() const {
  return recess ? recess->transform().position() : transform().position();
}

void scr_bigMonster_move::onCreate() {
  // It starts hidden, and without the hurt sound.
  startPos = endPos = recessPosition();
  transform().setPosition(startPos);
  comeback = true;
  // Already past the default goDownTime of 1, so the first comeback skips the sinking. With the
  // default times hiding ends once timeTemp passes 4, and at a fifth of the pace the missing 2.5
  // take 12.5 seconds.
  timeTemp = 1.5f;
  hurtSound = true;
  audSfx = gameObject().getComponent<eng::AudioSource>();
  scrSfxLib = gameObject().getComponent<scr_music_libraryGeneral>();
  if (body) bossAnim = body->getComponent<eng::Animator>();
  scrBossMain = gameObject().getComponentInChildren<scr_BigBoss_main>(true);
  machine = gameObject().engine().findIncludingInactive(kMachineName);
  if (machine) scrMachineCtrl = machine->getComponent<scr_machineCtrl>();
}

void scr_bigMonster_move::play(int clip, float pitchLo, float pitchHi) {
  if (!audSfx || !scrSfxLib) return;
  auto c = scrSfxLib->clip(clip);
  if (!c) return;
  audSfx->setClip(c);
  audSfx->setPitch(eng::Random::range(pitchLo, pitchHi));
  audSfx->play();
}

void scr_bigMonster_move::setBool(const char* name, bool v) {
  if (bossAnim) bossAnim->setBool(name, v);
}

bool scr_bigMonster_move::endStarted() const { return scrBossMain && scrBossMain->theEndAnimation; }

void scr_bigMonster_move::onFrame() {
  // comeback stays true until the game starts, so scr_BigBoss_main keeps the boss safe until then.
  if (!scr_sceneManager::GameStart) return;
  const float dt = eng::Time::delta();
  const bool ending = endStarted();

  if (comeback) {
    setBool("bb_hurt", true);
    if (!hurtSound) {
      play(kHurtClip, 1, 1.25f);
      hurtSound = true;
    }
    if (timeTemp < goDownTime) {
      timeTemp += dt;
      t = timeTemp;  // sinking
    } else {
      // After a hurt timeTemp starts at 0: with the default times that means 1 second of sinking,
      // then 3 units at a fifth of the pace, 15 seconds, before the boss returns.
      timeTemp += dt / kHiddenPace;
      t = timeTemp - 1;
      endPos = recessPosition();
      angleEnd = 0;
    }
    if (t > hiddenTime + goDownTime) {
      comeback = false;
      timeTemp = 0;
      startPos = endPos;
      if (ending && !marker.empty() && marker[0]) {
        endPos = marker[0]->transform().position();
        t = 0;
      } else {
        // Pushes t past startTime so that the check at the end of this same frame draws a marker
        // at once.
        t += startTime;
      }
      angleEnd = 0;
      setBool("bb_hurt", false);
      hurtSound = false;
      play(kReappearClip, 1, 1.25f);
    }
  }

  // While drifting, t also grows in the t < 3 step below, so it runs at double pace up to 3: a
  // startTime of 7 passes in 1.5 + 4 = 5.5 seconds. In attackMode only that step is left, so t
  // cannot climb to a startTime of 5 or more and the boss gets no new target.
  if ((!attackMode && !comeback && !ending) || ending) t += dt;

  // Each frame starts from where the boss is, so it eases out towards its target.
  const float k = eng::clampf(std::fabs(t / 3), 0, 1);
  const eng::Vec3 pos = startPos + (endPos - startPos) * k;
  // Tilts blend the short way: 23 to 342 degrees is a turn of 41 through upright, not of 319
  // through upside down.
  const float angle = monsters::lerpAngle(angleStart, angleEnd, eng::clampf(std::fabs(t / 5), 0, 1));
  transform().setPosition(pos);
  transform().setLocalRotation(angle);
  startPos = pos;
  angleStart = angle;

  if (ending && t / 3 > 1 && !endMove) {
    if (bossAnim) bossAnim->setTrigger("theEnd");
    if (scrMachineCtrl) scrMachineCtrl->shockNow = true;
    endMove = true;
    play(kEndClip, 1, 1);
  }
  if (t < 3) t += dt;
  setBool("bossAttack", attackMode);
  // retreat may arrive at any point of the drift: with t at 2 and startTime at 7, the sum of 9
  // passes the check below at once.
  if (retreat && !ending) t += startTime;

  if (t > startTime && !ending) {
    startPos = endPos;
    t = 0;
    if (retreat) {
      endPos = transform().position() + eng::Vec3(0, -kRetreatDrop, 0);
      angleEnd = 0;
      retreat = false;
      comeback = true;
      t = 0;
    } else if (!comeback && !marker.empty()) {
      const int i = eng::Random::range(0, static_cast<int>(marker.size()));
      if (eng::GameObject* m = marker[static_cast<size_t>(i)]) {
        endPos = m->transform().position() +
                 eng::Vec3(eng::Random::range(-1.1f, 1.1f), eng::Random::range(-0.2f, 0.2f), 0);
      }
      // Taken by index even if the marker entry is null; a sixth or later marker gets 0, upright.
      angleEnd = markerAngle(i);
      startTime = eng::Random::range(5.f, 10.f);
    }
  }
}
