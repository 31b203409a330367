#pragma once
// PlayerPrefs — the preference store: small int, float and text values by key, kept across runs.
//
//   SetInt / SetFloat / SetString(key, value)      a key holds one value of one type; setting replaces it
//   GetInt / GetFloat / GetString(key, default)    the value, or the default when the key is missing or
//                                                  holds another type
//   HasKey(key), DeleteKey(key), DeleteAll()
//   Save()                                         writes pending changes to disk now
//   Unload()                                       tests: forget the values in memory (unsaved ones are
//                                                  lost); the next call reads the file again
//
// The values live in one JSON object in "prefs.json" in the data folder, read on first use; ints are
// JSON integers, floats JSON numbers with a fraction, texts JSON strings, so a developer can read and edit
// the file. A damaged file logs one warning and the store starts empty. Changes stay in memory until
// Save(), which the game calls after important changes and the runtime calls when the process ends.
// When the data folder changes (SetDataPath) the store reads the new folder's file; values not yet
// saved are dropped. Thread-safe.
#include <string>
#include <string_view>

namespace Engine::PlayerPrefs {

inline constexpr std::string_view kFileName = "prefs.json";

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0.0f);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();
void Unload();

}  // namespace Engine::PlayerPrefs
