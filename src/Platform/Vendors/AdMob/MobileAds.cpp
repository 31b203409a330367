/*
 * Turns calls shaped like the ad SDK's into requests to the AdSim kernel, and the kernel's answers
 * back into the caller's callbacks. A full-screen ad object is created when its load fills;
 * LoadFor gives it a weak pointer to itself, and the events wired in ShowWith reach it through
 * that pointer. A banner exists before its load, so its answers hold a shared State instead. App
 * foreground and background changes take a separate path, from one runtime listener to a
 * mutex-guarded list of subscribers.
 */
#include "Platform/Vendors/AdMob/MobileAds.h"

#include <atomic>
#include <map>
#include <mutex>

#include "Platform/Engine/Runtime.h"
#include "Platform/Vendors/AdSim/AdSim.h"

namespace Vendors::AdMob {
namespace {

using Vendors::AdSim::Args;

struct Notifier {
  std::mutex mutex;
  std::map<int, std::function<void(AppState)>> listeners;
  int next = 1;
  bool hooked = false;
  bool background = false;  // the last state told: a minimise and a focus loss are one trip away
};

// Allocated once and never deleted, so an event that comes during static destruction still finds a
// live mutex and map.
Notifier& Apps() {
  static Notifier* n = new Notifier();
  return *n;
}

// Copies the listeners under the lock and calls them after releasing it: a listener may then
// subscribe or unsubscribe without locking the mutex twice. One removed during the round is still
// called from the copy.
void Broadcast(AppState state) {
  std::vector<std::function<void(AppState)>> listeners;
  {
    std::lock_guard lock(Apps().mutex);
    for (auto& [id, fn] : Apps().listeners) listeners.push_back(fn);
  }
  for (auto& fn : listeners) fn(state);
}

// Leaves next and hooked as they are: an id from before the reset can't come to mean a newer
// listener, and the runtime listener is not added a second time.
const int kReset = Engine::Runtime::AddResetHook("AdMob stand-in", Engine::Runtime::kResetVendors, [] {
  std::lock_guard lock(Apps().mutex);
  Apps().listeners.clear();
  Apps().background = false;
});

const char* StateName(AppState s) { return s == AppState::Foreground ? "Foreground" : "Background"; }

}  // namespace

// ---- SDK ----

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> done) {
  AdSim::LogCall(kNetwork, "MobileAds.Initialize", "");
  AdSim::Initialize(kNetwork, {"OnInitializationComplete", [done](bool ok, const std::string& message) {
                                 if (done) done(InitializationStatus{ok, ok ? "Ready" : message});
                               }});
}

void MobileAds::SetRaiseAdEventsOnMainThread(bool on) {
  AdSim::LogCall(kNetwork, "MobileAds.RaiseAdEventsOnMainThread", "", Args{{"on", on}});
  AdSim::SetDelivery(kNetwork, on ? AdSim::Delivery::MainThread : AdSim::Delivery::SdkThread);
}

int AppStateEventNotifier::Subscribe(std::function<void(AppState)> listener) {
  Notifier& n = Apps();
  bool hook = false;
  int id;
  {
    std::lock_guard lock(n.mutex);
    id = n.next++;
    n.listeners[id] = std::move(listener);
    // The first subscriber claims the hook under the lock, so two threads subscribing at once
    // can't both add the runtime listener.
    hook = !n.hooked;
    n.hooked = true;
  }
  if (hook) {
    // The desktop's focus changes and minimising are the app's trips to the background and back.
    Engine::Runtime::AddBackgroundListener([](bool background) {
      const AppState state = background ? AppState::Background : AppState::Foreground;
      {
        std::lock_guard lock(Apps().mutex);
        if (Apps().background == background) return;
        // Recorded even when nobody listens. If the app goes to the background with an empty list
        // and a listener then subscribes, the return still differs from the stored state and is
        // told as Foreground.
        Apps().background = background;
        if (Apps().listeners.empty()) return;
      }
      AdSim::After(kNetwork, 0, "AppStateChanged", "", Args{{"state", StateName(state)}},
                   [state] { Broadcast(state); });
    });
  }
  AdSim::LogCall(kNetwork, "AppStateEventNotifier.Subscribe", "");
  return id;
}

void AppStateEventNotifier::Unsubscribe(int id) {
  std::lock_guard lock(Apps().mutex);
  Apps().listeners.erase(id);
}

// ---- full-screen ads ----

bool FullScreenAd::CanShowAd() const { return !used_ && !destroyed_; }

// Sets the flag that the event closures test when they fire, so events already queued are dropped
// as well.
void FullScreenAd::Destroy() {
  if (destroyed_) return;
  AdSim::LogCall(kNetwork, format_ + ".Destroy", unit_);
  destroyed_ = true;
}

