#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {
class Button;
class GameObject;
class Image;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_ui_unlockToy;
class scr_toySelect_animations;

// One toy tile of the toys page, on the toy's picture: locked, for sale (with buy or "not
// enough"), or owned and selectable; the selected toy glows and carries the tick.
class scr_ui_toySelect final : public eng::Component {
 public:
  using Picture = std::shared_ptr<const eng::Sprite>;
  static void describe(eng::TypeBuilder<scr_ui_toySelect>& b);

  int toyNumber = 0;
  Picture greeTile, greyTile;
  eng::Color lockedColor{0.15f, 0.12f, 0.3f, 1};
  eng::Color OpenColor = eng::Color::white();

  // Siblings under the tile, found on enabling.
  eng::GameObject* base = nullptr;
  eng::GameObject* selectedTick = nullptr;
  eng::GameObject* glow = nullptr;
  eng::GameObject* coinImage = nullptr;
  eng::GameObject* textCost = nullptr;
  eng::GameObject* textUnlockLevelStats = nullptr;
  eng::GameObject* butUnlock = nullptr;
  eng::GameObject* butNotEnough = nullptr;

  void ReloadEverything();
  void ToySelected();

  void onEnable() override;

 private:
  void paint(eng::Color c);
  void setBase(const Picture& p);
  void setButton(bool on);
  void startSelection();
};
