#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
class ScrollBar;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_ui_lineRender;

// One day of the level map: its stars, whether it is the current night or a week start with a
// checkpoint, and choosing it for the launch panel.
class scr_levelButton final : public eng::Component {
 public:
  using Picture = std::shared_ptr<const eng::Sprite>;
  static void describe(eng::TypeBuilder<scr_levelButton>& b);

  int levelNumber = 1;  // 1 … 50
  Picture arrowGrey, arrowCurrent, arrowDone;
  eng::GameObject* touchIndicator = nullptr;
  int motivNumber = 0;

  // Found at creation: below the button, the week's checkpoint mark below its grandparent, and
  // the scene's scroll bar, developer toggle, line and launch panel.
  eng::GameObject* currentLevelBar = nullptr;  // "currentLevel"
  eng::GameObject* arrowImage = nullptr;       // "arrow_image"
  eng::GameObject* stars[3] = {};              // "star (1)" … "star (3)"
  eng::GameObject* motivationBar = nullptr;    // "motivation_bar"
  eng::GameObject* checkpointMark = nullptr;   // "checkpoints (1)"
  eng::GameObject* lock = nullptr;             // "lock": shown while the day cannot be chosen
  eng::ScrollBar* scrollbar = nullptr;         // "Scrollbar"
  eng::GameObject* debugToggle = nullptr;      // tag "debug_toggle"
  eng::GameObject* individualLine = nullptr;   // tag "individualLine"
  scr_ui_lineRender* launchLine = nullptr;     // on the object tagged "connectedLine"

  static constexpr float kScrollFirst = -0.0002f;
  static constexpr float kScrollLast = 0.9358011f;

  void LaunchMyLevel();
  bool isCurrent() const;
  // A week's first day whose checkpoint exists: it can be replayed from there.
  bool hasCheckpoint() const;

  void onCreate() override;
  void onStart() override;

 private:
  void setArrow(const Picture& p);
  void choose();
  int ruleMotivation(int otherwise) const;
};