// make runs only when the load fills, so a failed load creates no ad. The caller must store the
// pointer it gets from filled, as nothing here owns the ad afterwards.
void FullScreenAd::LoadFor(const std::string& format, const std::string& unit,
                           std::function<void(std::shared_ptr<FullScreenAd>)> filled,
                           std::function<void(const AdError&)> failed,
                           std::function<std::shared_ptr<FullScreenAd>()> make) {
  AdSim::LogCall(kNetwork, format + ".Load", unit);
  AdSim::Load(kNetwork, format, unit,
              {"OnAdLoaded", "OnAdFailedToLoad",
               [filled, make] {
                 std::shared_ptr<FullScreenAd> ad = make();
                 // The constructor can't know its owning shared_ptr, so the link is set here. With
                 // self_ empty, the events of a show would find no object.
                 ad->self_ = ad;
                 filled(ad);
               },
               [failed](int code, const std::string& message) {
                 failed(AdError{code, message});
               }});
}

void FullScreenAd::ShowWith(std::function<void(const Reward&)> onReward) {
  AdSim::LogCall(kNetwork, format_ + ".Show", unit_);
  // The hooks hold the ad weakly: showing it doesn't keep it alive, and once the last owner lets
  // go the remaining events do nothing.
  std::weak_ptr<FullScreenAd> weak = self_;
  // An event of a destroyed ad is dropped.
  auto fire = [weak](auto member) {
    // The handler is looked up when the event fires, and the locked pointer keeps the ad alive
    // while it runs, even if the handler drops the caller's last reference.
    return [weak, member] {
      std::shared_ptr<FullScreenAd> ad = weak.lock();
      if (ad && !ad->destroyed_ && ad.get()->*member) (ad.get()->*member)();
    };
  };
  if (!CanShowAd()) {
    // Destroyed wins over used: an ad both shown and destroyed gives 4, one only shown gives 3.
    const AdError error{destroyed_ ? 4 : 3, destroyed_ ? "The ad was destroyed" : "The ad was already shown"};
    AdSim::After(kNetwork, 0, "OnAdFullScreenContentFailed", unit_,
                 Args{{"code", error.code}, {"message", error.message}}, [weak, error] {
                   // A test of destroyed_ here would swallow error 4, so this answer reaches a
                   // destroyed ad too.
                   std::shared_ptr<FullScreenAd> ad = weak.lock();
                   if (ad && ad->OnAdFullScreenContentFailed) ad->OnAdFullScreenContentFailed(error);
                 });
    return;
  }
  AdSim::PresentHooks hooks;
  hooks.openedName = "OnAdFullScreenContentOpened";
  hooks.impressionName = "OnAdImpressionRecorded";
  hooks.paidName = "OnAdPaid";
  hooks.clickedName = "OnAdClicked";
  hooks.rewardedName = "OnUserEarnedReward";
  hooks.closedName = "OnAdFullScreenContentClosed";
  hooks.failedName = "OnAdFullScreenContentFailed";
  hooks.opened = fire(&FullScreenAd::OnAdFullScreenContentOpened);
  hooks.impression = fire(&FullScreenAd::OnAdImpressionRecorded);
  hooks.clicked = fire(&FullScreenAd::OnAdClicked);
  hooks.closed = fire(&FullScreenAd::OnAdFullScreenContentClosed);
  // Unlike the other events, the reward goes to the callback of this one Show call, which is empty
  // for formats that pass nullptr. It carries the default Reward, 1 of "coins".
  hooks.rewarded = [weak, onReward] {
    std::shared_ptr<FullScreenAd> ad = weak.lock();
    if (ad && !ad->destroyed_ && onReward) onReward(Reward{});
  };
  hooks.paid = [weak](long long micros, const std::string& currency, int precision) {
    std::shared_ptr<FullScreenAd> ad = weak.lock();
    if (ad && !ad->destroyed_ && ad->OnAdPaid) ad->OnAdPaid(AdValue{micros, currency, precision});
  };
  hooks.failed = [weak](int code, const std::string& message) {
    std::shared_ptr<FullScreenAd> ad = weak.lock();
    if (ad && !ad->destroyed_ && ad->OnAdFullScreenContentFailed) ad->OnAdFullScreenContentFailed({code, message});
  };
  if (AdSim::ShowFullScreen(kNetwork, format_, unit_, hooks, 1)) used_ = true;  // a failed show leaves it usable
}

