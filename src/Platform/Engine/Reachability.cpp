/*
 * Tells whether the machine can reach a network, and whether that goes through a carrier link, by
 * combining the kernel's routing tables with the state of the interfaces. ProbeReachability reads
 * both /proc tables, DefaultRouteInterfaces reduces them to the names that hold a default route,
 * and ClassifyReachability matches those names against what getifaddrs reports. Parsing and
 * classification work on their arguments alone, so only the probe touches the system. With no
 * default route or no interface list the answer is NotReachable.
 */
#include "Platform/Engine/detail/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Engine::detail {
namespace {

constexpr unsigned kRouteUp = 0x1;  // RTF_UP

std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::istringstream in{std::string(line)};
  std::string field;
  while (in >> field) fields.push_back(field);
  return fields;
}

bool ParseHex(const std::string& text, unsigned long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtoul(text.c_str(), &end, 16);
  // The whole field must be hex: the header's "Destination" stops at 's' after "De" and is
  // rejected, which is how the header line drops out.
  return end && *end == '\0';
}

void AddOnce(std::vector<std::string>& list, const std::string& name) {
  if (name != "lo" && std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

template <class F>
void ForEachLine(std::string_view text, F&& f) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a newline runs to the end of the text; start then passes text.size() and
    // ends the loop.
    if (end == std::string_view::npos) end = text.size();
    f(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string ReadSmallFile(const char* path) {
  std::ifstream in(path);
  std::ostringstream out;
  // Streams to the end of input without asking for a size, since /proc files report zero; a file
  // that cannot be opened yields an empty string.
  out << in.rdbuf();
  return out.str();
}

bool IsCarrierName(std::string_view name) {
  for (std::string_view prefix : {"wwan", "ppp", "rmnet", "wwp"}) {
    if (name.substr(0, prefix.size()) == prefix) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> DefaultRouteInterfaces(std::string_view ipv4Table, std::string_view ipv6Table) {
  std::vector<std::string> result;
  // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line is the header.
  ForEachLine(ipv4Table, [&](std::string_view line) {
    auto f = SplitFields(line);
    unsigned long destination = 0, flags = 0, mask = 0;
    if (f.size() < 8 || !ParseHex(f[1], destination) || !ParseHex(f[3], flags) || !ParseHex(f[7], mask)) return;
    if (destination == 0 && mask == 0 && (flags & kRouteUp)) AddOnce(result, f[0]);
  });
  // destination prefixLength source sourceLength nextHop metric refCount use flags iface
  ForEachLine(ipv6Table, [&](std::string_view line) {
    auto f = SplitFields(line);
    unsigned long prefix = 0, flags = 0;
    if (f.size() < 10 || f[0].size() != 32 || !ParseHex(f[1], prefix) || !ParseHex(f[8], flags)) return;
    if (f[0] == std::string(32, '0') && prefix == 0 && (flags & kRouteUp)) AddOnce(result, f[9]);
  });
  return result;
}

NetworkReachability ClassifyReachability(const std::vector<std::string>& routeInterfaces,
                                         const std::vector<InterfaceState>& interfaces) {
  // Route order decides: IPv4 names come first, so with eth0 on IPv4 and wwan0 on IPv6, both up
  // and running, the result is the local network.
  for (const std::string& name : routeInterfaces) {
    for (const InterfaceState& state : interfaces) {
      if (state.name != name || !state.up || !state.running || state.loopback) continue;
      return IsCarrierName(name) ? NetworkReachability::ReachableViaCarrierDataNetwork
                                 : NetworkReachability::ReachableViaLocalAreaNetwork;
    }
  }
  return NetworkReachability::NotReachable;
}

NetworkReachability ProbeReachability() {
  std::vector<std::string> routes =
      DefaultRouteInterfaces(ReadSmallFile("/proc/net/route"), ReadSmallFile("/proc/net/ipv6_route"));
  if (routes.empty()) return NetworkReachability::NotReachable;

  std::vector<InterfaceState> interfaces;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  for (ifaddrs* it = list; it; it = it->ifa_next) {
    if (!it->ifa_name) continue;
    interfaces.push_back({it->ifa_name, (it->ifa_flags & IFF_UP) != 0, (it->ifa_flags & IFF_RUNNING) != 0,
                          (it->ifa_flags & IFF_LOOPBACK) != 0});
  }
  freeifaddrs(list);
  return ClassifyReachability(routes, interfaces);
}

}  // namespace Engine::detail
