#pragma once
// AdScript — what a simulated ad network does, per network, per format and per ad unit.
//
// A script file (--ad-script FILE) is one JSON object keyed by network ("admob", "levelplay", "pubscale",
// "nativead"):
//
//   {"admob": {"init": {"ok": true, "after": 0},
//              "interstitial": {"load": "fail", "code": 3, "message": "No fill",
//                               "units": {"unit-b": {"load": "fill", "after": 1.5}}},
//              "rewarded": {"reward": "none"},
//              "app_open": {"pay": {"micros": 40000, "currency": "EUR", "precision": 2}}},
//    "levelplay": {"init": {"ok": false, "message": "Invalid app key"}}}
//
// Formats: "banner", "interstitial", "rewarded", "app_open", "native" (PubScale's cards: load, after, code,
// message, pay and click apply), "native_banner" and "native_full" (the native-ad plugin, "nativead"; its
// full-screen card counts down what the app asked, and `close` runs from the end of that countdown). A
// format's members apply to all its units; a
// unit's own members (under "units") replace them for that unit. Everything left out keeps its default:
//   load "fill" | "fail" | "never" (default fill), after (seconds to the answer, 0.5), code (3), message
//   ("No fill"); show "ok" | "fail" (ok), showCode (1), showMessage ("Ad failed to show"); watch (seconds
//   the countdown runs before the close button shows, 2); close (seconds from the impression to an
//   automatic close; default 2 in headless runs, none in a window: the player closes it); reward "before" |
//   "after" | "none" (before: granted when the ad was watched to the end, before the close; after: right
//   after the close); pay {micros (10000), currency ("USD"), precision (1)} or false for no paid event;
//   click (false: true taps the ad once after its impression).
// Times are the engine's unscaled seconds.
#include <map>
#include <optional>
#include <string>

namespace Vendors::AdSim {

enum class LoadOutcome { Fill, Fail, Never };
enum class RewardTiming { Before, After, None };

struct UnitScript {
  LoadOutcome load = LoadOutcome::Fill;
  double loadAfter = 0.5;
  int code = 3;
  std::string message = "No fill";
  bool showFails = false;
  int showCode = 1;
  std::string showMessage = "Ad failed to show";
  double watch = 2;
  std::optional<double> closeAfter;  // none: the run's default (2 s headless, the close button in a window)
  RewardTiming reward = RewardTiming::Before;
  bool pays = true;
  long long payMicros = 10000;
  std::string currency = "USD";
  int precision = 1;
  bool click = false;
};

struct InitScript {
  bool ok = true;
  double after = 0;
  std::string message = "Initialization failed";
};

struct NetworkScript {
  InitScript init;
  std::map<std::string, UnitScript> formats;                       // format → its units' script
  std::map<std::string, std::map<std::string, UnitScript>> units;  // format → unit id → its own script
};

// Parses a script document; on a fault answers nullopt and says why in *error.
std::optional<std::map<std::string, NetworkScript>> ParseScript(const std::string& text, std::string* error);

}  // namespace Vendors::AdSim
