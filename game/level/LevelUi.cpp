#include "game/level/LevelUi.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"

namespace level_ui {

void setText(eng::GameObject* obj, const std::string& text) {
  if (!obj) return;
  if (auto* t = obj->getComponent<eng::Text>()) {
    t->text = text;
  } else if (auto* tr = obj->getComponent<eng::TextRenderer>()) {
    tr->text = text;
  }
}

eng::GameObject* findDescendant(eng::GameObject& root, std::string_view name) {
  for (eng::Transform* ch : root.transform().children()) {
    if (ch->gameObject().name() == name) return &ch->gameObject();
    if (auto* deeper = findDescendant(ch->gameObject(), name)) return deeper;
  }
  return nullptr;
}

std::string shortDecimal(float v) {
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 2e9f)
    return std::to_string(static_cast<long long>(v));
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

void setActive(eng::GameObject* obj, bool active) {
  if (obj) obj->setActive(active);
}

void setUniformScale(eng::GameObject* obj, float s) {
  if (obj) obj->transform().setLocalScale({s, s, s});
}

}  // namespace level_ui
