#pragma once
#include "engine/core/Component.h"

namespace eng {
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_gameData;
class scr_sceneManager;
class scr_ui_cp_final;

// The checkpoint screen's controller. On the night that opens a week right after the previous
// week's last night was won, it takes the checkpoint at once: motivation back to full, stored
// as that week's checkpoint, and the conclusion panel shown in place of the choices.
class scr_ui_cp_confirmButton final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_cp_confirmButton>& b);

  eng::GameObject* conclusion = nullptr;  // carries scr_ui_cp_final and an Animator
  eng::GameObject* opt1 = nullptr;
  eng::GameObject* opt2 = nullptr;
  eng::GameObject* opt3 = nullptr;
  eng::GameObject* opt4 = nullptr;
  eng::GameObject* heading1 = nullptr;
  eng::GameObject* skipButton = nullptr;
  eng::GameObject* extra1 = nullptr;
  eng::GameObject* extra2 = nullptr;
  bool done = false;

  // Found at creation.
  scr_sceneManager* sceneManager = nullptr;
  scr_gameData* gameData = nullptr;
  eng::AudioSource* uiSfx = nullptr;          // tag "uiSfx"
  eng::GameObject* musicLibrary = nullptr;    // tag "music_library"
  eng::GameObject* somethingWrong = nullptr;  // the error box
  scr_ui_cp_final* finalPanel = nullptr;

  // Refills motivation, stores the week's checkpoint and shows the conclusion.
  void ConfirmRefill();

  void onCreate() override;
  void onStart() override;
};
