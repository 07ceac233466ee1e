#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The settings screen's links: the bug-report page and the privacy policy. The policy is the
// maker's page when a maker site is configured, else the page shipped with the game; the
// bug-report control is hidden when there is no maker site to report to.
class scr_ui_privacyPolicy final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_privacyPolicy>& b);

  static constexpr const char* kBugReportPath = "/bugreport";
  static constexpr const char* kPrivacyPolicyPath = "/privacy-policy";
  static constexpr const char* kShippedPolicy = "pages/privacy-policy.html";  // in the content folder

  eng::GameObject* bugReportControl = nullptr;

  void OpenBugReport();
  void OpenLink();

  void onEnable() override;
};