// Exactly one of the two arguments of done is set, and done must not be empty. The downcast holds
// because the make function beside it builds this very type, so the two must change together.
void InterstitialAd::Load(const std::string& unit, const AdRequest&,
                          std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)> done) {
  LoadFor(
      "interstitial", unit,
      [done](std::shared_ptr<FullScreenAd> ad) { done(std::static_pointer_cast<InterstitialAd>(ad), std::nullopt); },
      [done](const AdError& e) { done(nullptr, e); }, [unit] { return std::make_shared<InterstitialAd>(unit); });
}

void InterstitialAd::Show() { ShowWith(nullptr); }

void RewardedAd::Load(const std::string& unit, const AdRequest&,
                      std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)> done) {
  LoadFor(
      "rewarded", unit,
      [done](std::shared_ptr<FullScreenAd> ad) { done(std::static_pointer_cast<RewardedAd>(ad), std::nullopt); },
      [done](const AdError& e) { done(nullptr, e); }, [unit] { return std::make_shared<RewardedAd>(unit); });
}

void RewardedAd::Show(std::function<void(const Reward&)> onReward) { ShowWith(std::move(onReward)); }

void AppOpenAd::Load(const std::string& unit, const AdRequest&,
                     std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)> done) {
  LoadFor(
      "app_open", unit,
      [done](std::shared_ptr<FullScreenAd> ad) { done(std::static_pointer_cast<AppOpenAd>(ad), std::nullopt); },
      [done](const AdError& e) { done(nullptr, e); }, [unit] { return std::make_shared<AppOpenAd>(unit); });
}

void AppOpenAd::Show() { ShowWith(nullptr); }

// ---- banner ----

struct BannerView::State {
  // Shared by the view and the kernel's pending answers, so it can outlive the view.
  State(const std::string& unit, bool top) : strip(kNetwork, unit, top, kStripHeight) {}
  AdSim::BannerStrip strip;  // a loaded banner shows unless hidden
  // Not owned. Answers test strip.destroyed() before they follow it, which relies on ~BannerView
  // destroying the strip.
  BannerView* view = nullptr;
};

// state_ is built from the member unit_, as the parameter has been moved from by then; this relies
// on unit_ being declared before state_.
BannerView::BannerView(std::string unit, AdSize size, AdPosition position)
    : unit_(std::move(unit)),
      size_(size),
      position_(position),
      state_(std::make_shared<State>(unit_, position == AdPosition::Top)) {
  state_->view = this;
  AdSim::LogCall(kNetwork, "BannerView.Create", unit_,
                 Args{{"width", size.width},
                      {"height", size.height},
                      {"adaptive", size.adaptive},
                      {"position", position == AdPosition::Top ? "Top" : "Bottom"}});
}

BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest&) {
  if (state_->strip.destroyed()) return;
  AdSim::LogCall(kNetwork, "BannerView.LoadAd", unit_);
  std::shared_ptr<State> state = state_;
  const std::string unit = unit_;
  AdSim::Load(kNetwork, "banner", unit_,
              {"OnBannerAdLoaded", "OnBannerAdLoadFailed",
               [state, unit] {
                 if (state->strip.destroyed()) return;
                 state->strip.Loaded(true);
                 BannerView* view = state->view;
                 if (view->OnBannerAdLoaded) view->OnBannerAdLoaded();
                 // OnBannerAdLoaded may have destroyed the view, so view is not used past this
                 // point, and the paid event tests the strip again.
                 const AdSim::UnitScript s = AdSim::Script(kNetwork, "banner", unit);
                 if (!s.pays) return;
                 AdSim::After(kNetwork, 0, "OnAdPaid", unit,
                              Args{{"micros", s.payMicros}, {"currency", s.currency}, {"precision", s.precision}},
                              [state, s] {
                                if (!state->strip.destroyed() && state->view->OnAdPaid)
                                  state->view->OnAdPaid(AdValue{s.payMicros, s.currency, s.precision});
                              });
               },
               [state](int code, const std::string& message) {
                 if (state->strip.destroyed()) return;
                 state->strip.Loaded(false);
                 if (state->view->OnBannerAdLoadFailed) state->view->OnBannerAdLoadFailed({code, message});
               }});
}

void BannerView::Show() {
  if (state_->strip.destroyed()) return;
  AdSim::LogCall(kNetwork, "BannerView.Show", unit_);
  state_->strip.Show();
}

void BannerView::Hide() {
  if (state_->strip.destroyed()) return;
  AdSim::LogCall(kNetwork, "BannerView.Hide", unit_);
  state_->strip.Hide();
}

// The destructor runs this again after an explicit Destroy; the log line is written only when the
// strip's Destroy returns true.
void BannerView::Destroy() {
  if (state_->strip.Destroy()) AdSim::LogCall(kNetwork, "BannerView.Destroy", unit_);
}

}  // namespace Vendors::AdMob
