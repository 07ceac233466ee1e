#pragma once

struct ifaddrs;

namespace eng {

// Network reachability from the machine's interfaces: some interface is up and running, is
// not the loopback, and has an IPv4 or IPv6 address that is not link-local.
class Network {
 public:
  // Checks the interfaces now (getifaddrs); false while the offline override is on.
  static bool reachable();
  // The same, but the interfaces are read at most once per `maxAgeSeconds` of wall time: a
  // headless run far faster than real time would otherwise ask the system every few
  // milliseconds. The offline override counts at once.
  static bool reachableRecently(double maxAgeSeconds);
  // On: reachable() is false whatever the interfaces say (--offline).
  static void setOfflineOverride(bool offline);
  static bool offlineOverride();
  // The rule applied to an interface list (getifaddrs order), for tests.
  static bool anyUsableInterface(const ifaddrs* list);
};

}  // namespace eng
