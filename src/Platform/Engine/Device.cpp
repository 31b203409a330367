#include "Platform/Engine/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <random>

#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Storage.h"

namespace Engine::SystemInfo {
namespace {

struct Cache {
  std::mutex mutex;
  std::string id;
  uint64_t folderVersion = 0;
  std::function<int(std::string_view)> check;
};

Cache& C() {
  static Cache cache;
  return cache;
}

std::string Trim(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(begin, end - begin + 1));
}

// Any printable, space-free text is kept as it is; a damaged file is replaced by a new id.
bool Usable(const std::string& id) {
  return !id.empty() && id.size() <= 128 &&
         std::all_of(id.begin(), id.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

std::string Hex(const uint8_t* bytes, size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0xf];
  }
  return text;
}

std::string RandomId() {
  std::random_device device;
  uint8_t bytes[16];
  for (size_t i = 0; i < sizeof bytes; i += 4) {
    uint32_t word = device();
    for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
  }
  return Hex(bytes, sizeof bytes);
}

uint64_t Fnv1a(std::string_view text, uint64_t hash) {
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

// The machine id is hashed with our own salt rather than handed out: it identifies the machine to every
// program, and ours only needs something stable.
std::string DerivedId() {
  std::string seed;
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    if (auto text = Files::ReadRegular(path, Files::kSystemFileCap)) seed = Trim(*text);
    if (!seed.empty()) break;
  }
  if (seed.empty()) seed = deviceName();
  if (seed.empty()) seed = "thrumbo-desktop";
  seed = "thrumbo-device:" + seed;
  uint64_t high = Fnv1a(seed, 0xcbf29ce484222325ull);
  uint64_t low = Fnv1a(seed, high ^ 0x9e3779b97f4a7c15ull);
  uint8_t bytes[16];
  for (int k = 0; k < 8; ++k) {
    bytes[k] = static_cast<uint8_t>(high >> (56 - 8 * k));
    bytes[8 + k] = static_cast<uint8_t>(low >> (56 - 8 * k));
  }
  return Hex(bytes, sizeof bytes);
}

// One copy of the id as stored, or why there is none.
struct StoredId {
  std::optional<std::string> id;
  bool present = false;  // a file is there, usable or not
};

StoredId ReadStoredId(std::string_view file) {
  StoredId stored;
  if (!Storage::Exists(file)) return stored;
  stored.present = true;
  if (auto text = Storage::ReadAllText(file, Files::kDeviceIdCap)) {
    std::string id = Trim(*text);
    if (Usable(id)) stored.id = id;
  }
  return stored;
}

// The id is the key to the save files: losing it loses the profile. Two copies are kept; when they
// disagree, the one the save files were written with wins (the game tells which, see SetDeviceIdCheck).
std::string LoadOrCreate(const std::function<int(std::string_view)>& check) {
  const StoredId primary = ReadStoredId(kDeviceIdFile);
  const StoredId copy = ReadStoredId(kDeviceIdCopyFile);
  std::optional<std::string> chosen = primary.id ? primary.id : copy.id;
  if (primary.id && copy.id && *primary.id != *copy.id && check && check(*copy.id) > check(*primary.id)) {
    chosen = copy.id;
  }

  const std::string folder = Storage::DataPath();
  if (chosen && chosen != primary.id) {
    if (Storage::WriteAllText(kDeviceIdFile, *chosen + "\n")) {
      const char* what = !primary.present ? "was missing" : !primary.id ? "was damaged" : "did not match the profile";
      Log::Warning(Log::Format("Device: {0}/{1} {2}; restored it from its copy {3}", folder, kDeviceIdFile, what,
                               kDeviceIdCopyFile));
    }
  }
  if (!chosen) {
    std::string fresh = RandomId();
    if (Storage::WriteAllText(kDeviceIdFile, fresh + "\n")) {
      // Read back what is on disk: if another copy of the game wrote at the same moment, both use its id.
      StoredId written = ReadStoredId(kDeviceIdFile);
      if (written.id) chosen = written.id;
    }
  }
  if (!chosen) {
    Log::Warning("Device: the device id cannot be stored in the data folder; using one derived from this machine");
    return DerivedId();
  }
  // A copy that disagrees is only replaced when the save files said which id is right (or when it was
  // unusable anyway): without that word, it may be the one that still opens the profile.
  const bool settled = !copy.id || !primary.id || check || chosen == copy.id;
  if (chosen != copy.id && settled) Storage::WriteAllText(kDeviceIdCopyFile, *chosen + "\n");
  return *chosen;
}

}  // namespace

std::string deviceUniqueIdentifier() {
  Cache& c = C();
  std::lock_guard lock(c.mutex);
  uint64_t version = Storage::PathVersion();
  if (c.id.empty() || c.folderVersion != version) {
    c.id = LoadOrCreate(c.check);
    c.folderVersion = version;
  }
  return c.id;
}

void SetDeviceIdCheck(std::function<int(std::string_view id)> check) {
  std::lock_guard lock(C().mutex);
  C().check = std::move(check);
}

std::string operatingSystem() {
  utsname info{};
  if (uname(&info) != 0) return "Linux";
  return std::string(info.sysname) + " " + info.release;
}

std::string deviceName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

}  // namespace Engine::SystemInfo
