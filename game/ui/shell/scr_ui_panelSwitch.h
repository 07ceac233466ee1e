#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng
class scr_bottomToolbar;

// The main home screen's panels: the level map, or one panel (toys, power-up slots, settings,
// book, medals) over a dimming shade, opened by number from the toolbar and back controls.
// On arrival it opens the panel a level asked for and calls attention to one new item.
class scr_ui_panelSwitch final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_panelSwitch>& b);

  eng::GameObject* blackShade = nullptr;
  eng::GameObject* toys = nullptr;
  eng::GameObject* powerUp = nullptr;
  eng::GameObject* settings = nullptr;
  eng::GameObject* book = nullptr;
  eng::GameObject* medal = nullptr;
  eng::GameObject* theLine = nullptr;
  eng::GameObject* playIcon = nullptr;
  eng::GameObject* toyIcon = nullptr;
  eng::GameObject* powerUpIcon = nullptr;
  eng::GameObject* settingsIcon = nullptr;
  eng::GameObject* medalIcon = nullptr;
  std::vector<eng::GameObject*> otherIcons;  // further toolbar icons, coloured as the rest
  eng::Color active{1.0f, 0.84f, 0.42f, 1};
  eng::Color normal = eng::Color::white();
  eng::Color spcial{0.75f, 0.7f, 1.0f, 1};
  // The toolbar's highlight follows whatever opens a panel, the arrival's own openings
  // included: entry n is the toolbar place (1 … 5) of panel n, 0 where no icon stands for it.
  scr_bottomToolbar* toolbar = nullptr;
  std::vector<int> toolbarPlaces;

  static constexpr int kFinalStoryPage = 8;

  // -1: back (closes an open panel, else returns to the title); other numbers open a panel.
  void Switch(int n);
  // Whether a panel over the map is open now.
  bool panelOpen() const;

  void onStart() override;

 private:
  void closeAll(bool back);
  void paint(eng::GameObject* icon, eng::Color c);
  void openOn(eng::GameObject* icon, const char* noticeKey);
  void highlight(int n);
};
