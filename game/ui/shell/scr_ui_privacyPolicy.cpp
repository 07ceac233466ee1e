#include "game/ui/shell/scr_ui_privacyPolicy.h"

#include "engine/core/ComponentType.h"
#include "engine/services/OpenAddress.h"

void scr_ui_privacyPolicy::describe(eng::TypeBuilder<scr_ui_privacyPolicy>& b) {
  b.op("OpenBugReport", &scr_ui_privacyPolicy::OpenBugReport).op("OpenLink", &scr_ui_privacyPolicy::OpenLink);
}

// Without a configured maker site the address is empty and the opener refuses it in the log.
void scr_ui_privacyPolicy::OpenBugReport() { eng::openAddress(eng::makerPageAddress(kBugReportPath)); }
void scr_ui_privacyPolicy::OpenLink() { eng::openAddress(eng::makerPageAddress(kPrivacyPolicyPath)); }
