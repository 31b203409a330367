/*
 * Judges by file name whether the save files in the data folder belong to the current device id,
 * and moves them aside when none does. Names are scrambled with the id, so the names computed for
 * an id can be matched against the folder without opening a file. PrepareFolder has to run before
 * the keys are read, since loading writes missing keys under the current id and a single such file
 * makes SetAsideOrphans stop.
 */
#include "Foundation/SaveData/SaveRecovery.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "Foundation/SaveData/SaveUtility.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Storage.h"

namespace fs = std::filesystem;

namespace Korvel::SaveData::SaveRecovery {
namespace {

std::set<std::string> KeyFileNames(std::string_view deviceId) {
  std::set<std::string> names;
  for (eData key : Engine::EnumValues<eData>()) {
    if (key != eData::None) names.insert(detail::FileName(key, deviceId));
  }
  return names;
}

// Moves without replacing: rename with RENAME_NOREPLACE where the file system has it, else a hard link
// (which fails on a taken name) and an unlink.
bool MoveNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  // For a taken name link leaves EEXIST in errno, which SetAside reads to go on to the next
  // suffix.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

}  // namespace

void InstallDeviceIdCheck() {
  Engine::SystemInfo::SetDeviceIdCheck([](std::string_view id) { return ReadableKeyCount(id); });
}

int ReadableKeyCount(std::string_view deviceId) {
  int count = 0;
  for (const std::string& name : KeyFileNames(deviceId)) {
    // Existence is what counts: a damaged file under the right name is included.
    if (Engine::Storage::Exists(name)) ++count;
  }
  return count;
}

std::string SetAside(const std::string& file) {
  const fs::path from = Engine::Storage::Resolve(file);
  const fs::path folder = fs::path(Engine::Storage::DataPath()) / kSetAsideFolder;
  std::error_code ec;
  // The error is not tested here: without the folder the move below fails, and the warning is
  // logged.
  fs::create_directories(folder, ec);
  const std::string name = from.filename().string();
  for (int attempt = 0; attempt < 1000; ++attempt) {
    fs::path to = folder / (attempt == 0 ? name : name + "." + std::to_string(attempt));
    if (fs::exists(to, ec)) continue;
    if (MoveNoReplace(from, to)) return to.string();
    // EEXIST means the name was taken after the test above, so the next suffix is tried; another
    // error would not be cured by a new name.
    if (errno != EEXIST) break;
  }
  Engine::Log::Warning(Engine::Log::Format("Profile: could not move {0} into {1}", from.string(), folder.string()));
  return {};
}

int SetAsideOrphans() {
  const std::vector<std::string> files = Engine::Storage::ListFiles({}, ".dat");
  if (files.empty()) return 0;
  const std::set<std::string> ours = KeyFileNames(Engine::SystemInfo::deviceUniqueIdentifier());
  for (const std::string& file : files) {
    if (ours.count(fs::path(file).filename().string())) return 0;  // the profile is readable: nothing is orphaned
  }
  int moved = 0;
  for (const std::string& file : files) {
    // A file that could not be moved stays where it is and is not counted, so moved can be less
    // than files.size().
    if (!SetAside(file).empty()) ++moved;
  }
  const std::string folder = (fs::path(Engine::Storage::DataPath()) / kSetAsideFolder).string();
  Engine::Log::Warning(Engine::Log::Format(
      "Profile: the {0} save files in {1} were written under another device id and cannot be read; a fresh "
      "profile starts. {2} of them were moved to {3} (with the old device-id back in place they read again)",
      files.size(), Engine::Storage::DataPath(), moved, folder));
  return moved;
}

void PrepareFolder() {
  Engine::Storage::RemoveStaleTemporaries();
  SetAsideOrphans();
}

}  // namespace Korvel::SaveData::SaveRecovery
