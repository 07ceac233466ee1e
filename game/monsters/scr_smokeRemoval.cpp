/*
 * Polls the scene manager's static flags each frame and only ever sets the animator's two bools to
 * true, never back to false.
 */
#include "game/monsters/scr_smokeRemoval.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/level/scr_sceneManager.h"

void scr_smokeRemoval::onCreate() { anim = gameObject().getComponent<eng::Animator>(); }

void scr_smokeRemoval::onFrame() {
  if (!anim) return;
  if (scr_sceneManager::GameStart) anim->setBool("gameStarted", true);
  if (scr_sceneManager::won || scr_sceneManager::lost) anim->setBool("won or lost", true);
}
