#pragma once
#include "engine/core/Component.h"

namespace eng {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace eng

// On a magic shot: a wall or a monster leaves an impact mark; a small shot (type 1) ends there,
// a big one (type 2) flies on. A monster takes the gun's damage, five times over from a big one.
class scr_magic_hit final : public eng::Component {
 public:
  static constexpr int kSmall = 1;
  static constexpr int kBig = 2;
  static void describe(eng::TypeBuilder<scr_magic_hit>& b);

  int type = kSmall;
  float hitval = 0;  // the gun's damage, given at the shot

  void onTriggerEnter(eng::Collider& other) override;
};
