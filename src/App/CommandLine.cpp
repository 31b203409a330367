/*
 * Turns the program's arguments into a CommandLine record, or into an error text inside it.
 * ParseCommandLine has Declare register the options with CLI11, whose parse then writes each value
 * straight into the record; a refused value is thrown as BadValue and becomes the error. Rules
 * that span two options are checked after the parse, when both values are known. Usage runs the
 * same Declare on a throwaway record, so help and parser share one list. When error is set, the
 * other fields may be half filled.
 */
#include "App/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>

namespace Thrumbo {
namespace {

// A value an option refused: reported as "bad value 'V' for option '--name'", with why when there is more to say.
struct BadValue {
  std::string option, value, why;
};

// Succeeds only when the whole text is one number. A refused text can still have changed out: as a
// floating-point value, "0.5s" stores 0.5, then fails because 3 of its 4 characters were used.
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
    // Whole decimal numbers only: "1.5", "0x10" and "12x" are refused, not read as 1, 0 and 12.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars accepts no leading space or plus sign and reports overflow through ec, so "+5" is
    // refused, and so are "-1" and "4294967296" for the 32-bit unsigned seed.
    return !text.empty() && ec == std::errc{} && ptr == text.data() + text.size();
  }
}

// A window side: at most this many pixels, so a window (and its screenshot) stays within a few hundred MB.
constexpr int kMaxWindowSide = 4096;

bool ParseSize(const std::string& text, int& w, int& h) {
  // "1280x720" splits at index 4 into "1280" and "720". The split is at the first x, so "1x2x3"
  // leaves "2x3" for the height, which ParseNumber refuses.
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0;
}

