#pragma once
// SaveRecovery — what keeps a profile from being lost when the files around it go wrong.
//
//   InstallDeviceIdCheck()     tells the device-id store how to see which id the save files were written with,
//                              so a replaced "device-id" is restored from its copy (call before the id is
//                              first read; the game does it at start)
//   ReadableKeyCount(id)       how many keys of the profile have their file in the data folder under that id
//   SetAsideOrphans()          before the profile loads: when save files are there but not one of them
//                              belongs to this installation's id (the id was lost), moves them all into
//                              kSetAsideFolder instead of leaving them beside the fresh profile; says so
//                              once; answers how many were moved
//   SetAside(file)             moves one file into kSetAsideFolder without ever replacing a file there
//                              (a name taken gets ".1", ".2", ...); answers where it went, "" if it stayed
//   PrepareFolder()            before the profile loads: removes what interrupted saves left behind, then
//                              SetAsideOrphans()
//
// The set-aside files keep their names and bytes: with the right "device-id" back they read again.
#include <string>
#include <string_view>

namespace Korvel::SaveData {

inline constexpr std::string_view kSetAsideFolder = "unreadable-saves";

namespace SaveRecovery {
void InstallDeviceIdCheck();
int ReadableKeyCount(std::string_view deviceId);
int SetAsideOrphans();
std::string SetAside(const std::string& file);
void PrepareFolder();
}  // namespace SaveRecovery

}  // namespace Korvel::SaveData
