/*
 * Marks the pressed choice by colour: OnCall copies the colour of button1 to the numbered buttons
 * at half alpha, then gives its own image full alpha.
 */
#include "game/ui/present/scr_buttoColorAlpha.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace {
// Gives null for an object without a parent, an unknown name or a sibling without an image.
eng::Image* siblingImage(eng::GameObject& me, const std::string& name) {
  eng::GameObject* parent = me.parent();
  if (!parent) return nullptr;
  eng::Transform* t = parent->transform().find(name);
  return t ? t->gameObject().getComponent<eng::Image>() : nullptr;
}
}  // namespace

void scr_buttoColorAlpha::describe(eng::TypeBuilder<scr_buttoColorAlpha>& b) {
  b.op("OnCall", &scr_buttoColorAlpha::OnCall);
}

void scr_buttoColorAlpha::OnCall() {
  eng::Image* first = siblingImage(gameObject(), "button1");
  if (!first) return;
  eng::Color dim = first->color;
  dim.a = 0.5f;
  for (int i = 1; i <= 5; ++i)
    if (eng::Image* img = siblingImage(gameObject(), "button" + std::to_string(i))) img->color = dim;
  // Must follow the loop, which has just dimmed this button too if it is one of the numbered ones.
  if (auto* own = gameObject().getComponent<eng::Image>()) own->color.a = 1;
}
