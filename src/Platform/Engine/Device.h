#pragma once
// Device — who this installation is. Includes Application.h, so one include gives every device fact.
//
//   SystemInfo::deviceUniqueIdentifier()   32 lowercase hex digits, stable for the installation, never empty:
//                                          a random 128-bit id written once to "device-id" in the data folder
//                                          and read back afterwards; when the folder cannot be written, an id
//                                          derived from /etc/machine-id (else the host name), logged once
//                                          A second copy lives in "device-id.backup": a missing or damaged
//                                          "device-id" is restored from it (one warning line)
//   SystemInfo::SetDeviceIdCheck(fn)       fn(id) answers how many save files of the data folder that id
//                                          reads; when the two copies disagree, the one reading more wins
//                                          (set by the game before anything asks for the id)
//   SystemInfo::operatingSystem()          "Linux 6.1.0-..." (kernel name and release)
//   SystemInfo::deviceName()               the host name
//
// The identifier is read once per data folder and kept; the save files are scrambled with it, so it
// must never change under a running game.
#include <functional>
#include <string>
#include <string_view>

#include "Platform/Engine/Application.h"

namespace Engine::SystemInfo {

inline constexpr std::string_view kDeviceIdFile = "device-id";
inline constexpr std::string_view kDeviceIdCopyFile = "device-id.backup";

std::string deviceUniqueIdentifier();
void SetDeviceIdCheck(std::function<int(std::string_view id)> check);
std::string operatingSystem();
std::string deviceName();

}  // namespace Engine::SystemInfo
