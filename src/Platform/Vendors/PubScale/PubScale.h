#pragma once
// The PubScale native-ads stand-in: an ad holder that loads one native ad and draws it into a layout the game
// prepared (icon, headline, body, big image, call-to-action, "Ad" badge), served by the ad simulation kernel
// (network "pubscale", format "native"; scripts, ads.jsonl there). The SDK raises its events on the frame
// thread.
//
//   PubScaleSdk::Initialize(done)    starts the SDK (as scripted); IsInitialized()
//   PubScaleManager                  the SDK's manager object: starts the SDK when it wakes
//   NativeAdHolder                   one ad holder (a component); the game sets its layout references
//     FetchAd()                      one load; before the SDK is up it fails ("SDK not initialized")
//     DisableAd(disable)             true: the ad display is hidden and nothing counts as seen; false: the
//                                    display shows once an ad is there, and its first showing records the
//                                    impression (and the paid event, as scripted)
//     events                         OnAdRequest, OnAdLoaded(ad), OnAdFailed(error), OnAdImpression,
//                                    OnAdClicked (the call-to-action, which opens nothing), OnAdPaid(value)
//     ad()                           the ad on show (null before the first load); valid until the next load
//
// The ads are invented advertisers, served in turn; their pictures come from the content build
// (Images/PubScale/). A holder destroyed while a load is out hears nothing more.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/UI/Event.h"

namespace Engine::UI {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Engine::UI

namespace Vendors::PubScale {

inline constexpr const char* kNetwork = "pubscale";
inline constexpr const char* kFormat = "native";

struct AdValue {
  int64_t Value = 0;  // micros of the currency
  std::string CurrencyCode;
  int Precision = 0;
};

struct AdError {
  int code = 0;
  std::string message;
  std::string GetMessage() const { return message; }
};

struct ResponseInfo {
  std::string mediationAdapterClassName;  // empty when the response names none
  std::string GetMediationAdapterClassName() const { return mediationAdapterClassName; }
};

// One served ad: what the holder draws. Pictures may be null (an ad without an icon, or art not built); the
// holder's icon object shows only with an icon.
struct NativeAd {
  std::string advertiser, headline, body, callToAction;
  std::shared_ptr<const Engine::UI::Sprite> icon;
  std::shared_ptr<const Engine::UI::Sprite> image;
  ResponseInfo responseInfo;
  ResponseInfo GetResponseInfo() const { return responseInfo; }
};

namespace PubScaleSdk {
void Initialize(std::function<void(bool ok)> done = nullptr);
bool IsInitialized();
}  // namespace PubScaleSdk

class PubScaleManager : public Engine::Component {
 protected:
  void Awake() override;
};

class NativeAdHolder : public Engine::Component {
 public:
  std::string adUnitId = "pubscale-native";
  std::string tag = "NativeAd";  // names the holder in the game's logs and reports
  float refreshDelay = 0;        // seconds, as set in the layout (the game reads it for its logs)

  // The prepared layout; any may be missing.
  Engine::Ref<Engine::GameObject> adDisplay;    // the drawn ad
  Engine::Ref<Engine::GameObject> placeholder;  // what the slot shows before its first ad
  Engine::Ref<Engine::UI::Image> icon, bigImage;
  Engine::Ref<Engine::UI::Text> headline, body, advertiser, callToActionText;
  Engine::Ref<Engine::UI::Button> callToAction;
  Engine::Ref<Engine::GameObject> adBadge;

  Engine::UI::Event<> OnAdRequest;
  Engine::UI::Event<const NativeAd&> OnAdLoaded;
  Engine::UI::Event<const AdError&> OnAdFailed;
  Engine::UI::Event<> OnAdImpression;
  Engine::UI::Event<> OnAdClicked;
  Engine::UI::Event<const AdValue&> OnAdPaid;

  void FetchAd();
  void DisableAd(bool disable);
  bool adDisabled() const { return disabled_; }
  const NativeAd* ad() const { return ad_ ? ad_.get() : nullptr; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  struct Life {
    bool alive = true;
  };
  void Loaded(std::shared_ptr<NativeAd> ad);
  void Render();
  void ShowIfAllowed();
  void RecordImpression();
  void Click();

  std::shared_ptr<Life> life_ = std::make_shared<Life>();
  std::shared_ptr<NativeAd> ad_;
  bool disabled_ = false;
  bool seen_ = false;  // the ad on show has had its impression
  int clickListener_ = 0;
};

}  // namespace Vendors::PubScale
