#pragma once
// FileRead — the one way the game reads a file from outside: only a regular file, and only up to a size
// that fits what the file is meant to be.
//
//   Files::ReadRegular(file, maxBytes [, &why])   the whole content, or nullopt with why: missing, not a regular
//                                                 file (a folder, a FIFO, a device — never opened for reading,
//                                                 so nothing blocks), larger than maxBytes, or a read error
//   Files::CheckRegular(file, maxBytes [, &why])  the same checks without reading, for paths handed to a
//                                                 library that opens them itself (images, sounds, fonts)
//   Files::Missing(why)                           whether a failure only says the file is not there
//
// Caps, by kind of file (far above anything the game writes or ships, far below what hurts):
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine::Files {

inline constexpr std::size_t KiB = 1024;
inline constexpr std::size_t MiB = 1024 * KiB;

inline constexpr std::size_t kDeviceIdCap = 4 * KiB;
inline constexpr std::size_t kSaveFileCap = 8 * MiB;
inline constexpr std::size_t kPreferencesCap = 4 * MiB;
inline constexpr std::size_t kRemoteConfigCap = 4 * MiB;
inline constexpr std::size_t kTableCap = 16 * MiB;
inline constexpr std::size_t kSkeletonCap = 16 * MiB;
inline constexpr std::size_t kAtlasCap = 1 * MiB;
inline constexpr std::size_t kSettingsCap = 4 * MiB;
inline constexpr std::size_t kImageCap = 64 * MiB;
inline constexpr std::size_t kSoundCap = 128 * MiB;
inline constexpr std::size_t kFontCap = 32 * MiB;
inline constexpr std::size_t kInputScriptCap = 16 * MiB;
inline constexpr std::size_t kSystemFileCap = 64 * KiB;  // /etc/machine-id and the like

inline constexpr const char* kMissing = "no such file";

std::optional<std::string> ReadRegular(const std::filesystem::path& file, std::size_t maxBytes,
                                       std::string* why = nullptr);
bool CheckRegular(const std::filesystem::path& file, std::size_t maxBytes, std::string* why = nullptr);
inline bool Missing(const std::string& why) { return why == kMissing; }

}  // namespace Engine::Files
