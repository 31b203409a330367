/*
 * Sends each line to two places in turn: first to every registered LogCapture, then to a spdlog
 * logger on stderr if the output switch and the level threshold let it through. Both paths share
 * one process-wide state object, created on first use. A capture enters the list when it is
 * constructed and leaves it when it is destroyed, so Write only meets live ones. The placeholder
 * formatter stands apart and touches no shared state.
 */
#include "Platform/Engine/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

struct LogState {
  // Guards the capture list only; the two console settings are atomics and are read without it.
  std::mutex mutex;
  std::vector<LogCapture*> captures;
  std::atomic<bool> outputEnabled{true};
  std::atomic<int> consoleLevel{static_cast<int>(LogLevel::Info)};
  std::shared_ptr<spdlog::logger> console;

  LogState() {
    // Not registered with spdlog: its registry goes away during static destruction, the logger must not.
    console = std::make_shared<spdlog::logger>("thrumbo", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    // Lets all three levels pass, so the filtering is done by consoleLevel in Write.
    console->set_level(spdlog::level::info);
  }
};

// Never destroyed: a line written while the process exits (by a late thread or a static destructor) must
// still find the logger.
LogState& State() {
  static LogState* state = new LogState();
  return *state;
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  {
    // Held while the captures receive, so none can be destroyed on another thread halfway through.
    // It is released before the slower console write.
    std::lock_guard lock(state.mutex);
    for (LogCapture* capture : state.captures) capture->Receive(level, text);
  }
  if (!state.outputEnabled.load(std::memory_order_relaxed)) return;
  // Relies on the enumerators' order: with the threshold at Warning (1), Info (0) is dropped and
  // Error (2) passes.
  if (static_cast<int>(level) < state.consoleLevel.load(std::memory_order_relaxed)) return;
  switch (level) {
    case LogLevel::Info:
      // The text goes in as an argument, not as the format string, so braces inside it are printed
      // as they are.
      state.console->info("{}", text);
      break;
    case LogLevel::Warning:
      state.console->warn("{}", text);
      break;
    case LogLevel::Error:
      state.console->error("{}", text);
      break;
  }
}

void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }

void SetOutputEnabled(bool enabled) { State().outputEnabled.store(enabled); }
bool IsOutputEnabled() { return State().outputEnabled.load(); }
void SetConsoleLevel(LogLevel level) { State().consoleLevel.store(static_cast<int>(level)); }

namespace detail {
// Builds the result in one pass and does not rescan inserted text. "{0}-{2}" with the single
// argument "x" gives "x-{2}".
std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      size_t close = pattern.find('}', i);
      if (close != std::string_view::npos && close > i + 1) {
        std::string_view inner = pattern.substr(i + 1, close - i - 1);
        bool digits = std::all_of(inner.begin(), inner.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digits) {
          size_t index = std::stoul(std::string(inner));
          if (index < args.size()) {
            out += args[index];
            // Lands on the closing brace; the loop's own increment then steps past it.
            i = close;
            continue;
          }
        }
      }
    }
    // A brace that opens no valid placeholder is copied alone and the scan goes on right behind
    // it, so in "{a{0}" the inner {0} is still replaced.
    out += pattern[i];
  }
  return out;
}
}  // namespace detail
}  // namespace Log

LogCapture::LogCapture() {
  std::lock_guard lock(State().mutex);
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  auto& list = State().captures;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void LogCapture::Receive(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

// Takes no lock itself: Count locks mutex_, which is not recursive.
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.level == level && l.text == text; });
}

int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

bool LogCapture::ContainsSubstring(std::string_view part) const {
  std::lock_guard lock(mutex_);
  // An empty part is found in every line, so it then tells whether there are any lines.
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(part) != std::string::npos; });
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace Engine
