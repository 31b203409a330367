#include "App/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace Thrumbo {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    try {
      size_t used = 0;
      out = static_cast<T>(std::stod(text, &used));
      return used == text.size();
    } catch (...) {
      return false;
    }
  } else {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && ptr == text.data() + text.size();
  }
}

bool ParseSize(const std::string& text, int& w, int& h) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine o;
  using Handler = std::function<bool(const std::string&)>;
  std::map<std::string, std::function<void()>> switches = {
      {"--help", [&] { o.help = true; }},
      {"-h", [&] { o.help = true; }},
      {"--version", [&] { o.version = true; }},
      {"--device-id", [&] { o.deviceId = true; }},
      {"--headless", [&] { o.headless = true; }},
      {"--fullscreen", [&] { o.fullscreen = true; }},
      {"--no-audio", [&] { o.noAudio = true; }},
      {"--print-remote", [&] { o.printRemote = true; }},
      {"--check-content", [&] { o.checkContent = true; }},
  };
  std::map<std::string, Handler> valued = {
      {"--frames", [&](const std::string& v) { return ParseNumber(v, o.frames) && o.frames >= 0; }},
      {"--dt", [&](const std::string& v) { return ParseNumber(v, o.frameSeconds) && o.frameSeconds > 0; }},
      {"--frame-jitter",
       [&](const std::string& v) { return ParseNumber(v, o.frameJitter) && o.frameJitter >= 0 && o.frameJitter < 1; }},
      {"--seed", [&](const std::string& v) { return ParseNumber(v, o.seed); }},
      {"--data-dir", [&](const std::string& v) { return !(o.dataDir = v).empty(); }},
      {"--resources", [&](const std::string& v) { return !(o.resourcesDir = v).empty(); }},
      {"--now", [&](const std::string& v) { return !(o.now = v).empty(); }},
      {"--network",
       [&](const std::string& v) {
         o.network = v;
         return v == "online" || v == "offline" || v == "auto";
       }},
      {"--scene", [&](const std::string& v) { return !(o.scene = v).empty(); }},
      {"--window", [&](const std::string& v) { return ParseSize(v, o.windowWidth, o.windowHeight); }},
      {"--screenshot", [&](const std::string& v) { return !(o.screenshot = v).empty(); }},
      {"--screenshot-frame", [&](const std::string& v) { return ParseNumber(v, o.screenshotFrame); }},
      {"--input-script", [&](const std::string& v) { return !(o.inputScript = v).empty(); }},
      {"--audio-out", [&](const std::string& v) { return !(o.audioOut = v).empty(); }},
      {"--remote-config", [&](const std::string& v) { return !(o.remoteConfig = v).empty(); }},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i], value;
    bool inlineValue = false;
    if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    if (auto s = switches.find(arg); s != switches.end() && !inlineValue) {
      s->second();
      continue;
    }
    auto v = valued.find(arg);
    if (v == valued.end()) {
      o.error = "unknown option '" + args[i] + "'";
      return o;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) {
        o.error = "option '" + arg + "' needs a value";
        return o;
      }
      value = args[++i];
    }
    if (!v->second(value)) {
      o.error = "bad value '" + value + "' for option '" + arg + "'";
      return o;
    }
  }
  return o;
}

std::string Usage() {
  return R"(Usage: thrumbo [options]

The game opens its window and starts in the splash scene. Options:
  --help                   this text
  --version                print the game's version and exit
  --device-id              print this installation's device identifier and exit
  --headless               no window and no sound card; frames are stepped, not paced
  --frames N               run N frames, then exit (with --headless: exactly N steps)
  --dt SECONDS             duration of one headless frame (default 1/60)
  --frame-jitter J         vary each headless frame by up to ±J of its duration (0 ≤ J < 1)
  --seed N                 seed of the frame jitter (default 1)
  --scene NAME             start in this scene instead of "SPL"
  --data-dir DIR           keep saves and preferences in DIR (default $XDG_DATA_HOME/thrumbo)
  --resources DIR          read the generated content from DIR
  --now ISO-8601           fix the calendar's start instant (e.g. 2026-12-30T10:00:00)
  --network MODE           online, offline or auto (default: a real check)
  --window WxH             window size in pixels (default 1280x720)
  --fullscreen             start fullscreen
  --screenshot FILE        write a PNG of the window (after --screenshot-frame, else at exit)
  --screenshot-frame N     the frame after which --screenshot is taken
  --input-script FILE      replay scripted input: "FRAME down|move|up X Y", "FRAME key escape",
                           "FRAME screenshot FILE", "FRAME quit"
  --audio-out FILE.wav     write the exact mix of the run to a WAV file
  --no-audio               no sound card
  --remote-config URL      fetch the remote configuration from an http(s) address
  --print-remote           print every live remote configuration record as JSON and exit
  --check-content          check the generated content and exit (0 when it is complete)
)";
}

}  // namespace Thrumbo
