#pragma once
// Preference keys of the session count (the engine's preference store).
namespace KorvelSDK::Runtime::Analytics::SessionKeys {

inline constexpr const char* SessionCount = "SessionCount";          // int: sessions started today
inline constexpr const char* LastSessionDate = "LastSessionDate";    // "yyyy-MM-dd" of the last session start
inline constexpr const char* FirstOpenDateKey = "FirstOpenDateKey";  // "yyyy-MM-dd" of the first session start

}  // namespace KorvelSDK::Runtime::Analytics::SessionKeys
