/*
 * Turns a taken infinite-shots flag into running time: takeInfinite consumes the flag, sets the
 * timer and plays the sound, and countDown then wears the timer away frame by frame. A second
 * power-up restarts the time instead of adding to what is left.
 */
#include "game/toys/GunPowerUps.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/state/scr_gameData.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

namespace {
constexpr int kPowerUpSound = 2;
}

bool GunPowerUps::takeInfinite(eng::Engine& engine) {
  if (!puInfy) return false;
  puInfy = false;
  // The first toy's power-up time serves every toy.
  puInfyTime = scr_gameData::HeroStats(0).powerUpVal;
  eng::GameObject* player = engine.findWithTag("music_player2");
  auto* source = player ? player->getComponent<eng::AudioSource>() : nullptr;
  if (source) source->setPitch(1);
  if (auto* sounds = scr_music_libraryGeneral::find(engine)) sounds->PlayOn(source, kPowerUpSound);
  return true;
}

void GunPowerUps::countDown(float dt) {
  // The last step may end below zero, which infinite() also reads as over: 0.01 left less 0.016
  // gives -0.006.
  if (puInfyTime > 0) puInfyTime -= dt;
}

GunPowerUps* GunPowerUps::of(eng::GameObject& gun) { return gun.getComponent<GunPowerUps>(); }

GunPowerUps* GunPowerUps::inPlay(eng::Engine& engine) {
  eng::GameObject* gun = engine.findWithTag("gun");
  return gun ? of(*gun) : nullptr;
}
