/*
 * Feeds hand-made interface lists to ReachabilityOf, so the verdicts do not depend on the network
 * of the machine that runs the test. Judge links the fakes into the form getifaddrs gives, and a
 * table pairs each list with its verdict.
 */
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <vector>

#include "platform/NetworkReachability.h"

using engine::NetworkReachability;
using engine::ReachabilityOf;

namespace {

// One fake interface entry as getifaddrs lists them (one entry per address).
struct FakeInterface {
    unsigned flags;
    int family;  // AF_UNSPEC: no address at all
};

NetworkReachability Judge(const std::vector<FakeInterface>& fakes) {
    // Both vectors get their full size at once and must not grow later: the entries point at each
    // other and at the addresses, and a reallocation would leave those pointers dangling.
    std::vector<sockaddr_storage> addresses(fakes.size());
    std::vector<ifaddrs> list(fakes.size());
    char name[] = "fake0";
    for (size_t i = 0; i < fakes.size(); ++i) {
        addresses[i].ss_family = static_cast<sa_family_t>(fakes[i].family);
        // With two fakes, entry 0 points to entry 1 and entry 1 ends the list with null.
        list[i].ifa_next = i + 1 < fakes.size() ? &list[i + 1] : nullptr;
        list[i].ifa_name = name;
        list[i].ifa_flags = fakes[i].flags;
        list[i].ifa_addr = fakes[i].family == AF_UNSPEC ? nullptr : reinterpret_cast<sockaddr*>(&addresses[i]);
    }
    // An empty list is a null pointer, which data() of an empty vector need not be.
    return ReachabilityOf(list.empty() ? nullptr : list.data());
}

constexpr unsigned kLive = IFF_UP | IFF_RUNNING;

}  // namespace

TEST(NetworkReachabilityTest, OnlyALiveOutwardInterfaceWithAnAddressCounts) {
    struct Case {
        const char* what;
        std::vector<FakeInterface> interfaces;
        NetworkReachability expected;
    };
    // AF_PACKET entries do have an address, but not an IP one. The last case needs the search to
    // go on past two unfit entries.
    const Case cases[] = {
        {"no interfaces", {}, NetworkReachability::NotReachable},
        {"loopback only",
         {{kLive | IFF_LOOPBACK, AF_INET}, {kLive | IFF_LOOPBACK, AF_INET6}},
         NetworkReachability::NotReachable},
        {"cable plugged, IPv4",
         {{kLive | IFF_LOOPBACK, AF_INET}, {kLive, AF_INET}},
         NetworkReachability::ViaLocalAreaNetwork},
        {"IPv6 only", {{kLive, AF_INET6}}, NetworkReachability::ViaLocalAreaNetwork},
        {"up but not running", {{IFF_UP, AF_INET}}, NetworkReachability::NotReachable},
        {"running but down", {{IFF_RUNNING, AF_INET}}, NetworkReachability::NotReachable},
        {"link layer only", {{kLive, AF_PACKET}}, NetworkReachability::NotReachable},
        {"no address", {{kLive, AF_UNSPEC}}, NetworkReachability::NotReachable},
        {"a live one after dead ones",
         {{IFF_UP, AF_INET}, {kLive, AF_PACKET}, {kLive, AF_INET}},
         NetworkReachability::ViaLocalAreaNetwork},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Judge(c.interfaces), c.expected) << c.what;
    }
}
