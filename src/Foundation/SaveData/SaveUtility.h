#pragma once
// SaveUtility<T> — reads and writes one profile value in its own file.
//
//   SaveData(key, value)      writes {"value": value}, scrambled, to the key's file (replacing it whole)
//   LoadData(key, variable)   missing file: writes the current value as the default, variable unchanged;
//                             readable file: variable = the stored value; unreadable (or holding a number
//                             its type cannot hold, such as a Coin of 2147483648): logs the key name
//                             (info), moves the file into "unreadable-saves" (nothing is lost), rewrites the
//                             default, logs "<Key> : <why>" (error), variable unchanged
//   ToByte(text) / ToByte(bytes) / ByteToString(bytes)   UTF-8 plus the scrambling (its own inverse)
//   ByteString(bytes)         the decimal digits of every byte, concatenated ("67104..." )
//   GetUDID()                 the device identifier, fetched once per stored type (again after the data
//                             folder changes, since the identifier lives there)
//
// File format, fixed because players' files already exist in it:
//   name    = ByteString(scrambled UTF-8 of the key's member name) + ".dat"
//   content = scrambled UTF-8 of the JSON text {"value": …}
//   scrambling: byte i XOR byte (i mod n) of the device identifier's UTF-8 (n its length)
// Files copied to another device are not found there (their names differ): the profile starts fresh.
// Writes go through Storage, which writes a temporary file and renames it over the old one, so a crash
// or a full disk never leaves half a value behind.
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/SaveData/eData.h"
#include "Platform/Engine/Json.h"

namespace Korvel::SaveData {

namespace detail {
void Scramble(std::span<uint8_t> data, std::string_view key);
std::string DecimalBytes(std::span<const uint8_t> bytes);
std::string FetchDeviceIdentifier();
uint64_t DeviceIdentifierVersion();
std::string FileName(eData key, std::string_view deviceId);

// Writes the scrambled JSON text; logs "<Key> : <why>" on failure and answers false.
bool WriteValueFile(eData key, std::string_view deviceId, const nlohmann::json& document);

struct ReadResult {
  enum Kind { Missing, Read, Failed } kind = Missing;
  nlohmann::json value;  // the "value" member when Read
  std::string failure;   // why, when Failed
};
// Whether every number of the stored JSON survived reading into its type: `readBack` is the value read,
// written again. A number out of its type's range (an int past 2^31 - 1, a float past its largest) or a
// fraction read into an integer would otherwise wrap or round silently; false with why.
bool NumbersKept(const nlohmann::json& stored, const nlohmann::json& readBack, std::string* why);
ReadResult ReadValueFile(eData key, std::string_view deviceId);
ReadResult DecodeValueText(std::string_view text);              // the unscrambled content of a file
void LogUnreadable(eData key, std::string_view failure);        // the error line of an unreadable file
void LogUnreadableKey(eData key);                               // the info line before it
void SetAsideUnreadable(eData key, std::string_view deviceId);  // keeps the damaged file before the rewrite

// Floats are written in their shortest exact form (1.0, 0.2), which reads back to the same float.
double ShortestFloat(float value);
template <class T>
nlohmann::json ToJsonValue(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return nlohmann::json(ShortestFloat(value));
  } else {
    return nlohmann::json(value);
  }
}
// What LoadData does with a file's content: true and out set to the stored value, else false with why.
template <class T>
bool DecodeStored(ReadResult& result, T& out) {
  T parsed{};
  if (result.kind != ReadResult::Read || !Engine::Json::TryRead(result.value, parsed, &result.failure) ||
      !NumbersKept(result.value, ToJsonValue(parsed), &result.failure))
    return false;
  out = std::move(parsed);
  return true;
}
}  // namespace detail

template <class T>
class SaveUtility {
 public:
  T value{};

  // The device identifier for this stored type; empty until first needed.
  static inline std::string sDeviceUDID;

  void SaveData(eData filename, T vl) {
    value = std::move(vl);
    try {
      nlohmann::json document = nlohmann::json::object();
      document["value"] = detail::ToJsonValue(value);
      detail::WriteValueFile(filename, GetUDID(), document);
    } catch (const std::exception& e) {
      detail::LogUnreadable(filename, e.what());
    }
  }

  void LoadData(eData filename, T& vl) {
    detail::ReadResult result = detail::ReadValueFile(filename, GetUDID());
    if (result.kind == detail::ReadResult::Missing) {
      SaveData(filename, vl);
      return;
    }
    if (T parsed{}; detail::DecodeStored(result, parsed)) {
      value = parsed;
      vl = std::move(parsed);
      return;
    }
    detail::LogUnreadableKey(filename);
    detail::SetAsideUnreadable(filename, GetUDID());
    SaveData(filename, vl);
    detail::LogUnreadable(filename, result.failure);
  }

  static std::vector<uint8_t> ToByte(std::string_view text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    return std::move(ToByte(bytes));
  }
  static std::vector<uint8_t>& ToByte(std::vector<uint8_t>& bytes) {
    detail::Scramble(bytes, GetUDID());
    return bytes;
  }
  static std::string ByteToString(std::vector<uint8_t>& bytes) {
    ToByte(bytes);
    return std::string(bytes.begin(), bytes.end());
  }
  static std::string ByteString(std::span<const uint8_t> bytes) { return detail::DecimalBytes(bytes); }

  static const std::string& GetUDID() {
    if (sDeviceUDID.empty() || fetchedFor_ != detail::DeviceIdentifierVersion()) {
      fetchedFor_ = detail::DeviceIdentifierVersion();
      sDeviceUDID = detail::FetchDeviceIdentifier();
    }
    return sDeviceUDID;
  }

 private:
  static inline uint64_t fetchedFor_ = 0;
};

}  // namespace Korvel::SaveData
