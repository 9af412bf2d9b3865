#pragma once

struct ifaddrs;

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// ViaLocalAreaNetwork when some interface other than loopback is up, running and has an IPv4 or
// IPv6 address; NotReachable otherwise. A desktop cannot tell mobile data from a local network.
NetworkReachability ReachabilityOf(const ifaddrs* interfaces);

// The same for this machine's interfaces right now (getifaddrs).
NetworkReachability MachineReachability();

}  // namespace engine
