#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T> class TypeBuilder;
}

// The settings screen's links to the maker's bug-report and privacy-policy pages.
class scr_ui_privacyPolicy final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_privacyPolicy>& b);

  static constexpr const char* kBugReportPath = "/bugreport";
  static constexpr const char* kPrivacyPolicyPath = "/privacy-policy";

  void OpenBugReport();
  void OpenLink();
};
