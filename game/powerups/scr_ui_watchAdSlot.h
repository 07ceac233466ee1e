#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
enum class AdResult;
template <class T>
class TypeBuilder;
}  // namespace eng

// The video option of the in-level slot-unlock pop-up: a watched rewarded video opens the slot
// for this level (and its restarts).
//
// Result seam: the game data (the service's listener) sends "HonourAdReward" / "AdFailed" by
// name to its `adCaller`; onAdResult() maps a service result to the same calls for a listener
// that hands results over directly.
class scr_ui_watchAdSlot final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_watchAdSlot>& b);

  static constexpr const char* kPurpose = "powerUpSlot";
  static constexpr const char* kPlacement = "rewardedVideo";

  // Run flag: a video opened a slot in this run (reset by the power-up panel's first tick).
  static inline bool adWatchedForExtraSlot = false;

  bool expectingMessage = false;
  std::string purposeOfCall;
  eng::GameObject* theSlot = nullptr;  // "powerUpHolder2" or "powerUpHolder3"
  // Looks of the option, online and offline. Without an offline icon of its own, the option
  // takes the offline pictures of the scene's corrections (tag "FixesAndCorrections").
  std::shared_ptr<const eng::Sprite> iconVideo, iconOffline;
  eng::Color onlineColor{0.45f, 0.85f, 0.45f, 1};
  eng::Color offlineColor{0.45f, 0.45f, 0.55f, 1};
  // The scene's offline notice (tag "offlineBox" when not set). It hides itself after its first
  // frame, so it is looked for at creation, while a find by tag still sees it.
  eng::GameObject* offlineBox = nullptr;

  void WatchAdForSlot();
  void HonourAdReward();
  void AdFailed();
  void HonourAdWatch_extraSlot();
  void onAdResult(eng::AdResult result);

  void onCreate() override;
  void onEnable() override;

 private:
  std::shared_ptr<const eng::Sprite> onlineBackground_;  // the background's own picture
};
