#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// A day's status mark: its stars, its number, the sticker of the night to play next, or nothing
// at all while the day is locked.
class scr_levelIndicator final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_levelIndicator>& b);

  std::string levelName;  // the 0-based level number as text
  int status = 0;         // the level's stored value, read at first tick

  void onStart() override;
  void onEnable() override;

 private:
  void show();
  eng::GameObject* child(const char* name);
};
