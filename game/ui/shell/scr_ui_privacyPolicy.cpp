/*
 * Opens the bug-report page and the privacy policy, asking `makerPageAddress()` anew each time. An
 * empty address means there is no page to open: the bug report then does nothing, while the policy
 * falls back to the shipped page.
 */
#include "game/ui/shell/scr_ui_privacyPolicy.h"

#include "engine/core/ComponentType.h"
#include "engine/services/OpenAddress.h"
#include "game/ui/SceneUi.h"

void scr_ui_privacyPolicy::describe(eng::TypeBuilder<scr_ui_privacyPolicy>& b) {
  b.field("bugReportControl", &scr_ui_privacyPolicy::bugReportControl)
      .op("OpenBugReport", &scr_ui_privacyPolicy::OpenBugReport)
      .op("OpenLink", &scr_ui_privacyPolicy::OpenLink);
}

void scr_ui_privacyPolicy::onEnable() {
  // Checked on each enable, so the control's visibility follows the current address.
  scene_ui::setActive(bugReportControl, !eng::makerPageAddress(kBugReportPath).empty());
}

void scr_ui_privacyPolicy::OpenBugReport() {
  const std::string address = eng::makerPageAddress(kBugReportPath);
  if (!address.empty()) eng::openAddress(address);
}

void scr_ui_privacyPolicy::OpenLink() {
  const std::string address = eng::makerPageAddress(kPrivacyPolicyPath);
  if (address.empty())
    eng::openContentPage(kShippedPolicy);
  else
    eng::openAddress(address);
}
