#pragma once
// Application — facts about the running app and the device it runs on.
//
//   platform()                         LinuxPlayer on the desktop; SetPlatformForTests selects another path
//   isEditor()                         one of the editor hosts (Windows, macOS, Linux)
//   isMobilePlatform()                 Android or iPhone
//   version()                          the build's version ("0.1.0"); SetVersionForTests overrides it
//   identifier(), productName()        "com.thrumbo.game", "Thrumbo"
//   persistentDataPath()               the data folder (Storage::DataPath)
//   internetReachability()             the override when set, else a real check (cached for a second):
//                                      a non-loopback interface that is up and carries the default route
//   SetReachabilityOverride(value)     --network online|offline (a value) or auto (nullopt); tests
//   OpenURL(url)                       http, https, market:// and itms-apps:// only; anything else is refused
//                                      with one log line and answers false. Started through xdg-open without
//                                      a shell, never waits for it; the child is reaped
//   SetUrlOpenerForTests(fn)           fn receives accepted URLs instead of a process starting; {} restores
//   IsAllowedUrl(url)                  the scheme check OpenURL applies
//
// Enumeration values are the platform codes the game's logic compares against.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Json.h"

namespace Engine {

#define THRUMBO_RUNTIME_PLATFORM_VALUES(X) \
  X(OSXEditor, 0)                          \
  X(OSXPlayer, 1)                          \
  X(WindowsPlayer, 2)                      \
  X(WindowsEditor, 7)                      \
  X(IPhonePlayer, 8)                       \
  X(Android, 11)                           \
  X(LinuxPlayer, 13)                       \
  X(LinuxEditor, 16)
THRUMBO_ENUM(RuntimePlatform, int, THRUMBO_RUNTIME_PLATFORM_VALUES)

#define THRUMBO_NETWORK_REACHABILITY_VALUES(X) \
  X(NotReachable, 0)                           \
  X(ReachableViaCarrierDataNetwork, 1)         \
  X(ReachableViaLocalAreaNetwork, 2)
THRUMBO_ENUM(NetworkReachability, int, THRUMBO_NETWORK_REACHABILITY_VALUES)

namespace Application {

RuntimePlatform platform();
void SetPlatformForTests(std::optional<RuntimePlatform> platform);  // nullopt: the real one
bool isEditor();
bool isMobilePlatform();

std::string version();
void SetVersionForTests(std::optional<std::string> version);
std::string identifier();
std::string productName();
std::string persistentDataPath();

NetworkReachability internetReachability();
void SetReachabilityOverride(std::optional<NetworkReachability> reachability);
std::optional<NetworkReachability> reachabilityOverride();

bool OpenURL(std::string_view url);
bool IsAllowedUrl(std::string_view url);
void SetUrlOpenerForTests(std::function<void(const std::string&)> opener);

}  // namespace Application
}  // namespace Engine
