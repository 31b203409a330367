#pragma once
// AdSim — the one simulation kernel under every ad network stand-in (AdMob, LevelPlay, and the scripted
// network behind the default simulated mode). A stand-in says what was asked of it; the kernel decides from
// the script (AdScript.h) what the network answers and when, delivers the answers on the thread the network
// uses, draws its ads, and writes everything to ads.jsonl. (The scripted network keeps its own script and
// draws nothing: the facade's simulated panels stand for its ads.)
//
//   LogCall(network, name, unit, args)     one "call" line: the game asked the network for something
//   After(network, seconds, name, unit, args, fn)
//                                          a network answer: fn runs in the first frame that reaches now +
//                                          seconds (unscaled), never inside the asking call, on the network's
//                                          delivery thread, right after its "callback" line is written
//   SetDelivery(network, d) / GetDelivery  SdkThread (the default), MainThread (AdMob's main-thread
//                                          switch; LevelPlay always) or PluginThread (a vendor plugin's
//                                          own callback thread, apart from the SDK's: the native-ad plugin)
//   IsSdkThread(), IsPluginThread()        the caller is the simulated SDK thread / the plugin thread
//
//   Initialize(network, hooks)             the SDK start as scripted: ok or failed after `init.after` s
//   Load(network, format, unit, hooks)     one load as scripted: filled or failed after `after` s, or never
//   Present(network, format, unit, hooks)  a full-screen ad: failed to show, or opened, impression, paid,
//                                          (clicked), rewarded / closed as scripted. While up, a labelled
//                                          panel (network, format, unit id, countdown, close button once
//                                          watched) covers the screen on the top overlay canvas; the
//                                          player's close (or the scripted automatic one) ends it
//   FailShow(...), ShowFullScreen(...)     a stand-in's show failure, and its show with the failure when
//                                          another ad is up
//   ShowBanner(network, unit, top, height) / HideBanner(network)   the banner strip of a network
//   BannerStrip(network, unit, top, height)   a banner object's strip: up while loaded and not hidden
//   FullScreenShowing(), BannerShowing(network)
//
//   Script(network, format, unit), InitOf(network)   the script in force (defaults where none)
//   SetScripts(scripts) / LoadScriptFile(path, error)  replace the whole script (--ad-script FILE)
//   SetHeadless(b)                         headless runs close full-screen ads by themselves after 2 s
//
// The kernel's clock is the engine's unscaled time, so a paused game (an ad on screen) does not stop ads.
// Each line of ads.jsonl (in the data folder): {"frame", "time" (unscaled s), "network", "kind" ("call" or
// "callback"), "name", "unit", "args", "thread" ("main" or "sdk")}.
// Threads: calls come from the frame thread (calls from the SDK or plugin thread are logged and served too);
// the frame waits for those threads to finish each frame's answers (lockstep), so runs are repeatable.
#include <atomic>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Vendors/AdSim/AdScript.h"

namespace Vendors::AdSim {

using Args = nlohmann::json;
enum class Delivery { SdkThread, MainThread, PluginThread };

inline constexpr const char* kLogFileName = "ads.jsonl";
inline constexpr double kHeadlessCloseSeconds = 2.0;

void LogCall(const std::string& network, const std::string& name, const std::string& unit, Args args = Args::object());
void After(const std::string& network, double seconds, const std::string& name, const std::string& unit, Args args,
           std::function<void()> fn);
void SetDelivery(const std::string& network, Delivery delivery);
Delivery GetDelivery(const std::string& network);
bool IsSdkThread();
bool IsPluginThread();

struct InitHooks {
  std::string doneName = "OnInitialized";
  std::function<void(bool ok, const std::string& message)> done;
};
void Initialize(const std::string& network, InitHooks hooks);

struct LoadHooks {
  std::string loadedName = "OnAdLoaded";
  std::string failedName = "OnAdLoadFailed";
  std::function<void()> loaded;
  std::function<void(int code, const std::string& message)> failed;
};
void Load(const std::string& network, const std::string& format, const std::string& unit, LoadHooks hooks);

struct PresentHooks {
  std::string openedName = "OnAdOpened", impressionName = "OnAdImpression", paidName = "OnAdPaid",
              clickedName = "OnAdClicked", rewardedName = "OnAdRewarded", closedName = "OnAdClosed",
              failedName = "OnAdShowFailed";
  std::function<void()> opened, impression, clicked, rewarded, closed;
  std::function<void(long long micros, const std::string& currency, int precision)> paid;
  std::function<void(int code, const std::string& message)> failed;
};
// Answers false (and calls nothing) while another full-screen ad is up: the stand-in reports that itself.
bool Present(const std::string& network, const std::string& format, const std::string& unit, PresentHooks hooks);
bool FullScreenShowing();
// The ad's failed-to-show answer alone: hooks.failed(code, message) in the next frame, with its line.
void FailShow(const std::string& network, const std::string& unit, const PresentHooks& hooks, int code,
              const std::string& message);
// A stand-in's show: Present, or while another full-screen ad is up FailShow(busyCode, "Another ad is
// showing"). Answers whether the ad is used up (it shows, and the script does not make the show fail).
bool ShowFullScreen(const std::string& network, const std::string& format, const std::string& unit,
                    const PresentHooks& hooks, int busyCode);

void ShowBanner(const std::string& network, const std::string& unit, bool top, float height);
void HideBanner(const std::string& network);
bool BannerShowing(const std::string& network);

// A stand-in's banner object as the kernel draws it: its strip is up while the banner is loaded and not
// hidden, and gone for good once it is destroyed. Any thread.
class BannerStrip {
 public:
  BannerStrip(std::string network, std::string unit, bool top, float height, bool visible = true);
  void Loaded(bool filled);  // a load's answer: a fill puts the strip up when visible; a failure leaves it
  void Show();               // visible again: the strip is up when loaded
  void Hide();
  bool Destroy();  // false when it already was
  bool loaded() const { return loaded_; }
  bool visible() const { return visible_; }
  bool destroyed() const { return destroyed_; }

 private:
  std::string network_, unit_;
  bool top_;
  float height_;
  std::atomic<bool> loaded_{false}, visible_, destroyed_{false};
};

UnitScript Script(const std::string& network, const std::string& format, const std::string& unit);
InitScript InitOf(const std::string& network);
void SetScripts(std::map<std::string, NetworkScript> scripts);
bool LoadScriptFile(const std::string& path, std::string* error);
void SetHeadless(bool headless);
bool Headless();

}  // namespace Vendors::AdSim
