#include "game/level/HitSlowMotion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace hit_slowmo {

bool step(double startedAt, eng::AudioSource* levelMusic, eng::AudioSource* sfx,
          const std::shared_ptr<const eng::AudioClip>& hitSound) {
  // A pause (menu, Escape, the app leaving the screen, a video) holds time at 0 until it is
  // resumed: the effect neither slows a paused night nor wakes it when it ends.
  const bool paused = eng::Time::scale() == 0;
  if (eng::Time::realtime() < startedAt + kSeconds) {
    if (!paused) eng::Time::setScale(kTimeScale);
    if (levelMusic) {
      levelMusic->setPitch(0.5f);
      levelMusic->setVolume(0.2f);
    }
    if (sfx && hitSound && sfx->clip() != hitSound) {
      sfx->setClip(hitSound);
      sfx->setVolume(1);
      sfx->play();
    }
    return true;
  }
  if (!paused) eng::Time::setScale(1);
  if (levelMusic) {
    levelMusic->setPitch(1);
    levelMusic->setVolume(1);
  }
  return false;
}

void idle(eng::AudioSource* sfx, const std::shared_ptr<const eng::AudioClip>& hitSound) {
  if (sfx && hitSound && sfx->clip() == hitSound && !sfx->isPlaying() && !sfx->isPaused())
    sfx->setClip(std::shared_ptr<const eng::AudioClip>{});
}

}  // namespace hit_slowmo
