// Reachability in the browser: what the browser knows of its connection (navigator.onLine).
#include "engine/services/Network.h"

#include <emscripten.h>

#include <atomic>

namespace eng {

namespace {
std::atomic<bool> g_offline{false};
// clang-format off
EM_JS(int, dg_online, (), { return typeof navigator === 'undefined' || navigator.onLine ? 1 : 0; });
// clang-format on
}  // namespace

bool Network::anyUsableInterface(const ifaddrs*) { return dg_online() != 0; }
bool Network::reachable() { return !g_offline.load() && dg_online() != 0; }
// The browser's own flag costs nothing to read: no need to space the questions out.
bool Network::reachableRecently(double) { return reachable(); }
void Network::setOfflineOverride(bool offline) { g_offline.store(offline); }
bool Network::offlineOverride() { return g_offline.load(); }

}  // namespace eng
