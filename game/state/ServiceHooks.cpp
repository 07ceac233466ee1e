/*
 * Holds the one set of hooks, created on first use, and supplies a fallback where a hook is empty,
 * so callers of these functions need not test for it.
 */
#include "game/state/ServiceHooks.h"

ServiceHooks& ServiceHooks::get() {
  static ServiceHooks hooks;
  return hooks;
}

bool networkReachable() {
  auto& h = ServiceHooks::get();
  return h.networkReachable ? h.networkReachable() : false;
}

Preferences currentPreferences() {
  const ServiceHooks& h = ServiceHooks::get();
  return h.preferences ? h.preferences() : h.unhookedPreferences;
}

void storePreferences(const Preferences& p) {
  ServiceHooks& h = ServiceHooks::get();
  if (h.setPreferences)
    h.setPreferences(p);
  else
    h.unhookedPreferences = p;
}
