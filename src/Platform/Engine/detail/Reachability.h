#pragma once
// Reachability — the desktop's network check, split into pure steps so tests can feed them text.
//
//   DefaultRouteInterfaces(ipv4Table, ipv6Table)   interfaces carrying a default route that is up, from the
//                                                  texts of /proc/net/route and /proc/net/ipv6_route
//   ClassifyReachability(routes, interfaces)       the first route interface that is up, running and not
//                                                  loopback decides: mobile-broadband names (wwan, ppp,
//                                                  rmnet, wwp) count as carrier data, others as local network
//   ProbeReachability()                            reads the system tables and getifaddrs; cheap, no traffic
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Application.h"

namespace Engine::detail {

struct InterfaceState {
  std::string name;
  bool up = false;
  bool running = false;
  bool loopback = false;
};

std::vector<std::string> DefaultRouteInterfaces(std::string_view ipv4Table, std::string_view ipv6Table);
NetworkReachability ClassifyReachability(const std::vector<std::string>& routeInterfaces,
                                         const std::vector<InterfaceState>& interfaces);
NetworkReachability ProbeReachability();

}  // namespace Engine::detail
