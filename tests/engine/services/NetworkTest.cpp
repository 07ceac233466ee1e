/*
 * The reachability rules are tested in two parts. The interface check gets a hand-built linked
 * list in the shape getifaddrs returns, so its result does not depend on the machine. The override
 * test asks about the real machine, accepts either answer, and checks that forcing offline hides
 * it and that lifting the override brings it back.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstring>

#include "engine/services/Network.h"

using namespace eng;

namespace {
// One fabricated interface entry, as getifaddrs lists them.
struct Iface {
  // Zeroed, so ifa_next and ifa_addr start as null: the list ends here, and an AF_UNSPEC entry
  // keeps its null address.
  ifaddrs entry{};
  // Large enough for either IP family. entry points into this member, so a copy of an Iface would
  // still point into the original.
  sockaddr_storage addr{};
  Iface(const char* name, unsigned flags, int family, const char* ip) {
    entry.ifa_name = const_cast<char*>(name);
    entry.ifa_flags = flags;
    if (family == AF_INET) {
      auto* a = reinterpret_cast<sockaddr_in*>(&addr);
      a->sin_family = AF_INET;
      inet_pton(AF_INET, ip, &a->sin_addr);
      entry.ifa_addr = reinterpret_cast<sockaddr*>(&addr);
    } else if (family == AF_INET6) {
      auto* a = reinterpret_cast<sockaddr_in6*>(&addr);
      a->sin6_family = AF_INET6;
      inet_pton(AF_INET6, ip, &a->sin6_addr);
      entry.ifa_addr = reinterpret_cast<sockaddr*>(&addr);
    } else if (family != AF_UNSPEC) {
      // Only the family is filled in; ip is null for such entries and is not read.
      addr.ss_family = static_cast<sa_family_t>(family);
      entry.ifa_addr = reinterpret_cast<sockaddr*>(&addr);
    }
  }
};
// IFF_UP is the administrative state, IFF_RUNNING tells that the link is live. The "down" and
// "cable out" cases each drop one of them to show that both are needed.
constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
}  // namespace

TEST(Network, AnInterfaceCountsWhenUpRunningNotLoopbackWithARoutableAddress) {
  struct Case {
    const char* what;
    unsigned flags;
    int family;
    const char* ip;
    bool usable;
  };
  const Case cases[] = {
      {"wired IPv4", kUp, AF_INET, "192.168.1.20", true},
      {"global IPv6", kUp, AF_INET6, "2001:db8::5", true},
      {"loopback", kUp | IFF_LOOPBACK, AF_INET, "127.0.0.1", false},
      {"down", IFF_RUNNING, AF_INET, "192.168.1.20", false},
      {"up, cable out", IFF_UP, AF_INET, "192.168.1.20", false},
      {"no address", kUp, AF_UNSPEC, nullptr, false},
      {"link layer only", kUp, AF_PACKET, nullptr, false},
      {"IPv4 link-local", kUp, AF_INET, "169.254.3.4", false},
      {"IPv6 link-local", kUp, AF_INET6, "fe80::1", false},
  };
  for (const Case& c : cases) {
    // A loopback entry heads each list, so a usable second entry is found only if the walk
    // continues past an unusable one.
    Iface lo("lo", kUp | IFF_LOOPBACK, AF_INET, "127.0.0.1");
    Iface i("eth0", c.flags, c.family, c.ip);
    lo.entry.ifa_next = &i.entry;
    EXPECT_EQ(Network::anyUsableInterface(&lo.entry), c.usable) << c.what;
  }
  EXPECT_FALSE(Network::anyUsableInterface(nullptr));
}

TEST(Network, OfflineOverrideWins) {
  const bool now = Network::reachableRecently(1000);  // cached for the rest of the test
  Network::setOfflineOverride(true);
  EXPECT_FALSE(Network::reachable());
  EXPECT_FALSE(Network::reachableRecently(1000)) << "the override counts at once, cache or not";
  // The override is process-wide, so leaving it on would affect later tests.
  Network::setOfflineOverride(false);
  EXPECT_FALSE(Network::offlineOverride());
  // Getting the first answer again shows that the override did not overwrite the cached one.
  EXPECT_EQ(Network::reachableRecently(1000), now);
}
