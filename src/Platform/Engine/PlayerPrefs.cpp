/*
 * Keeps typed values in a map in memory, backed by one JSON file. Each public call locks the
 * store's mutex, and all but Save and Unload then go through Ready, which loads the file on first
 * use and again when the storage path version changes. Setters and deletes only change the map and
 * mark it dirty. Save writes the whole map and clears the mark once the write succeeds.
 */
#include "Platform/Engine/PlayerPrefs.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <variant>

#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Storage.h"

namespace Engine::PlayerPrefs {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
  std::mutex mutex;
  // The transparent comparator lets find and contains take a string_view without building a
  // string.
  std::map<std::string, Value, std::less<>> values;
  bool loaded = false;
  bool dirty = false;
  uint64_t folderVersion = 0;
};

Store& S() {
  static Store store;
  return store;
}

// Floats go through their shortest decimal form so the file shows 0.1, not 0.100000001490116.
double ReadableDouble(float value) {
  char text[32];
  // to_chars adds no terminator, and strtod needs one; the shortest form of a float leaves ample
  // room for it in the buffer.
  auto result = std::to_chars(text, text + sizeof text, value);
  *result.ptr = '\0';
  return std::strtod(text, nullptr);
}

// The caller must hold the mutex. Whatever was in memory is discarded, unsaved changes included.
void LoadLocked(Store& s) {
  s.values.clear();
  s.dirty = false;
  // Set before the file is read, so a missing or damaged file counts as loaded and is not read
  // again, or warned about, on every call.
  s.loaded = true;
  s.folderVersion = Storage::PathVersion();

  std::optional<std::string> text = Storage::ReadAllText(kFileName, Files::kPreferencesCap);
  if (!text) return;
  std::optional<nlohmann::json> root = Json::Parse(*text);
  if (!root || !root->is_object()) {
    Log::Warning(Log::Format("PlayerPrefs: {0} is damaged; starting with no preferences", Storage::Resolve(kFileName)));
    return;
  }
  for (const auto& [key, item] : root->items()) {
    // The way a number is written decides its type: 5 loads as an int and 5.0 as a float. A float
    // edited by hand to 5 therefore makes GetFloat return its default.
    if (item.is_number_integer()) {
      // Out-of-range numbers cannot have come from SetInt; they are dropped like other foreign values.
      if (item.is_number_unsigned()) {
        auto v = item.get<uint64_t>();
        // Checked before narrowing: 3000000000 does not fit an int and is skipped, not wrapped to
        // a negative value.
        if (v <= static_cast<uint64_t>(std::numeric_limits<int>::max())) s.values[key] = static_cast<int>(v);
      } else {
        auto v = item.get<int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
          s.values[key] = static_cast<int>(v);
      }
    } else if (item.is_number_float()) {
      s.values[key] = static_cast<float>(item.get<double>());
    } else if (item.is_string()) {
      // Booleans, null, arrays and objects match no branch, so the next Save that writes the file
      // leaves them out.
      s.values[key] = item.get<std::string>();
    }
  }
}

// Call only with the mutex held; it does not lock by itself.
Store& Ready() {
  Store& s = S();
  if (!s.loaded || s.folderVersion != Storage::PathVersion()) LoadLocked(s);
  return s;
}

template <class T>
void Set(std::string_view key, T value) {
  std::lock_guard lock(S().mutex);
  Store& s = Ready();
  auto it = s.values.find(key);
  if (it == s.values.end()) {
    s.values.emplace(std::string(key), std::move(value));
  } else {
    // Replaces the type along with the value, so a key that held an int can become a text.
    it->second = std::move(value);
  }
  s.dirty = true;
}

template <class T, class D>
T Get(std::string_view key, D defaultValue) {
  std::lock_guard lock(S().mutex);
  Store& s = Ready();
  auto it = s.values.find(key);
  if (it == s.values.end()) return T(defaultValue);
  // Only the exact type matches: a stored int 5 is not converted for GetFloat.
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return T(defaultValue);
}

}  // namespace

void SetInt(std::string_view key, int value) { Set<int>(key, value); }
void SetFloat(std::string_view key, float value) { Set<float>(key, value); }
void SetString(std::string_view key, std::string_view value) { Set<std::string>(key, std::string(value)); }

int GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Get<std::string>(key, defaultValue);
}

bool HasKey(std::string_view key) {
  std::lock_guard lock(S().mutex);
  return Ready().values.contains(key);
}

void DeleteKey(std::string_view key) {
  std::lock_guard lock(S().mutex);
  Store& s = Ready();
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.dirty = true;
}

void DeleteAll() {
  std::lock_guard lock(S().mutex);
  Store& s = Ready();
  // An empty map is not enough to stop here: a damaged file also loads as empty, and marking the
  // store dirty lets Save overwrite it.
  if (s.values.empty() && !Storage::Exists(kFileName)) return;
  s.values.clear();
  s.dirty = true;
}

void Save() {
  std::lock_guard lock(S().mutex);
  Store& s = S();
  // Uses S() and not Ready(), which would reload and lose the pending changes. The version check
  // keeps values from one folder out of another folder's file.
  if (!s.loaded || !s.dirty || s.folderVersion != Storage::PathVersion()) return;
  // Starts as an object so that an empty store is written as {} and not as null.
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : s.values) {
    if (const int* i = std::get_if<int>(&value)) {
      root[key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      root[key] = ReadableDouble(*f);
    } else {
      root[key] = std::get<std::string>(value);
    }
  }
  // A failed write stays dirty, so the next Save tries again (Storage has logged it).
  if (Storage::WriteAllText(kFileName, Json::Dump(root, 2) + "\n")) s.dirty = false;
}

void Unload() {
  std::lock_guard lock(S().mutex);
  Store& s = S();
  s.values.clear();
  // Makes the next Ready read the file again; with dirty cleared too, a Save before that writes
  // nothing.
  s.loaded = false;
  s.dirty = false;
}

}  // namespace Engine::PlayerPrefs
