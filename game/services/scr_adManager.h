#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The lost panel's "watch a video" control: a video watched to its end gives one motivation
// segment back and replays the night at once. One replay is offered per night: after a
// rewarded replay (`adForReplay` 1) the control stays hidden until the player leaves the night.
//
// Every outcome that grants nothing says why: offline, no video ready, skipped, failed.
class scr_adManager final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_adManager>& b);

  static constexpr const char* kPlacement = "rewardedVideo";
  static constexpr const char* kPurposeReplay = "replay";

  std::string purposeOfCall;
  bool expectingMessage = false;
  eng::Color replayColor{1, 0.438f, 0.99f, 1};
  // Found at first tick when left empty: the box tagged "offlineBox", the object "somethingWrong".
  eng::GameObject* offlineBox = nullptr;
  eng::GameObject* errorBox = nullptr;
  // The panel's own message box and its label, for every outcome without a dedicated box.
  eng::GameObject* messageBox = nullptr;
  eng::GameObject* messageText = nullptr;
  // What the message box says for each outcome: a key of the localisation table, or the text
  // itself where the table has none.
  std::string offlineText = "appearsOffline";
  std::string notReadyText = "try_again_later";
  std::string skippedText = "VIDEO SKIPPED:\nNO MOTIVATION THIS TIME.";
  std::string failedText = "SomethingWentWrong";

  void ShowRewardedAd();
  void HonourAdReward();
  void AdSkipped();
  void AdFailed();
  void CloseMessage();
  // The key or text the message box shows now; empty while it is hidden (tests, the bot).
  std::string shownMessage() const;

  void onCreate() override;
  void onStart() override;

 private:
  void showBox(eng::GameObject* box, const std::string& text);
  std::string messageKey_;
};
