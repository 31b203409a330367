#pragma once
// KorvelLogger — the maker SDK's logger: every SDK log line goes through it.
//
//   Log(message) / Log(level, message)   the engine log, as given
//   Log(values...)                        the values joined with single spaces, plain log
//   LogColor(colour, message), LogInfo(message), LogDebug(message)
//                                         plain log of "KORVEL SDK: " + message (the colour is ignored)
//   LogColor(colourName, values...)       the values joined with spaces, then as above
//   LogWarning(message | values...)       warning "KORVEL SDK: " + message
//   LogError(message | values...)         error "<color=red>" + message + "</color>"
//   GetColorString(colour, message)       the message unchanged
//
// Values are written as the engine log writes them (bool as "True"/"False").
#include <string>
#include <string_view>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Math.h"

namespace KorvelSDK::Runtime::KorvelDebug {

class KorvelLogger {
 public:
  KorvelLogger() = delete;

  static constexpr std::string_view kPrefix = "KORVEL SDK: ";

  static void Log(std::string_view message) { Engine::Log::Info(message); }
  static void Log(Engine::LogLevel level, std::string_view message) { Engine::Log::Write(level, message); }
  template <class A, class B, class... More>
  static void Log(const A& a, const B& b, const More&... more) {
    Engine::Log::Info(Join(a, b, more...));
  }

  static void LogColor(const Engine::Color&, std::string_view message) { Prefixed(Engine::LogLevel::Info, message); }
  static void LogColor(std::string_view /*colourName*/, std::string_view message) {
    Prefixed(Engine::LogLevel::Info, message);
  }
  template <class A, class B, class... More>
  static void LogColor(std::string_view /*colourName*/, const A& a, const B& b, const More&... more) {
    Prefixed(Engine::LogLevel::Info, Join(a, b, more...));
  }
  static void LogInfo(std::string_view message) { Prefixed(Engine::LogLevel::Info, message); }
  static void LogDebug(std::string_view message) { Prefixed(Engine::LogLevel::Info, message); }

  template <class... Values>
  static void LogWarning(const Values&... values) {
    Prefixed(Engine::LogLevel::Warning, Join(values...));
  }
  template <class... Values>
  static void LogError(const Values&... values) {
    Engine::Log::Error("<color=red>" + Join(values...) + "</color>");
  }

  static std::string GetColorString(const Engine::Color&, std::string_view message) { return std::string(message); }
  static std::string GetColorString(std::string_view /*colourName*/, std::string_view message) {
    return std::string(message);
  }

 private:
  static void Prefixed(Engine::LogLevel level, std::string_view message) {
    std::string line(kPrefix);
    line.append(message);
    Engine::Log::Write(level, line);
  }
  template <class... Values>
  static std::string Join(const Values&... values) {
    std::string out;
    bool first = true;
    ((first ? void(first = false) : out.push_back(' '), out.append(Engine::Log::detail::ToText(values))), ...);
    return out;
  }
};

}  // namespace KorvelSDK::Runtime::KorvelDebug
