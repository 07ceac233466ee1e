/*
 * Keeps the one shared set of hooks, created at first use.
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
