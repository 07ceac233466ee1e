/*
 * Decides whether the machine has a network by reading its interface list, without contacting
 * another host. reachable asks the system afresh and reachableRecently reuses a recent answer;
 * both look at the atomic offline flag first. A true result means that an interface has a suitable
 * address, not that a remote host answers.
 */
#include "engine/services/Network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <optional>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::atomic<bool> g_offline{false};

bool usableAddress(const sockaddr* a) {
  if (!a) return false;
  if (a->sa_family == AF_INET) {
    // Host byte order puts the first octet on top, so the shifts work on any machine: 0x7F000001
    // >> 24 gives 127.
    uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(a)->sin_addr.s_addr);
    bool linkLocal = (ip >> 16) == 0xA9FE;  // 169.254/16: no DHCP answer
    bool loopback = (ip >> 24) == 127;
    return ip != 0 && !linkLocal && !loopback;
  }
  if (a->sa_family == AF_INET6) {
    const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr;
    return !IN6_IS_ADDR_LINKLOCAL(&ip) && !IN6_IS_ADDR_LOOPBACK(&ip) && !IN6_IS_ADDR_UNSPECIFIED(&ip);
  }
  return false;  // AF_PACKET and the like: no network address
}
}  // namespace

bool Network::anyUsableInterface(const ifaddrs* list) {
  for (const ifaddrs* i = list; i; i = i->ifa_next) {
    unsigned flags = i->ifa_flags;
    if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
    // An interface is listed once per address, so an unsuitable entry does not rule it out and the
    // walk goes on. ifa_addr may be null, which usableAddress turns down.
    if (usableAddress(i->ifa_addr)) return true;
  }
  return false;
}

bool Network::reachable() {
  if (g_offline.load()) return false;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    Log::debug(std::string("getifaddrs failed: ") + std::strerror(errno) +
               "; treating the network as unreachable");
    return false;
  }
  bool any = anyUsableInterface(list);
  freeifaddrs(list);
  return any;
}

bool Network::reachableRecently(double maxAgeSeconds) {
  using Clock = std::chrono::steady_clock;
  // One cached answer serves all callers, whatever age each of them passes. The mutex stays held
  // during the query, so waiting threads can use the fresh answer.
  static std::mutex m;
  static std::optional<Clock::time_point> askedAt;
  static bool answer = false;
  if (g_offline.load()) return false;
  std::lock_guard lock(m);
  const auto now = Clock::now();
  if (!askedAt || std::chrono::duration<double>(now - *askedAt).count() >= maxAgeSeconds) {
    answer = reachable();
    askedAt = now;
  }
  return answer;
}

void Network::setOfflineOverride(bool offline) { g_offline.store(offline); }
bool Network::offlineOverride() { return g_offline.load(); }

}  // namespace eng
