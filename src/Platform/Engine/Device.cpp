#include "Platform/Engine/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <random>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Storage.h"

namespace Engine::SystemInfo {
namespace {

struct Cache {
  std::mutex mutex;
  std::string id;
  uint64_t folderVersion = 0;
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
    if (auto text = Storage::ReadAllText(path)) seed = Trim(*text);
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

std::string LoadOrCreate() {
  if (auto text = Storage::ReadAllText(kDeviceIdFile)) {
    std::string id = Trim(*text);
    if (Usable(id)) return id;
  }
  if (Storage::WriteAllText(kDeviceIdFile, RandomId() + "\n")) {
    // Read back what is on disk: if another copy of the game wrote at the same moment, both use its id.
    if (auto text = Storage::ReadAllText(kDeviceIdFile)) {
      std::string id = Trim(*text);
      if (Usable(id)) return id;
    }
  }
  Log::Warning("Device: the device id cannot be stored in the data folder; using one derived from this machine");
  return DerivedId();
}

}  // namespace

std::string deviceUniqueIdentifier() {
  Cache& c = C();
  std::lock_guard lock(c.mutex);
  uint64_t version = Storage::PathVersion();
  if (c.id.empty() || c.folderVersion != version) {
    c.id = LoadOrCreate();
    c.folderVersion = version;
  }
  return c.id;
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
