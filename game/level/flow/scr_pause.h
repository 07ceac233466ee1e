#pragma once
#include <array>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The level's pause menu, on the level's "Canvas". Its five objects ("Restart", "Quit",
// "Resume", "Game Paused", "pauseBg") are found by name at creation and hidden. The app leaving
// the screen during a running night pauses it without touching the volume; Escape reaches it
// through the screen's back key (scr_backKey). Resuming gives back the interaction the night had
// when it was paused, so a night that had closed it (the power-up tutorial) keeps it closed.
class scr_pause final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_pause>& b);

  static constexpr std::array<const char*, 5> kMenuNames = {"Restart", "Quit", "Resume", "Game Paused",
                                                            "pauseBg"};

  void TogglePause();
  bool menuShown() const;

  void onCreate() override;
  void onAppPause(bool paused) override;

 private:
  void showMenu(bool show);
  void hold();
  std::array<eng::GameObject*, 5> menu_{};
  bool holding_ = false;  // paused through this menu; heldInteraction_ is the night's
  bool heldInteraction_ = true;
};
