/*
 * Formats numbers for on-screen texts and scales an object equally on its three axes.
 */
#include "game/level/LevelUi.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"

namespace level_ui {

std::string shortDecimal(float v) {
  // The 2e9 bound keeps the integer cast in range; 12.0 gives "12", while 12.5 goes to to_chars.
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 2e9f)
    return std::to_string(static_cast<long long>(v));
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

void setUniformScale(eng::GameObject* obj, float s) {
  if (obj) obj->transform().setLocalScale({s, s, s});
}

}  // namespace level_ui
