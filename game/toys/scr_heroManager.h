#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_gameData;
class scr_level_musicLibrary;

// Shows only the selected toy of the twelve a level holds: seated before the night, flashing
// into its playable form 1.5 s after the start, flashing out and sitting down again 1.3 s after
// the night ends.
class scr_heroManager final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_heroManager>& b);

  static constexpr int kToys = 12;
  // Names of the seated toys, in toy order.
  static const char* const kSeatedNames[kToys];

  static constexpr float kEntryFlashAt = 1.5f;
  static constexpr float kSeatedHiddenAt = 2.5f;
  static constexpr float kExitAt = 1.3f;
  static constexpr float kTimerEnd = 3.0f;

  std::vector<eng::GameObject*> heros;          // scene: the playable toys by toy number
  std::vector<eng::GameObject*> sittingHeroes;  // found by name at creation
  eng::GameObject* scriptFlashEntry = nullptr;  // tag "hero_flash"
  eng::GameObject* scriptFlashExit = nullptr;   // tag "hero_vanish"
  scr_gameData* scrGD = nullptr;
  scr_level_musicLibrary* scrMusicLibrary = nullptr;  // tag "music_library"
  eng::AudioSource* audSrc = nullptr;

  bool playerUpdated = false;
  bool introAnim = false;
  bool exitAnim = false;
  bool toyEntranceAudio = false;
  bool toyExitAudio = false;
  float t = 0;
  float t1 = 0;

  void onCreate() override;
  void onEnable() override;
  void onLateFrame() override;

 private:
  int selectedToy() const;
  eng::GameObject* seated(int toy) const;
  eng::GameObject* playable(int toy) const;
  void flash(eng::GameObject* fx, const char* state);
  int toy_ = 0;
};
