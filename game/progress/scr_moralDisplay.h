#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

class scr_gameData;

// A text showing the game data's motivation wording.
class scr_moralDisplay final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_moralDisplay>& b);

  scr_gameData* gameData = nullptr;  // on the object tagged "gameData"

  void onEnable() override;
  void onFrame() override;

 private:
  void show();
};
