/*
 * Connects the animation classes to the engine's registries; the loader asks for the content
 * directory at each load, so a later change of directory takes effect.
 */
#include "engine/anim/RegisterAnim.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"

namespace eng {

void registerAnimTypes() {
  ComponentTypes::global().add<Animator>("Animator");
  Assets::instance().registerLoader<AnimatorController>([](const std::string& name) {
    return AnimatorController::loadFile(Assets::instance().contentDir() / "anim" / (name + ".json"));
  });
}

}  // namespace eng
