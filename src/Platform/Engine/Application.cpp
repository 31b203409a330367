/*
 * Keeps one mutex-guarded record of overrides and cached values and answers from it, falling back
 * to a built-in value or a live probe when no override is set. A link takes a fixed path:
 * IsAllowedUrl checks it, then either the installed opener receives it, or DesktopUrl rewrites
 * store links and SpawnOpener starts a process. The mutex is not recursive, so code holding it
 * must not call another function here that locks it.
 */
#include "Platform/Engine/Application.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <system_error>
#include <thread>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Storage.h"
#include "Platform/Engine/detail/Reachability.h"

extern char** environ;

namespace Engine::Application {
namespace {

struct State {
  std::mutex mutex;
  std::optional<RuntimePlatform> platform;
  std::optional<std::string> version;
  std::optional<NetworkReachability> reachabilityOverride;
  std::optional<NetworkReachability> probed;
  std::chrono::steady_clock::time_point probedAt;
  std::function<void(const std::string&)> opener;
};

State& S() {
  static State state;
  return state;
}

constexpr auto kProbeLifetime = std::chrono::seconds(1);

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerScheme(std::string_view url, size_t colon) {
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = Lower(c);
  return scheme;
}

// substr clamps to the text's length, so a text shorter than the prefix compares unequal instead
// of being read past its end.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The desktop has no store app: store links go to the store's web page instead.
std::string DesktopUrl(const std::string& url) {
  std::string_view view = url;
  size_t colon = view.find(':');
  std::string scheme = LowerScheme(view, colon);
  std::string_view rest = view.substr(colon + 3);  // after "://"
  if (scheme == "market") {
    if (StartsWith(rest, "details")) return "https://play.google.com/store/apps/" + std::string(rest);
    return "https://play.google.com/store";
  }
  if (scheme == "itms-apps") return "https://" + std::string(rest);
  return url;
}

// Starts the system opener without a shell and leaves it running; a detached waiter reaps it, so
// neither the frame nor a zombie waits on the browser.
bool SpawnOpener(const std::string& url) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // Actions run in the order added: descriptor 1 must already point at /dev/null when 2 is copied
  // from it, or error output would still go to the game's own stdout.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t noSignals;
  sigemptyset(&noSignals);
  // A spawned child inherits the caller's signal mask, so an empty one is set. Group 0 puts it in
  // a process group of its own, so Ctrl+C in the game's terminal does not reach it. Neither
  // setting takes effect without its flag below.
  posix_spawnattr_setsigmask(&attributes, &noSignals);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

  std::string program = "xdg-open";
  std::string argument = url;
  std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number instead of setting errno, so the log message is built
  // from result.
  int result = posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) {
    Log::Warning(Log::Format("OpenURL: could not start xdg-open for {0} ({1})", url,
                             std::error_code(result, std::generic_category()).message()));
    return false;
  }
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  }).detach();
  return true;
}

}  // namespace

RuntimePlatform platform() {
  std::lock_guard lock(S().mutex);
  return S().platform.value_or(RuntimePlatform::LinuxPlayer);
}

void SetPlatformForTests(std::optional<RuntimePlatform> value) {
  std::lock_guard lock(S().mutex);
  S().platform = value;
}

bool isEditor() {
  RuntimePlatform p = platform();
  return p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor || p == RuntimePlatform::LinuxEditor;
}

bool isMobilePlatform() {
  RuntimePlatform p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

std::string version() {
  std::lock_guard lock(S().mutex);
  return S().version.value_or(THRUMBO_VERSION);
}

void SetVersionForTests(std::optional<std::string> value) {
  std::lock_guard lock(S().mutex);
  S().version = std::move(value);
}

std::string identifier() { return "com.thrumbo.game"; }
std::string productName() { return "Thrumbo"; }
std::string persistentDataPath() { return Storage::DataPath(); }

NetworkReachability internetReachability() {
  State& s = S();
  // The lock is held through the probe, so callers arriving meanwhile wait and share its result.
  // After a probe at 10.0 s, a call at 10.9 s reuses it and one at 11.0 s probes again.
  std::lock_guard lock(s.mutex);
  if (s.reachabilityOverride) return *s.reachabilityOverride;
  auto now = std::chrono::steady_clock::now();
  if (!s.probed || now - s.probedAt >= kProbeLifetime) {
    s.probed = detail::ProbeReachability();
    s.probedAt = now;
  }
  return *s.probed;
}

void SetReachabilityOverride(std::optional<NetworkReachability> value) {
  std::lock_guard lock(S().mutex);
  S().reachabilityOverride = value;
}

std::optional<NetworkReachability> reachabilityOverride() {
  std::lock_guard lock(S().mutex);
  return S().reachabilityOverride;
}

bool IsAllowedUrl(std::string_view url) {
  if (url.empty()) return false;
  for (char c : url) {
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;  // spaces and control characters never belong in a link
  }
  size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string scheme = LowerScheme(url, colon);
  if (scheme != "http" && scheme != "https" && scheme != "market" && scheme != "itms-apps") return false;
  std::string_view rest = url.substr(colon + 1);
  if (!StartsWith(rest, "//") || rest.size() == 2) return false;
  char first = rest[2];
  return first != '/' && first != '?' && first != '#';
}

bool OpenURL(std::string_view url) {
  std::string text(url);
  if (!IsAllowedUrl(url)) {
    Log::Warning(Log::Format("OpenURL refused: \"{0}\" (only http, https and store links open)", text));
    return false;
  }
  // The callback is copied and runs after the lock is released, so it may call back into this
  // namespace without deadlocking. It receives the original text, not the desktop rewrite.
  std::function<void(const std::string&)> opener;
  {
    std::lock_guard lock(S().mutex);
    opener = S().opener;
  }
  if (opener) {
    opener(text);
    return true;
  }
  Log::Info(Log::Format("OpenURL: {0}", text));
  return SpawnOpener(DesktopUrl(text));
}

void SetUrlOpenerForTests(std::function<void(const std::string&)> opener) {
  std::lock_guard lock(S().mutex);
  S().opener = std::move(opener);
}

}  // namespace Engine::Application
