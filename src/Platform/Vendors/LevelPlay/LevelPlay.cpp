/*
 * Plays the LevelPlay ad interface on top of the AdSim simulator: calls are logged there, and
 * loads, shows and initialization get their outcomes from its callbacks. Each ad object shares a
 * State with the callbacks it starts, so a callback that arrives after the ad is gone can still
 * find that out. LoadAd makes an ad ready, and an accepted full-screen show uses that readiness
 * up. Banners own a strip instead, and report their display and revenue from the load callback.
 * Initialization and impression events go to process-wide handler lists, which the reset hook
 * empties.
 */
#include "Platform/Vendors/LevelPlay/LevelPlay.h"

#include <type_traits>

#include "Platform/Engine/Runtime.h"
#include "Platform/Vendors/AdSim/AdSim.h"

namespace Vendors::LevelPlay {
namespace {

using Vendors::AdSim::Args;

// At most one of these two is true: gInitializing covers the time between Init and its callback,
// gInitialized holds from a successful callback until the reset hook runs.
bool gInitialized = false;
bool gInitializing = false;

// Registered during static initialization. Handlers are dropped along with the flags, so code that
// listens must subscribe again after a reset, and Init then starts afresh.
const int kReset = Engine::Runtime::AddResetHook("LevelPlay stand-in", Engine::Runtime::kResetVendors, [] {
  LevelPlay::OnInitSuccess.Clear();
  LevelPlay::OnInitFailed.Clear();
  LevelPlay::OnImpressionDataReady.Clear();
  gInitialized = gInitializing = false;
});

// Maps the lower-case format names set by the three ad constructors to the text reported in ad
// info and impression data. Anything other than "banner" or "interstitial", so also "rewarded",
// gives "Rewarded Video".
std::string FormatText(const std::string& format) {
  if (format == "banner") return "Banner";
  if (format == "interstitial") return "Interstitial";
  return "Rewarded Video";
}

}  // namespace

namespace LevelPlay {
Handlers<const LevelPlayConfiguration&> OnInitSuccess;
Handlers<const LevelPlayInitError&> OnInitFailed;
Handlers<const ImpressionData&> OnImpressionDataReady;

// Starts initialization once. Each call is logged, but while one is running or after one has
// succeeded a further call returns without any event. A failure clears both flags, so Init can
// then be tried again. The log says whether a key was given, not the key itself.
void Init(const std::string& appKey, const std::string& userId, const std::vector<LevelPlayAdFormat>& formats) {
  AdSim::SetDelivery(kNetwork, AdSim::Delivery::MainThread);
  Args list = Args::array();
  for (LevelPlayAdFormat f : formats)
    list.push_back(f == LevelPlayAdFormat::BANNER         ? "BANNER"
                   : f == LevelPlayAdFormat::INTERSTITIAL ? "INTERSTITIAL"
                                                          : "REWARDED");
  AdSim::LogCall(kNetwork, "LevelPlay.Init", "",
                 Args{{"appKeySet", !appKey.empty()}, {"userId", userId}, {"formats", list}});
  // Stands after the log call so that repeated calls still show up in the log.
  if (gInitialized || gInitializing) return;
  gInitializing = true;
  if (appKey.empty()) {
    // The failure goes through AdSim::After like other events, instead of being invoked inside
    // Init. gInitializing stays true until then, so a second Init in between is ignored.
    AdSim::After(kNetwork, 0, "OnInitFailed", "", Args{{"message", "Missing app key"}}, [] {
      gInitializing = false;
      OnInitFailed.Invoke(LevelPlayInitError{505, "Missing app key"});
    });
    return;
  }
  AdSim::Initialize(kNetwork, {"OnInitSuccess", [](bool ok, const std::string& message) {
                                 // Both flags are settled before the handlers run, so a handler
                                 // sees the final Initialized() and may call Init again after a
                                 // failure.
                                 gInitializing = false;
                                 gInitialized = ok;
                                 if (ok)
                                   OnInitSuccess.Invoke(LevelPlayConfiguration{});
                                 else
                                   OnInitFailed.Invoke(LevelPlayInitError{508, message});
                               }});
}

// This and the three setters below only write a log entry; no state here changes and no later call
// reads the values.
void ValidateIntegration() { AdSim::LogCall(kNetwork, "LevelPlay.ValidateIntegration", ""); }
void SetNetworkStateTracking(bool on) {
  AdSim::LogCall(kNetwork, "LevelPlay.SetNetworkStateTracking", "", Args{{"on", on}});
}
void SetPauseGame(bool paused) { AdSim::LogCall(kNetwork, "LevelPlay.SetPauseGame", "", Args{{"paused", paused}}); }
void SetConsent(bool given) { AdSim::LogCall(kNetwork, "LevelPlay.SetConsent", "", Args{{"given", given}}); }
bool Initialized() { return gInitialized; }
}  // namespace LevelPlay

void IronSourceAdQuality::Initialize(const std::string& appKey) {
  AdSim::LogCall(kNetwork, "IronSourceAdQuality.Initialize", "", Args{{"appKeySet", !appKey.empty()}});
}

// ---- ads ----

struct LevelPlayAd::State {
  // Set by DestroyAd and by the destructor, and not cleared again. The callbacks test it before
  // they touch the ad.
  bool destroyed = false;
  bool ready = false;
  bool loading = false;
  std::unique_ptr<AdSim::BannerStrip> strip;  // banners only
  // Plain back pointer, null once the ad object is destructed. DestroyAd leaves it set, so a
  // callback needs both this and destroyed to tell whether it may report.
  LevelPlayAd* owner = nullptr;
};

LevelPlayAd::LevelPlayAd(std::string format, std::string unit)
    : format_(std::move(format)), unit_(std::move(unit)), state_(std::make_shared<State>()) {
  state_->owner = this;
  AdSim::LogCall(kNetwork, format_ + ".Create", unit_);
}

// Pending callbacks hold their own reference to State and can outlive the ad; these two writes
// turn them into no-ops.
LevelPlayAd::~LevelPlayAd() {
  state_->destroyed = true;
  state_->owner = nullptr;
}

bool LevelPlayAd::IsAdReady() const { return !state_->destroyed && state_->ready; }

// Ends the ad's use while the object itself lives on: later LoadAd and ShowAd calls return early,
// and IsAdReady is false whatever ready still holds. A second call does nothing.
void LevelPlayAd::DestroyAd() {
  if (state_->destroyed) return;
  AdSim::LogCall(kNetwork, format_ + ".DestroyAd", unit_);
  state_->destroyed = true;
  if (state_->strip) state_->strip->Destroy();
}

void LevelPlayAd::LoadAd() {
  if (state_->destroyed) return;
  AdSim::LogCall(kNetwork, format_ + ".LoadAd", unit_);
  // The callbacks capture this shared state and copies of the strings, not the ad itself, which
  // may be gone by the time they run.
  std::shared_ptr<State> state = state_;
  state->loading = true;
  const std::string format = format_, unit = unit_;
  AdSim::Load(kNetwork, format, unit,
              {"OnAdLoaded", "OnAdLoadFailed",
               [state, format, unit] {
                 if (state->destroyed || !state->owner) return;
                 state->loading = false;
                 state->ready = true;
                 LevelPlayAd* ad = state->owner;
                 if (state->strip) state->strip->Loaded(true);
                 if (ad->OnAdLoaded) ad->OnAdLoaded(LevelPlayAdInfo{unit, FormatText(format)});
                 // Interstitial and rewarded ads have no strip and stop here, as does a banner
                 // that is loaded but hidden. The OnAdLoaded handler may have destroyed the ad, so
                 // from here on only state is used, not ad.
                 if (!state->strip || !state->strip->visible()) return;
                 // A banner on screen is an impression: displayed, then paid.
                 const AdSim::UnitScript s = AdSim::Script(kNetwork, format, unit);
                 AdSim::After(kNetwork, 0, "OnAdDisplayed", unit, Args::object(), [state, unit] {
                   if (!state->destroyed && state->owner && state->owner->OnAdDisplayed)
                     state->owner->OnAdDisplayed(LevelPlayAdInfo{unit, "Banner"});
                 });
                 // Revenue is counted in millionths: payMicros of 2500 is reported as 0.0025. It
                 // is queued after OnAdDisplayed, and its callback checks destroyed again because
                 // that handler may have destroyed the ad.
                 if (s.pays)
                   AdSim::After(kNetwork, 0, "OnImpressionDataReady", unit,
                                Args{{"revenue", static_cast<double>(s.payMicros) / 1e6}, {"adFormat", "Banner"}},
                                [state, unit, s] {
                                  if (state->destroyed) return;
                                  LevelPlay::OnImpressionDataReady.Invoke(ImpressionData{
                                      "Banner", kAdNetwork, static_cast<double>(s.payMicros) / 1e6, unit});
                                });
               },
               [state, unit](int code, const std::string& message) {
                 if (state->destroyed || !state->owner) return;
                 state->loading = false;
                 state->ready = false;
                 if (state->strip) state->strip->Loaded(false);
                 if (state->owner->OnAdLoadFailed) state->owner->OnAdLoadFailed(LevelPlayAdError{code, message});
               }});
}

namespace {

// One full-screen show: displayed, the impression's data, the reward, the close, as the kernel runs them.
template <class Ad>
void Present(Ad* ad, const std::string& format, const std::string& unit, bool& ready, std::function<bool()> alive) {
  const LevelPlayAdInfo info{unit, FormatText(format)};
  // Builds an event callback from a pointer to a handler member. The member is read when the event
  // fires, so a handler assigned after ShowAd still counts. alive() must come first, because ad
  // may dangle once it answers false.
  auto fire = [ad, alive, info](auto member) {
    return [ad, alive, info, member] {
      if (alive() && ad->*member) (ad->*member)(info);
    };
  };
  AdSim::PresentHooks hooks;
  hooks.openedName = "OnAdDisplayed";
  hooks.paidName = "OnImpressionDataReady";
  hooks.clickedName = "OnAdClicked";
  hooks.rewardedName = "OnAdRewarded";
  hooks.closedName = "OnAdClosed";
  hooks.failedName = "OnAdDisplayFailed";
  hooks.opened = fire(&Ad::OnAdDisplayed);
  hooks.clicked = fire(&Ad::OnAdClicked);
  hooks.closed = fire(&Ad::OnAdClosed);
  hooks.paid = [alive, info](long long micros, const std::string&, int) {
    if (alive())
      LevelPlay::OnImpressionDataReady.Invoke(
          ImpressionData{info.AdFormat, kAdNetwork, static_cast<double>(micros) / 1e6, info.AdUnitId});
  };
  hooks.failed = [ad, alive, info](int code, const std::string& message) {
    if (alive() && ad->OnAdDisplayFailed) ad->OnAdDisplayFailed(info, LevelPlayAdError{code, message});
  };
  // Only the rewarded type compiles this branch, so the interstitial class needs no OnAdRewarded
  // member.
  if constexpr (std::is_same_v<Ad, LevelPlayRewardedAd>) {
    hooks.rewarded = [ad, alive, info] {
      if (alive() && ad->OnAdRewarded) ad->OnAdRewarded(info, LevelPlayReward{});
    };
  }
  // Comes after the hooks are filled, since the refusal is reported through them, as
  // OnAdDisplayFailed with code 509.
  if (!ready) {
    AdSim::FailShow(kNetwork, unit, hooks, 509, "No ads to show");
    return;
  }
  // Readiness is given up only when the show is accepted. The next ShowAd then fails with 509
  // until another LoadAd succeeds; a refused show leaves the ad ready.
  if (AdSim::ShowFullScreen(kNetwork, format, unit, hooks, 510)) ready = false;  // used up
}

}  // namespace

LevelPlayInterstitialAd::LevelPlayInterstitialAd(std::string unit) : LevelPlayAd("interstitial", std::move(unit)) {}

void LevelPlayInterstitialAd::ShowAd(const std::string& placement) {
  if (state_->destroyed) return;
  AdSim::LogCall(kNetwork, "interstitial.ShowAd", unit_, Args{{"placement", placement}});
  std::shared_ptr<State> state = state_;
  // The lambda owns a reference to State, so Present can ask whether the ad is alive even after
  // its destruction.
  Present(this, format_, unit_, state_->ready, [state] { return !state->destroyed && state->owner; });
}

LevelPlayRewardedAd::LevelPlayRewardedAd(std::string unit) : LevelPlayAd("rewarded", std::move(unit)) {}

void LevelPlayRewardedAd::ShowAd(const std::string& placement) {
  if (state_->destroyed) return;
  AdSim::LogCall(kNetwork, "rewarded.ShowAd", unit_, Args{{"placement", placement}});
  std::shared_ptr<State> state = state_;
  Present(this, format_, unit_, state_->ready, [state] { return !state->destroyed && state->owner; });
}

LevelPlayBannerAd::LevelPlayBannerAd(std::string unit, LevelPlayAdSize size, LevelPlayBannerPosition position,
                                     std::string placement, bool displayOnLoad, bool respectSafeArea)
    : LevelPlayAd("banner", std::move(unit)), position_(position), displayOnLoad_(displayOnLoad) {
  // Created only here, so a non-null strip is what marks a banner in the shared load code. ShowAd
  // and HideAd rely on it without a null check; DestroyAd keeps the pointer and only calls Destroy
  // on it.
  state_->strip = std::make_unique<AdSim::BannerStrip>(kNetwork, unit_, position == LevelPlayBannerPosition::TopCenter,
                                                       kStripHeight, displayOnLoad);
  AdSim::LogCall(kNetwork, "banner.Configure", unit_,
                 Args{{"width", size.width},
                      {"height", size.height},
                      {"adaptive", size.adaptive},
                      {"position", position == LevelPlayBannerPosition::TopCenter ? "TopCenter" : "BottomCenter"},
                      {"placement", placement},
                      {"displayOnLoad", displayOnLoad},
                      {"respectSafeArea", respectSafeArea}});
}

// Needs no loaded ad, unlike the full-screen ShowAd: it just makes the strip visible, and a load
// that finishes while it is visible reports the impression.
void LevelPlayBannerAd::ShowAd() {
  if (state_->destroyed) return;
  AdSim::LogCall(kNetwork, "banner.ShowAd", unit_);
  state_->strip->Show();
}

void LevelPlayBannerAd::HideAd() {
  if (state_->destroyed) return;
  AdSim::LogCall(kNetwork, "banner.HideAd", unit_);
  state_->strip->Hide();
}

}  // namespace Vendors::LevelPlay
