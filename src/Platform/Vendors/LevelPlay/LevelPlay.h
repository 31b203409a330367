#pragma once
// The IronSource LevelPlay stand-in, with its ad-quality companion: the calls the IronSource manager makes,
// served by the ad simulation kernel (network "levelplay"; scripts, ads.jsonl and drawing there). LevelPlay
// answers on the frame thread.
//
//   LevelPlay::Init(appKey, userId, formats)   OnInitSuccess / OnInitFailed subscribers hear the outcome
//   LevelPlay::ValidateIntegration(), SetNetworkStateTracking(on), SetPauseGame(paused), SetConsent(given)
//   LevelPlay::OnImpressionDataReady           one impression of any ad (format text, network, revenue in
//                                              currency units, mediation ad unit id)
//   LevelPlayBannerAd(unit, size, position, placement, displayOnLoad, respectSafeArea)
//   LevelPlayInterstitialAd(unit), LevelPlayRewardedAd(unit)
//       LoadAd(), ShowAd(placement), IsAdReady(), DestroyAd(); banners HideAd() / ShowAd(); events as
//       function members (OnAdLoaded, OnAdLoadFailed, OnAdDisplayed, OnAdDisplayFailed, OnAdClicked,
//       OnAdClosed, OnAdInfoChanged, OnAdRewarded; banners also collapsed, expanded, left application)
//   IronSourceAdQuality::Initialize(appKey)
//
// The app key never goes into ads.jsonl, only whether one was given.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vendors::LevelPlay {

inline constexpr const char* kNetwork = "levelplay";
inline constexpr const char* kAdNetwork = "ironSource";  // the network an ad reports it came from

struct LevelPlayAdError {
  int ErrorCode = 0;
  std::string ErrorMessage;
};

struct LevelPlayAdInfo {
  std::string AdUnitId;
  std::string AdFormat;
  std::string AdNetwork = kAdNetwork;
};

struct LevelPlayReward {
  std::string Name = "coins";
  int Amount = 1;
};

struct LevelPlayConfiguration {
  bool isAdQualityEnabled = true;
};

struct LevelPlayInitError {
  int ErrorCode = 0;
  std::string ErrorMessage;
};

struct ImpressionData {
  std::string adFormat;  // "Banner", "Interstitial", "Rewarded Video"
  std::string adNetwork = kAdNetwork;
  double revenue = 0;  // currency units (USD)
  std::string mediationAdUnitId;
};

enum class LevelPlayAdFormat { BANNER, INTERSTITIAL, REWARDED };
enum class LevelPlayBannerPosition { TopCenter, BottomCenter };

struct LevelPlayAdSize {
  int width = 320;
  int height = 50;
  bool adaptive = false;
  static LevelPlayAdSize BANNER() { return {}; }
  static LevelPlayAdSize CreateAdaptiveAdSize(int width) { return {width, 50, true}; }
};

// Subscribers of one SDK event; Add answers an id for Remove.
template <class... A>
class Handlers {
 public:
  int Add(std::function<void(A...)> fn) {
    list_.push_back({next_, std::move(fn)});
    return next_++;
  }
  void Remove(int id) {
    std::erase_if(list_, [id](const auto& e) { return e.first == id; });
  }
  void Invoke(A... args) const {
    auto copy = list_;
    for (auto& [id, fn] : copy) fn(args...);
  }
  void Clear() { list_.clear(); }

 private:
  std::vector<std::pair<int, std::function<void(A...)>>> list_;
  int next_ = 1;
};

namespace LevelPlay {
extern Handlers<const LevelPlayConfiguration&> OnInitSuccess;
extern Handlers<const LevelPlayInitError&> OnInitFailed;
extern Handlers<const ImpressionData&> OnImpressionDataReady;
void Init(const std::string& appKey, const std::string& userId, const std::vector<LevelPlayAdFormat>& formats);
void ValidateIntegration();
void SetNetworkStateTracking(bool on);
void SetPauseGame(bool paused);
void SetConsent(bool given);
bool Initialized();
}  // namespace LevelPlay

namespace IronSourceAdQuality {
void Initialize(const std::string& appKey);
}

class LevelPlayAd {
 public:
  virtual ~LevelPlayAd();
  std::function<void(const LevelPlayAdInfo&)> OnAdLoaded;
  std::function<void(const LevelPlayAdError&)> OnAdLoadFailed;
  std::function<void(const LevelPlayAdInfo&)> OnAdDisplayed;
  std::function<void(const LevelPlayAdInfo&, const LevelPlayAdError&)> OnAdDisplayFailed;
  std::function<void(const LevelPlayAdInfo&)> OnAdClicked;

  void LoadAd();
  bool IsAdReady() const;
  void DestroyAd();
  const std::string& adUnitId() const { return unit_; }

 protected:
  LevelPlayAd(std::string format, std::string unit);
  struct State;
  std::string format_, unit_;
  std::shared_ptr<State> state_;
};

class LevelPlayInterstitialAd : public LevelPlayAd {
 public:
  explicit LevelPlayInterstitialAd(std::string unit);
  std::function<void(const LevelPlayAdInfo&)> OnAdClosed;
  std::function<void(const LevelPlayAdInfo&)> OnAdInfoChanged;
  void ShowAd(const std::string& placement = "");
};

class LevelPlayRewardedAd : public LevelPlayAd {
 public:
  explicit LevelPlayRewardedAd(std::string unit);
  std::function<void(const LevelPlayAdInfo&)> OnAdClosed;
  std::function<void(const LevelPlayAdInfo&)> OnAdInfoChanged;
  std::function<void(const LevelPlayAdInfo&, const LevelPlayReward&)> OnAdRewarded;
  void ShowAd(const std::string& placement = "");
};

class LevelPlayBannerAd : public LevelPlayAd {
 public:
  LevelPlayBannerAd(std::string unit, LevelPlayAdSize size, LevelPlayBannerPosition position,
                    std::string placement = "", bool displayOnLoad = true, bool respectSafeArea = false);
  std::function<void(const LevelPlayAdInfo&)> OnAdCollapsed, OnAdExpanded, OnAdLeftApplication;
  void ShowAd();
  void HideAd();
  LevelPlayBannerPosition position() const { return position_; }

  static constexpr float kStripHeight = 136;  // on the 1920 x 1080 reference canvas

 private:
  LevelPlayBannerPosition position_;
  bool displayOnLoad_;
};

}  // namespace Vendors::LevelPlay
