/*
 * Turns a profile value into a scrambled file and back. Writing dumps the JSON to text, scrambles
 * the bytes and hands them to Storage; reading runs those steps backwards and leaves the outcome
 * in a ReadResult for the caller to act on. One device id scrambles both the file name and the
 * content, so under a changed id old files look missing, not damaged. Failed writes are remembered
 * per key under a mutex, which keeps repeated failures down to one log line.
 */
#include "Foundation/SaveData/SaveUtility.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <set>

#include "Foundation/SaveData/SaveRecovery.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Storage.h"

namespace Korvel::SaveData::detail {

void Scramble(std::span<uint8_t> data, std::string_view key) {
  if (key.empty()) return;  // the identifier is never empty; this only keeps a broken one from dividing by 0
  const size_t n = key.size();
  for (size_t i = 0; i < data.size(); ++i) data[i] ^= static_cast<uint8_t>(key[i % n]);
}

// Digits are joined without padding or separator, so a name cannot be turned back into its bytes:
// 6, 71 and 67, 1 both give "671". Callers go from key to name and compare names.
std::string DecimalBytes(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size() * 3);
  for (uint8_t b : bytes) text += std::to_string(b);
  return text;
}

std::string FetchDeviceIdentifier() { return Engine::SystemInfo::deviceUniqueIdentifier(); }

uint64_t DeviceIdentifierVersion() { return Engine::Storage::PathVersion(); }

std::string FileName(eData key, std::string_view deviceId) {
  std::string name = Engine::EnumName(key);
  std::vector<uint8_t> bytes(name.begin(), name.end());
  Scramble(bytes, deviceId);
  return DecimalBytes(bytes) + ".dat";
}

namespace {
// Keys whose last write failed and was reported: a read-only or full data folder fails every write of a
// key, and one line a key says it (again once a write of it has worked in between).
std::mutex gFailedMutex;
std::set<eData> gFailedKeys;
uint64_t gFailedFor = 0;  // the data folder's version those failures belong to
const int kReset = Engine::Runtime::AddResetHook("Save store write failures", Engine::Runtime::kResetServices, [] {
  std::lock_guard lock(gFailedMutex);
  gFailedKeys.clear();
});

// Answers whether this failure of the key is the first since its last good write.
bool MarkWrite(eData key, bool ok) {
  std::lock_guard lock(gFailedMutex);
  // Failures noted for another data folder say nothing about this one, so a version change empties
  // the set.
  if (gFailedFor != Engine::Storage::PathVersion()) {
    gFailedFor = Engine::Storage::PathVersion();
    gFailedKeys.clear();
  }
  if (ok) return gFailedKeys.erase(key), false;
  // insert().second is true for a new entry: fail, fail, success, fail answers true, false, false,
  // true.
  return gFailedKeys.insert(key).second;
}
}  // namespace

bool WriteValueFile(eData key, std::string_view deviceId, const nlohmann::json& document) {
  const std::string text = Engine::Json::Dump(document);
  std::vector<uint8_t> bytes(text.begin(), text.end());
  Scramble(bytes, deviceId);
  const bool ok = Engine::Storage::WriteAllBytes(FileName(key, deviceId), bytes);
  if (MarkWrite(key, ok)) LogUnreadable(key, "the file could not be written; changes to it are not kept");
  return ok;
}

ReadResult ReadValueFile(eData key, std::string_view deviceId) {
  ReadResult result;
  const std::string path = FileName(key, deviceId);
  if (!Engine::Storage::Exists(path)) return result;

  // Set before the read, because a result left at Missing would make LoadData write the default
  // over the existing file without setting it aside.
  result.kind = ReadResult::Failed;
  std::optional<std::vector<uint8_t>> bytes = Engine::Storage::ReadAllBytes(path, Engine::Files::kSaveFileCap);
  if (!bytes) {
    result.failure = "the file could not be read";
    return result;
  }
  Scramble(*bytes, deviceId);
  return DecodeValueText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

ReadResult DecodeValueText(std::string_view text) {
  ReadResult result;
  result.kind = ReadResult::Failed;
  std::optional<nlohmann::json> document = Engine::Json::Parse(text, &result.failure);
  if (!document) return result;
  if (!document->is_object()) {
    result.failure = "the stored text is not an object";
    return result;
  }
  auto stored = document->find("value");
  if (stored == document->end()) {
    result.failure = "the stored object has no value";
    return result;
  }
  result.kind = ReadResult::Read;
  result.value = std::move(*stored);
  return result;
}

// Has to come before the default is saved, since that write goes to the same file name.
void SetAsideUnreadable(eData key, std::string_view deviceId) {
  const std::string file = FileName(key, deviceId);
  if (Engine::Storage::Exists(file)) SaveRecovery::SetAside(file);
}

bool NumbersKept(const nlohmann::json& stored, const nlohmann::json& readBack, std::string* why) {
  auto refuse = [&] {
    if (why) *why = "the stored number " + Engine::Json::Dump(stored) + " does not fit its type";
    return false;
  };
  if (stored.is_number()) {
    if (readBack.is_null()) return refuse();
    if (readBack.is_number_float() && !std::isfinite(readBack.get<double>())) return refuse();  // past a float's range
    if (readBack.is_number_integer()) {
      if (stored.is_number_float() && std::trunc(stored.get<double>()) != stored.get<double>()) return refuse();
      // Comparing the texts avoids mixing signed and unsigned values: 2147483648 wrapped to
      // -2147483648 shows up as a difference.
      if (stored.is_number_integer() && Engine::Json::Dump(stored) != Engine::Json::Dump(readBack)) return refuse();
      // Catches whole floats beyond the integer's range: 3e9 has no fraction, but a 32-bit int
      // read from it lies far more than 1 away.
      if (stored.is_number_float() && std::fabs(stored.get<double>() - readBack.get<double>()) >= 1.0) return refuse();
    }
    return true;
  }
  if (stored.is_array() && readBack.is_array() && stored.size() == readBack.size()) {
    for (size_t i = 0; i < stored.size(); ++i)
      if (!NumbersKept(stored[i], readBack[i], why)) return false;
  } else if (stored.is_object() && readBack.is_object()) {
    // Keys absent from readBack are passed over, so a stored field the type does not know is no
    // reason to refuse.
    for (auto it = stored.begin(); it != stored.end(); ++it)
      if (auto back = readBack.find(it.key()); back != readBack.end() && !NumbersKept(*it, *back, why)) return false;
  }
  return true;
}

void LogUnreadableKey(eData key) { Engine::Log::Info(Engine::EnumName(key)); }

void LogUnreadable(eData key, std::string_view failure) {
  Engine::Log::Error(Engine::EnumName(key) + " : " + std::string(failure));
}

// Widening 0.2f directly gives about 0.200000003, and those extra digits would be written to the
// file; going through the text "0.2" yields the double nearest to 0.2.
double ShortestFloat(float value) {
  // Infinity passes through unchanged, so NumbersKept can still see and refuse it.
  if (!std::isfinite(value)) return static_cast<double>(value);
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  if (error != std::errc()) return static_cast<double>(value);
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

}  // namespace Korvel::SaveData::detail
