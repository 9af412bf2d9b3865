/*
 * Walks the machine's interface list and reports a local network at the first usable interface it
 * meets; MachineReachability fetches that list, runs the walk and frees the list before returning.
 */
#include "platform/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {

NetworkReachability ReachabilityOf(const ifaddrs* interfaces) {
    for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
        // An interface can be listed without an address, so this test has to come before sa_family
        // is read.
        if (!i->ifa_addr) continue;
        const int family = i->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = i->ifa_flags;
        if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
        return NetworkReachability::ViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

NetworkReachability MachineReachability() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    NetworkReachability result = ReachabilityOf(list);
    ::freeifaddrs(list);
    return result;
}

}  // namespace engine
