#pragma once
// The AdMob stand-in: the calls the AdMob manager makes on Google Mobile Ads, served by the ad simulation
// kernel (network "admob"; scripts, ads.jsonl and drawing there).
//
//   MobileAds::Initialize(done)              done(status) when the SDK is up (as scripted)
//   MobileAds::SetRaiseAdEventsOnMainThread(b)   answers come on the frame thread instead of the SDK thread
//   AppStateEventNotifier::Subscribe(fn) / Unsubscribe(id)   Foreground / Background of the app (the window
//                                            losing and regaining focus or being minimised)
//   BannerView(unit, size, position)         LoadAd(request), Show(), Hide(), Destroy(); events loaded,
//                                            load failed, full-screen opened / closed, paid
//   InterstitialAd::Load / RewardedAd::Load / AppOpenAd::Load(unit, request, done(ad, error))
//                                            done gets the ad or the error; the ad has CanShowAd(), Show()
//                                            (the rewarded ad: Show(onReward)), Destroy(), GetResponseInfo()
//                                            and the events opened, closed, failed to show, impression,
//                                            clicked, paid
//
// Events are plain function members set before the ad is shown; each fires on the delivery thread. A
// destroyed ad fires nothing more. Ads stay usable after a show fails, and are used up once shown.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vendors::AdMob {

inline constexpr const char* kNetwork = "admob";

struct AdError {
  int code = 0;
  std::string message;
  std::string GetMessage() const { return message; }
};

struct AdValue {
  int64_t Value = 0;  // micros of the currency
  std::string CurrencyCode;
  int Precision = 0;
};

struct ResponseInfo {
  std::string mediationAdapterClassName;
  std::string GetMediationAdapterClassName() const { return mediationAdapterClassName; }
};

struct Reward {
  std::string Type = "coins";
  double Amount = 1;
};

struct AdRequest {};

struct InitializationStatus {
  bool ok = true;
  std::string description;
};

enum class AppState { Foreground, Background };
enum class AdPosition { Top, Bottom };

struct AdSize {
  int width = 320;
  int height = 50;
  bool adaptive = false;
  static AdSize Banner() { return {}; }
  static AdSize AnchoredAdaptive(int width) { return {width, 50, true}; }
};

namespace MobileAds {
void Initialize(std::function<void(const InitializationStatus&)> done);
void SetRaiseAdEventsOnMainThread(bool on);
}  // namespace MobileAds

namespace AppStateEventNotifier {
int Subscribe(std::function<void(AppState)> listener);
void Unsubscribe(int id);
}  // namespace AppStateEventNotifier

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void(const AdValue&)> OnAdPaid;

  bool CanShowAd() const;
  void Destroy();
  ResponseInfo GetResponseInfo() const { return {"admob"}; }
  const std::string& unitId() const { return unit_; }

 protected:
  FullScreenAd(std::string format, std::string unit) : format_(std::move(format)), unit_(std::move(unit)) {}
  void ShowWith(std::function<void(const Reward&)> onReward);
  static void LoadFor(const std::string& format, const std::string& unit,
                      std::function<void(std::shared_ptr<FullScreenAd>)> filled,
                      std::function<void(const AdError&)> failed, std::function<std::shared_ptr<FullScreenAd>()> make);

  std::string format_, unit_;
  std::atomic<bool> used_{false};
  std::atomic<bool> destroyed_{false};
  std::weak_ptr<FullScreenAd> self_;
};

class InterstitialAd : public FullScreenAd {
 public:
  static void Load(const std::string& unit, const AdRequest& request,
                   std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)> done);
  void Show();
  InterstitialAd(const std::string& unit) : FullScreenAd("interstitial", unit) {}
};

class RewardedAd : public FullScreenAd {
 public:
  static void Load(const std::string& unit, const AdRequest& request,
                   std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)> done);
  void Show(std::function<void(const Reward&)> onReward);
  RewardedAd(const std::string& unit) : FullScreenAd("rewarded", unit) {}
};

class AppOpenAd : public FullScreenAd {
 public:
  static void Load(const std::string& unit, const AdRequest& request,
                   std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)> done);
  void Show();
  AppOpenAd(const std::string& unit) : FullScreenAd("app_open", unit) {}
};

class BannerView {
 public:
  BannerView(std::string unit, AdSize size, AdPosition position);
  ~BannerView();
  std::function<void()> OnBannerAdLoaded;
  std::function<void(const AdError&)> OnBannerAdLoadFailed;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdValue&)> OnAdPaid;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  ResponseInfo GetResponseInfo() const { return {"admob"}; }
  const std::string& unitId() const { return unit_; }
  AdPosition position() const { return position_; }

  // The banner's height on the 1920 x 1080 reference canvas.
  static constexpr float kStripHeight = 145;

 private:
  struct State;
  std::string unit_;
  AdSize size_;
  AdPosition position_;
  std::shared_ptr<State> state_;
};

}  // namespace Vendors::AdMob
