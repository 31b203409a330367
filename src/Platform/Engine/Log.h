#pragma once
// Log — the one logger of the game and its engine layer.
//
//   Log::Info / Log::Warning / Log::Error (text)   write one line at that level
//   Log::SetOutputEnabled(bool)                    the game's global switch (remote configuration turns it)
//   Log::Format("a {0} b {1}", x, y)               positional placeholders, as the game's log texts are written
//   LogCapture                                     collects every line while alive, whatever the switch says
//
// Lines go to stderr through spdlog. Capture is for tests: they assert on exact texts.
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Global output switch (console only); capture sinks always receive lines.
void SetOutputEnabled(bool enabled);
bool IsOutputEnabled();

// Lowest level written to the console (tests keep the console quiet).
void SetConsoleLevel(LogLevel level);

namespace detail {
template <typename T>
std::string ToText(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else {
    std::ostringstream out;
    out << value;
    return out.str();
  }
}
std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args);
}  // namespace detail

// Replaces {0}, {1}, ... with the arguments' texts; unknown placeholders stay as written.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return detail::FormatArgs(pattern, {detail::ToText(args)...});
}
}  // namespace Log

// Collects every log line written while it lives (nested captures each see every line).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  bool Contains(std::string_view text) const;  // exact line text at any level
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(std::string_view text) const;
  bool ContainsSubstring(std::string_view part) const;
  void Clear();

  void Receive(LogLevel level, std::string_view text);

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

}  // namespace Engine