// The options, each declared once: its name, its value's name for --help, the help line, and how a value is
// taken (false: refused).
void Declare(CLI::App& app, CommandLine& o, std::vector<std::string>* switches = nullptr) {
  auto flag = [&](const char* names, bool& target, const char* help) {
    app.add_flag(names, target, help)->disable_flag_override();
    // ParseCommandLine compares this text whole with an argument's name, so a switch declared here
    // needs a single spelling, not a list like the help flag's.
    if (switches) switches->push_back(names);
  };
  auto value = [&](const char* name, const char* type, const char* help, std::function<bool(const std::string&)> take,
                   std::string why = "") {
    // CLI11 keeps this callback after Declare returns, so it copies name, take and why; the record
    // is held by reference and must outlive the parse. BadValue is not a CLI11 error type, so it
    // passes through app.parse to its own handler. With TakeLast, "--frames 10 --frames 20" hands
    // over just 20.
    app.add_option_function<std::string>(
           name,
           [name, take, why](const std::string& v) {
             if (!take(v)) throw BadValue{name, v, why};
           },
           help)
        ->type_name(type)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  };
  auto text = [&](std::string& target) { return [&target](const std::string& v) { return !(target = v).empty(); }; };

  app.set_help_flag("-h,--help", "this text");
  flag("--version", o.version, "print the game's version and exit");
  flag("--device-id", o.deviceId, "print this installation's device identifier and exit");
  flag("--headless", o.headless, "no window and no sound card; frames are stepped, not paced");
  value(
      "--frames", "N", "run N frames, then exit (with --headless: exactly N steps)",
      [&o](const std::string& v) { return ParseNumber(v, o.frames) && o.frames >= 0; }, "a whole number, 0 or more");
  value("--dt", "SECONDS", "duration of one headless frame (default 1/60)",
        [&o](const std::string& v) { return ParseNumber(v, o.frameSeconds) && o.frameSeconds > 0; });
  value(
      "--frame-jitter", "J", "vary each headless frame by up to ±J of its duration (0 ≤ J < 1)",
      [&o](const std::string& v) { return ParseNumber(v, o.frameJitter) && o.frameJitter >= 0 && o.frameJitter < 1; });
  value("--seed", "N",
        "seed the game's random source (draws, shuffles, picks) and the frame jitter (default: "
        "the system's entropy for the game, 1 for the jitter)",
        [&o](const std::string& v) {
          // A local receives the number, so the optional stays empty unless parsing succeeds; 0 is
          // a valid seed, distinct from none given.
          uint32_t seed = 0;
          if (!ParseNumber(v, seed)) return false;
          o.seed = seed;
          return true;
        });
  flag("--fixed-step", o.fixedStep, "windowed runs too advance game and real time by exactly one --dt a frame");
  value("--scene", "NAME", "start in this scene instead of \"SPL\"", text(o.scene));
  value("--theme", "THEME",
        "the beat stage's theme when --scene GamePlayBeat opens it: normal (default), christmas, horror or "
        "christmas-horror (the horror themes play the horror mode)",
        [&o](const std::string& v) {
          o.theme = v;
          return v == "normal" || v == "christmas" || v == "horror" || v == "christmas-horror";
        });
  value("--data-dir", "DIR", "keep saves and preferences in DIR (default $XDG_DATA_HOME/thrumbo)", text(o.dataDir));
  value("--resources", "DIR", "read the generated content from DIR", text(o.resourcesDir));
  value("--now", "ISO-8601", "fix the calendar's start instant (e.g. 2026-12-30T10:00:00)", text(o.now));
  value("--network", "MODE", "online, offline or auto (default: a real check)", [&o](const std::string& v) {
    o.network = v;
    return v == "online" || v == "offline" || v == "auto";
  });
  value("--consent", "ANSWER",
        "how the consent platform answers: ask (the form waits for the player; the default when one is there), "
        "accept, decline (the form is answered so, asking again), not-required (the default of headless, "
        "--frames and --input-script runs), update-error, form-error, reset (forget the stored answer, then ask)",
        [&o](const std::string& v) {
          o.consent = v;
          return v == "ask" || v == "accept" || v == "decline" || v == "not-required" || v == "update-error" ||
                 v == "form-error" || v == "reset";
        });
  value(
      "--window", "WxH", "window size in pixels (default 1280x720; each side at most 4096)",
      [&o](const std::string& v) {
        // ParseSize holds the lower bound, this test the upper one: "4096x1" passes, "4097x720"
        // and "0x720" do not.
        return ParseSize(v, o.windowWidth, o.windowHeight) && o.windowWidth <= kMaxWindowSide &&
               o.windowHeight <= kMaxWindowSide;
      },
      "width x height, each 1 to 4096 pixels");
  flag("--fullscreen", o.fullscreen, "start fullscreen");
  value("--screenshot", "FILE", "write a PNG of the window (after --screenshot-frame, else at exit)",
        text(o.screenshot));
  value(
      "--screenshot-frame", "N", "the frame after which --screenshot is taken (frames count from 0)",
      [&o](const std::string& v) { return ParseNumber(v, o.screenshotFrame) && o.screenshotFrame >= 0; },
      "a whole number, 0 or more");
  value(
      "--input-script", "FILE",
      "replay scripted input: \"FRAME down|move|up X Y\", \"FRAME key escape\", \"FRAME screenshot FILE\", "
      "\"FRAME quit\"",
      [&o](const std::string& v) {
        // The error_code overloads answer false instead of throwing. A path that does not exist
        // passes here and is left to CheckInputScript in GameApp.cpp, which reads the file and
        // reports why it failed; --ad-script refuses such a path at once.
        std::error_code ec;
        // A folder, a pipe or a device is refused here: only a file ends.
        if (v.empty() || (std::filesystem::exists(v, ec) && !std::filesystem::is_regular_file(v, ec))) return false;
        o.inputScript = v;
        return true;
      },
      "not a regular file");
  value("--audio-out", "FILE.wav", "write the exact mix of the run to a WAV file", text(o.audioOut));
  value(
      "--record-bars", "N",
      "record N bars (4, 8 or 16) of the beat stage's loops into --record-out, from the first bar after the "
      "input script's last line finds characters on stage",
      [&o](const std::string& v) {
        // 0 is refused too, which leaves recordBars == 0 to mean that the option was not given.
        return ParseNumber(v, o.recordBars) && (o.recordBars == 4 || o.recordBars == 8 || o.recordBars == 16);
      },
      "4, 8 or 16");
  value("--record-out", "FILE.wav", "where --record-bars writes the recording (a FLAC copy beside it)",
        text(o.recordOut));
  flag("--no-audio", o.noAudio, "no sound card");
  value("--ads", "MODE",
        "simulated (default: every ad is a simulated panel) or networks (the AdMob and IronSource managers drive "
        "the ad network stand-ins)",
        [&o](const std::string& v) {
          o.ads = v;
          return v == "simulated" || v == "networks";
        });
  value(
      "--ad-script", "FILE", "what the ad network stand-ins answer (JSON; with --ads networks)",
      [&o](const std::string& v) {
        std::error_code ec;
        if (v.empty() || !std::filesystem::is_regular_file(v, ec)) return false;
        o.adScript = v;
        return true;
      },
      "not a regular file");
  value("--remote-config", "URL", "fetch the remote configuration from an http(s) address", text(o.remoteConfig));
  flag("--print-remote", o.printRemote, "print every live remote configuration record as JSON and exit");
  flag("--check-content", o.checkContent, "check the generated content and exit (0 when it is complete)");
}

