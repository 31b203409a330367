/*
 * Serves a small fixed set of made-up ads through the ad simulation kernel and draws them into a
 * layout the game supplies. One SDK state is shared by all holders: it gates loading and says
 * which ad comes next. A fetch goes through the kernel to Loaded, which stores the ad, fills the
 * layout, raises OnAdLoaded and then shows the ad unless the holder is disabled. Showing it
 * records one impression per ad, with the paid and click events the unit's script asks for.
 * Callbacks queued with the kernel check a shared life flag first, because the holder may be gone
 * by then.
 */
#include "Platform/Vendors/PubScale/PubScale.h"

#include <array>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"
#include "Platform/Vendors/AdSim/AdSim.h"

namespace Vendors::PubScale {
namespace {

using Vendors::AdSim::Args;

struct Creative {
  const char* advertiser;
  const char* headline;
  const char* body;
  const char* callToAction;
  const char* art;      // Images/PubScale/<art>Icon and <art>Image
  bool hasIcon;         // Lantern Lane runs without a logo: layouts show its big picture instead
  const char* adapter;  // the mediation adapter the response names; empty: none
};

constexpr std::array<Creative, 3> kCreatives{{
    {"Puddle Post", "Letters that float home", "Send a paper boat to a friend. First ten stamps free.", "Install",
     "PuddlePost", true, "PuddleMediationAdapter"},
    {"Lantern Lane Tours", "Night walks, lanterns included", "Old-town stories after dark, every Friday.", "Book now",
     "LanternLane", false, ""},
    {"Nimbus Knit", "Scarves as soft as clouds", "Knitted to order in twelve weather colours.", "Shop", "NimbusKnit",
     true, "NimbusAdsAdapter"},
}};

struct SdkState {
  bool initialized = false;
  bool starting = false;
  int served = 0;  // ads served so far: the next one is the next creative
};

// Allocated once and never freed, so the state stays valid for code that runs during static
// initialization or shutdown.
SdkState& Sdk() {
  static SdkState* s = new SdkState();
  return *s;
}

// Initializing this constant registers the hook. A reset puts back a fresh SdkState, so the SDK
// must be started again and serving restarts at the first creative.
const int kReset =
    Engine::Runtime::AddResetHook("PubScale stand-in", Engine::Runtime::kResetVendors, [] { Sdk() = SdkState{}; });

// Returns null when no .png resolves, so callers must accept an ad without that picture.
std::shared_ptr<const Engine::UI::Sprite> Picture(const std::string& name) {
  const std::string path = std::string("Images/PubScale/") + name;
  if (Engine::Resources::Resolve(path, {".png"}).empty()) return nullptr;
  return Engine::UI::Sprite::Load(path);
}

std::shared_ptr<NativeAd> NextAd() {
  // The counter spans all holders: with served at 4, 4 % 3 picks index 1, Lantern Lane, and served
  // becomes 5.
  const Creative& c = kCreatives[static_cast<size_t>(Sdk().served++) % kCreatives.size()];
  auto ad = std::make_shared<NativeAd>();
  ad->advertiser = c.advertiser;
  ad->headline = c.headline;
  ad->body = c.body;
  ad->callToAction = c.callToAction;
  if (c.hasIcon) ad->icon = Picture(std::string(c.art) + "Icon");
  ad->image = Picture(std::string(c.art) + "Image");
  ad->responseInfo.mediationAdapterClassName = c.adapter;
  return ad;
}

// The SDK raises every event on the frame thread, also those of a holder used before the SDK started.
void OnFrameThread() { AdSim::SetDelivery(kNetwork, AdSim::Delivery::MainThread); }

}  // namespace

// ---- SDK ----

void PubScaleSdk::Initialize(std::function<void(bool)> done) {
  AdSim::LogCall(kNetwork, "PubScale.Initialize", "");
  if (Sdk().initialized || Sdk().starting) {
    if (done) done(Sdk().initialized);
    return;
  }
  // Set before the kernel is called, so a second Initialize during startup doesn't start the SDK
  // twice.
  Sdk().starting = true;
  OnFrameThread();
  AdSim::Initialize(kNetwork, {"OnInitialized", [done](bool ok, const std::string&) {
                                 // Both flags are settled before done runs, so done can already
                                 // call FetchAd. After a failed start both are false, and a later
                                 // Initialize tries again.
                                 Sdk().starting = false;
                                 Sdk().initialized = ok;
                                 if (done) done(ok);
                               }});
}

bool PubScaleSdk::IsInitialized() { return Sdk().initialized; }

void PubScaleManager::Awake() { PubScaleSdk::Initialize(); }

// ---- holder ----

// The layout's references are set after the holder is added: the button is bound on the first frame.
void NativeAdHolder::Start() {
  if (callToAction && !clickListener_) clickListener_ = callToAction->onClick.AddListener([this] { Click(); });
}

void NativeAdHolder::OnDestroy() {
  // Pending callbacks hold their own reference to this flag, so they can read it after the holder
  // is freed and leave their raw this pointer alone.
  life_->alive = false;
  // The listener captures this, so it must not stay on a button that outlives the holder.
  if (callToAction && clickListener_) callToAction->onClick.RemoveListener(clickListener_);
}

void NativeAdHolder::FetchAd() {
  OnFrameThread();
  AdSim::LogCall(kNetwork, "native.Load", adUnitId, Args{{"tag", tag}});
  std::shared_ptr<Life> life = life_;
  // Queued ahead of the SDK check, so a fetch that is refused still raises OnAdRequest.
  AdSim::After(kNetwork, 0, "OnAdRequest", adUnitId, Args::object(), [this, life] {
    if (life->alive) OnAdRequest.Invoke();
  });
  if (!PubScaleSdk::IsInitialized()) {
    AdSim::After(kNetwork, 0, "OnAdFailed", adUnitId, Args{{"code", 0}, {"message", "SDK not initialized"}},
                 [this, life] {
                   if (life->alive) OnAdFailed.Invoke(AdError{0, "SDK not initialized"});
                 });
    return;
  }
  AdSim::Load(kNetwork, kFormat, adUnitId,
              {"OnAdLoaded", "OnAdFailed",
               [this, life] {
                 // The creative is taken only here, so a failed load, or one whose holder is gone,
                 // doesn't use up a turn.
                 if (life->alive) Loaded(NextAd());
               },
               [this, life](int code, const std::string& message) {
                 if (life->alive) OnAdFailed.Invoke(AdError{code, message});
               }});
}

// Disabling keeps the loaded ad, so enabling again can show it without another fetch.
void NativeAdHolder::DisableAd(bool disable) {
  AdSim::LogCall(kNetwork, "native.DisableAd", adUnitId, Args{{"disable", disable}});
  disabled_ = disable;
  if (disable) {
    if (adDisplay) adDisplay->SetActive(false);
    return;
  }
  ShowIfAllowed();
}

void NativeAdHolder::Loaded(std::shared_ptr<NativeAd> ad) {
  ad_ = std::move(ad);
  // Each new ad earns its own impression, even when it replaces one already seen.
  seen_ = false;
  Render();
  // Listeners run with the layout already filled but before the ad is shown, so one that calls
  // DisableAd(true) here keeps it hidden.
  OnAdLoaded.Invoke(*ad_);
  ShowIfAllowed();
}

void NativeAdHolder::Render() {
  const NativeAd& a = *ad_;
  if (headline) headline->text = a.headline;
  if (body) body->text = a.body;
  if (advertiser) advertiser->text = a.advertiser;
  if (callToActionText) callToActionText->text = a.callToAction;
  if (icon) {
    icon->sprite = a.icon;
    // An ad without an icon hides the whole icon object; the next ad that has one turns it back
    // on.
    icon->gameObject()->SetActive(a.icon != nullptr);
  }
  if (bigImage) bigImage->sprite = a.image;
  if (adBadge) adBadge->SetActive(true);
}

void NativeAdHolder::ShowIfAllowed() {
  if (disabled_ || !ad_) return;
  if (adDisplay) adDisplay->SetActive(true);
  if (placeholder) placeholder->SetActive(false);
  // Under an inactive parent the display is switched on but nothing counts as seen; seen_ stays
  // false, so a later DisableAd(false) can still record the impression.
  if (gameObject()->activeInHierarchy()) RecordImpression();
}

void NativeAdHolder::RecordImpression() {
  if (seen_) return;
  // Marked before the event is delivered, so hiding and showing the same ad again can't queue a
  // second impression.
  seen_ = true;
  OnFrameThread();
  std::shared_ptr<Life> life = life_;
  AdSim::After(kNetwork, 0, "OnAdImpression", adUnitId, Args::object(), [this, life] {
    if (life->alive) OnAdImpression.Invoke();
  });
  const AdSim::UnitScript s = AdSim::Script(kNetwork, kFormat, adUnitId);
  if (s.pays) {
    // Copied into the callback, since the script is a local that is gone when the event arrives.
    const AdValue value{s.payMicros, s.currency, s.precision};
    AdSim::After(kNetwork, 0, "OnAdPaid", adUnitId,
                 Args{{"micros", s.payMicros}, {"currency", s.currency}, {"precision", s.precision}},
                 [this, life, value] {
                   if (life->alive) OnAdPaid.Invoke(value);
                 });
  }
  if (s.click) {
    AdSim::After(kNetwork, 0, "OnAdClicked", adUnitId, Args::object(), [this, life] {
      if (life->alive) OnAdClicked.Invoke();
    });
  }
}

void NativeAdHolder::Click() {
  if (!ad_ || disabled_) return;
  OnFrameThread();
  AdSim::LogCall(kNetwork, "native.CallToAction", adUnitId, Args{{"advertiser", ad_->advertiser}});
  std::shared_ptr<Life> life = life_;
  AdSim::After(kNetwork, 0, "OnAdClicked", adUnitId, Args::object(), [this, life] {
    if (life->alive) OnAdClicked.Invoke();
  });
}

}  // namespace Vendors::PubScale
