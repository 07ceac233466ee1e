#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// A general video requester: `RewardAdVideo("powerup")` shows a rewarded video and logs the
// grant; the caller that owns the reward acts on it. Other purposes are only remembered.
class scr_ad_managerNew final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ad_managerNew>& b);

  static constexpr const char* kPurposePowerUp = "powerup";
  static constexpr const char* kPurposeReplayLevel = "replayLevel";

  std::string purposeOfCall;
  bool expectingMessage = false;
  eng::GameObject* errorBox = nullptr;  // found by the name "somethingWrong" when left empty

  void RewardAdVideo(std::string purpose);
  void HonourAdReward();
  void AdFailed();

  void onStart() override;
};
