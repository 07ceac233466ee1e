#include "game/level/HitSlowMotion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace hit_slowmo {

bool step(double startedAt, eng::AudioSource* levelMusic, eng::AudioSource* sfx,
          const std::shared_ptr<const eng::AudioClip>& hitSound) {
  if (eng::Time::realtime() < startedAt + kSeconds) {
    eng::Time::setScale(kTimeScale);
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
  eng::Time::setScale(1);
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