std::string BadValueText(const BadValue& b) {
  std::string text = "bad value '" + b.value + "' for option '" + b.option + "'";
  if (!b.why.empty()) text += " (" + b.why + ")";
  return text;
}

}  // namespace

// args must not include the program name: it matches no declared option, so it would land among
// the extras and be reported as unknown.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine o;
  CLI::App app;
  // Without this, CLI11 would throw for an unknown argument in its own wording; now such arguments
  // are collected and reported after the parse.
  app.allow_extras();
  std::vector<std::string> switches;
  Declare(app, o, &switches);
  // A switch given a value ("--headless=yes") is not a switch we know.
  for (const std::string& arg : args) {
    const size_t eq = arg.find('=');
    // "--headless=yes" has its = at index 10, and "--headless" is in the list, so it is refused.
    // "--seed=5" goes on to CLI11, since "--seed" takes a value and is not a switch.
    if (arg.rfind("--", 0) == 0 && eq != std::string::npos &&
        std::find(switches.begin(), switches.end(), arg.substr(0, eq)) != switches.end()) {
      o.error = "unknown option '" + arg + "'";
      return o;
    }
  }
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  // Handler order matters: CallForHelp and ArgumentMismatch both derive from ParseError, so the
  // general handler has to stay last or help would come back as an error.
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    o.help = true;
    return o;
  } catch (const BadValue& bad) {
    o.error = BadValueText(bad);
    return o;
  } catch (const CLI::ArgumentMismatch& e) {
    // "--frames: 1 required N missing": the option came last, without its value.
    const std::string what = e.what();
    o.error = "option '" + what.substr(0, what.find(':')) + "' needs a value";
    return o;
  } catch (const CLI::ParseError& e) {
    o.error = e.what();
    return o;
  }
  if (!app.remaining().empty()) {
    o.error = "unknown option '" + app.remaining().front() + "'";
    return o;
  }
  // Frames count from 0, so with --frames 10 the last one is 9 and --screenshot-frame 10 is
  // refused. Without --frames the field is -1 and the test is skipped.
  if (o.frames >= 0 && o.screenshotFrame >= o.frames) {
    o.error = "option '--screenshot-frame' " + std::to_string(o.screenshotFrame) +
              " is past the last frame: --frames " + std::to_string(o.frames) + " runs frames 0 to " +
              std::to_string(o.frames - 1);
    return o;
  }
  // True when exactly one of the two was given: 4 bars without a file compares true with false and
  // fails, while both or neither compare equal and pass.
  if ((o.recordBars > 0) != !o.recordOut.empty()) {
    o.error = "options '--record-bars' and '--record-out' go together";
    return o;
  }
  return o;
}

std::string Usage() {
  // Declare binds its callbacks to a record, so one is needed even though nothing is parsed into
  // it here.
  CommandLine o;
  CLI::App app{"The game opens its window and starts in the splash scene.", "thrumbo"};
  Declare(app, o);
  return app.help();
}

}  // namespace Thrumbo
