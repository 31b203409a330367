#pragma once
// Storage — the persistent data folder and whole-file reads and writes in it.
//
//   DataPath()                  the folder: $XDG_DATA_HOME/thrumbo, else $HOME/.local/share/thrumbo, or the
//                               folder given to SetDataPath; created on first use
//   SetDataPath(dir)            overrides the folder (--data-dir, tests); "" goes back to the default
//   DataPathOverride()          the override in force, if any (tests restore it)
//   PathVersion()               changes with every SetDataPath; caches of folder contents compare it
//   Resolve(path)               a relative path is taken inside the data folder; an absolute one as is
//
//   ReadAllText(path [, maxBytes]) / ReadAllBytes(path [, maxBytes])
//                               optional content of a regular file of at most maxBytes (default
//                               kDefaultReadCap); missing file: nullopt, silent; unreadable, not a regular
//                               file or too large: nullopt and one warning
//   WriteAllText(path, text) / WriteAllBytes(path, bytes)   replace the file whole: true on success,
//                                               false and one error line on failure
//   AppendText(path, text)      appends (for line logs); creates the file; false and one error on failure
//   Exists(path)                a regular file is there
//   Delete(path)                true when a file was removed; a missing file is false, silent
//   ListFiles(folder, ext)      full paths of the regular files in folder ("" = the data folder) whose
//                               names end in ext (".dat" or "dat"; "" = all), sorted; missing folder: empty
//   RemoveStaleTemporaries()    deletes the temporary files that writes interrupted before their rename left in
//                              the data folder (those of a writer still running stay); answers how many
//
// Writes go to a temporary file next to the target, are flushed to disk, then renamed over it, so a crash
// or a full disk leaves either the old file or the new one, never a half-written mix. Parent folders of a
// target are created as needed. Thread-safe.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Storage {

std::string DataPath();
void SetDataPath(std::string dir);
std::optional<std::string> DataPathOverride();
uint64_t PathVersion();
std::string Resolve(std::string_view path);

inline constexpr std::size_t kDefaultReadCap = 16 * 1024 * 1024;
std::optional<std::string> ReadAllText(std::string_view path, std::size_t maxBytes = kDefaultReadCap);
std::optional<std::vector<uint8_t>> ReadAllBytes(std::string_view path, std::size_t maxBytes = kDefaultReadCap);
bool WriteAllText(std::string_view path, std::string_view text);
bool WriteAllBytes(std::string_view path, std::span<const uint8_t> bytes);
bool AppendText(std::string_view path, std::string_view text);
bool Exists(std::string_view path);
bool Delete(std::string_view path);
std::vector<std::string> ListFiles(std::string_view folder = {}, std::string_view extension = {});
int RemoveStaleTemporaries();

// Tests only: while set, writes stop after the temporary file is complete and before the rename, as if
// the process died there; the write answers false and the temporary file stays behind.
void SetInterruptWritesForTests(bool interrupt);

}  // namespace Engine::Storage
