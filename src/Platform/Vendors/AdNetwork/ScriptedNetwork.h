#pragma once
// ScriptedNetwork — an ad network that does what it is told: each format fills or fails its loads, after
// a delay, pays for its impressions and grants the reward or not. On the desktop the game shows simulated
// panels in place of network ads; this network is what the ad managers are tested against. It runs on the
// ad simulation kernel (AdSim) as network "scripted": the kernel times and delivers its answers, on the
// frame thread, and writes each call and answer to ads.jsonl like those of the other stand-ins.
//
//   Initialize()                 the SDK start: onInitialized after initDelay real seconds
//   Load(format)                 one load request; onLoaded or onLoadFailed after the format's loadDelay
//   IsReady(format)              a filled ad waits to be shown (a banner: loaded)
//   Show(format)                 shows the waiting ad: onDisplayed (and onPaid when the script pays) in the
//                                next frame; then, when closeAfter >= 0, onRewarded (rewarded ads scripted
//                                to reward) and onClosed that many real seconds later. With nothing waiting,
//                                or scripted to fail, onShowFailed. The shown ad is used up (banners stay)
//   Hide(format)                 a banner leaves the screen (no event); other formats: nothing
//   Close(format)                the ad on screen closes now: onRewarded first when scripted, then onClosed
//   Click(format)                the player taps the ad on screen: onClicked
//   script(format)               what the format does (FormatScript); change it at any time
//   LoadRequests(format), ShowRequests(format), Showing(format), PendingEvents()
//
// Answers come in the first frame whose unscaled time reaches them, in the order asked, never inside the
// call that caused them, as with a real SDK; a destroyed network hears nothing more. ads.jsonl names each
// ad by its unit, networkName + "-" + the format ("Scripted-Interstitial").
// Frame thread only. Listener callbacks may call back into the network.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Engine/Json.h"

namespace Vendors::AdNetwork {

inline constexpr const char* kNetwork = "scripted";  // its name in ads.jsonl

#define VENDORS_AD_NETWORK_FORMAT_VALUES(X) X(Banner, 0) X(Interstitial, 1) X(Rewarded, 2)
THRUMBO_ENUM(AdFormat, int, VENDORS_AD_NETWORK_FORMAT_VALUES)

struct FormatScript {
  bool fill = true;        // loads succeed
  int failNext = 0;        // the next N loads fail, whatever fill says
  double loadDelay = 0;    // real seconds from the request to its answer
  bool showFails = false;  // Show answers onShowFailed even with an ad waiting
  double revenue = 0;      // paid per impression, in currency units; 0: no onPaid
  std::string currency = "USD";
  bool reward = true;      // rewarded ads: the reward is granted before the close
  double closeAfter = -1;  // real seconds from the impression to the close; < 0: wait for Close()
};

struct PaidValue {
  double revenue = 0;  // currency units
  std::string currency;
  std::string adUnit;
};

struct Listener {
  std::function<void()> onInitialized;
  std::function<void(AdFormat)> onLoaded;
  std::function<void(AdFormat, const std::string& error)> onLoadFailed;
  std::function<void(AdFormat)> onDisplayed;
  std::function<void(AdFormat, const std::string& error)> onShowFailed;
  std::function<void(AdFormat)> onClicked;
  std::function<void(AdFormat)> onRewarded;
  std::function<void(AdFormat)> onClosed;
  std::function<void(AdFormat, const PaidValue&)> onPaid;
};

class ScriptedNetwork {
 public:
  std::string networkName = "Scripted";  // the ad network reported with every ad
  double initDelay = 0;                  // real seconds from Initialize to onInitialized
  Listener listener;

  ScriptedNetwork() = default;
  ScriptedNetwork(const ScriptedNetwork&) = delete;
  ScriptedNetwork& operator=(const ScriptedNetwork&) = delete;

  FormatScript& script(AdFormat format) { return scripts_[Index(format)]; }
  const FormatScript& script(AdFormat format) const { return scripts_[Index(format)]; }

  void Initialize();
  bool initialized() const { return initialized_; }

  void Load(AdFormat format);
  bool IsReady(AdFormat format) const { return ready_[Index(format)]; }
  void Show(AdFormat format);
  void Hide(AdFormat format);
  void Close(AdFormat format);
  void Click(AdFormat format);

  int LoadRequests(AdFormat format) const { return loads_[Index(format)]; }
  int ShowRequests(AdFormat format) const { return shows_[Index(format)]; }
  bool Showing(AdFormat format) const { return showing_[Index(format)]; }
  int PendingEvents() const { return pending_; }

 private:
  enum class Kind { Initialized, Loaded, LoadFailed, Displayed, ShowFailed, Clicked, Rewarded, Closed, Paid };
  struct Event {
    Kind kind = Kind::Initialized;
    AdFormat format = AdFormat::Banner;
    uint64_t show = 0;  // the show an automatic close belongs to (0: not tied to one)
    std::string error;  // load and show failures
    PaidValue paid;
  };

  static int Index(AdFormat format) { return static_cast<int>(format); }
  void Queue(Kind kind, AdFormat format, double delay, uint64_t show = 0, std::string error = "");
  void Deliver(const Event& event);
  void Call(const std::string& name, AdFormat format) const;
  std::string UnitId(AdFormat format) const;

  FormatScript scripts_[3];
  bool ready_[3] = {false, false, false};
  bool showing_[3] = {false, false, false};
  uint64_t currentShow_[3] = {0, 0, 0};
  int loads_[3] = {0, 0, 0};
  int shows_[3] = {0, 0, 0};
  bool initialized_ = false;
  bool initializing_ = false;
  uint64_t nextShow_ = 1;
  int pending_ = 0;
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);  // answers queued in the kernel check it
};

}  // namespace Vendors::AdNetwork
