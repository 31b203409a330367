#pragma once
// The eighteen remote configuration records, one per Remote Config key (the key is the record's name).
//
//   Korvel::FirebaseService: ApiInfor, FirebaseConfig, StoreConfig, GameRemote, SpinConfig,
//     DailyRewardConfig, SkinConfig, IAPConfig, IAPId, BannerConfig, AudioAdsConfig, ShowAdConfig,
//     MoreGameInPubScale, RateConfig, NativeAdFullConfig, NativeBannerConfig
//   global: ItemBeatCharacter, ItemBeatCharacterConfig, ItemBeatHorrorCharacterConfig
//   FIREBASE_REMOTE_KEYS(X)   X(Record, liveField) for every key, in registration and reading order
//   IsNewerVersionListed(storeConfig, runningVersion)   the new-version rule of StoreConfig.ListVersion
//
// Each record travels as one JSON object with a member per field, named as the field. A member missing
// from the JSON keeps the value of a freshly made record (0, false, empty), never a default record's.
// Times are in seconds.
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Json.h"

// The beat modes' unlock lists: Id is the character index (0-19); a RewardAdCount above 0 unlocks by
// a rewarded ad, 0 or less unlocks for free once the data is read.
struct ItemBeatCharacter {
  int Id = 0;
  int RewardAdCount = 0;
};
THRUMBO_ORDERED_RECORD(ItemBeatCharacter, Id, RewardAdCount)

struct ItemBeatCharacterConfig {
  std::vector<ItemBeatCharacter> listItemBeatCharacter;
};
THRUMBO_ORDERED_RECORD(ItemBeatCharacterConfig, listItemBeatCharacter)

struct ItemBeatHorrorCharacterConfig {
  std::vector<ItemBeatCharacter> listItemBeatCharacter;
};
THRUMBO_ORDERED_RECORD(ItemBeatHorrorCharacterConfig, listItemBeatCharacter)

namespace Korvel::FirebaseService {

// Ad pacing and start-up ads.
struct ApiInfor {
  bool IsEnableDebug = false;  // the game's log output switch
  bool UseGDPR = false;
  float InterstitialInterval = 0;       // s, mediation manager
  float AdmobInterstitialInterval = 0;  // s
  float AppOpenInterval = 0;            // s
  float CollapsibleBannerInterval = 0;  // s
  float TimeLoading = 0;                // s, loading cover before an interstitial
  bool AppOpenAfterAds = false;
  int LevelStartShowInter = 0;
  int LevelStartShowBanner = 0;
  int LevelStartShowCollapsibleBanner = 0;
  int LevelStartShowNative = 0;
  int LevelStartShowPubScaleNative = 0;
  int LevelStartShowAppOpen = 0;
  int BannerSizeId = 0;
  int ShowInterSplash = 0;  // 0 none, 1 AdMob first, other mediation first
  bool ShowAppOpenSplash = false;
  float MaxTimeWaitLoadAdsSceneStart = 0;      // s
  float MaxTimeWaitLoadAppOpenSceneStart = 0;  // s
};
THRUMBO_ORDERED_RECORD(ApiInfor, IsEnableDebug, UseGDPR, InterstitialInterval, AdmobInterstitialInterval,
                       AppOpenInterval, CollapsibleBannerInterval, TimeLoading, AppOpenAfterAds, LevelStartShowInter,
                       LevelStartShowBanner, LevelStartShowCollapsibleBanner, LevelStartShowNative,
                       LevelStartShowPubScaleNative, LevelStartShowAppOpen, BannerSizeId, ShowInterSplash,
                       ShowAppOpenSplash, MaxTimeWaitLoadAdsSceneStart, MaxTimeWaitLoadAppOpenSceneStart)

struct FirebaseConfig {
  bool LogFirebaseMessagingToken = false;
};
THRUMBO_ORDERED_RECORD(FirebaseConfig, LogFirebaseMessagingToken)

struct StoreConfig {
  std::string GooglePlayLinkGame;  // this game's store page
  std::string AppStoreLinkGame;
  bool ForceUpdate = false;
  std::vector<std::string> ListVersion;  // current app versions; empty: no update check
};
THRUMBO_ORDERED_RECORD(StoreConfig, GooglePlayLinkGame, AppStoreLinkGame, ForceUpdate, ListVersion)

struct GameRemote {
  bool NoInternetBlock = false;
  bool useAdsIngame = false;
  bool ShowMoregameVictory = false;
  bool useAppopenFloor = false;
  int BonusDiamondRewardAds = 0;
};
THRUMBO_ORDERED_RECORD(GameRemote, NoInternetBlock, useAdsIngame, ShowMoregameVictory, useAppopenFloor,
                       BonusDiamondRewardAds)

struct SpinConfig {
  int TimeResetSpin = 0;
  std::vector<float> ListPercentageSpin;
  std::vector<int> ListTypeSpinReward;
  std::vector<int> ListTypeSpin;
  std::vector<int> ListValueSpin;
};
THRUMBO_ORDERED_RECORD(SpinConfig, TimeResetSpin, ListPercentageSpin, ListTypeSpinReward, ListTypeSpin, ListValueSpin)

struct DailyRewardConfig {
  int dailyCoinDay1 = 0;
  int dailyCoinDay2 = 0;
  int dailyCoinDay3 = 0;
  int dailyCoinDay4 = 0;
  int dailyCoinDay5 = 0;
  int dailyCoinDay6 = 0;
  int dailyCoinDay7 = 0;
};
THRUMBO_ORDERED_RECORD(DailyRewardConfig, dailyCoinDay1, dailyCoinDay2, dailyCoinDay3, dailyCoinDay4, dailyCoinDay5,
                       dailyCoinDay6, dailyCoinDay7)

struct SkinConfig {
  std::vector<int> ListTotalSkin;
  std::vector<int> Cost;
  std::vector<int> TypeSkinResource;
};
THRUMBO_ORDERED_RECORD(SkinConfig, ListTotalSkin, Cost, TypeSkinResource)

struct IAPConfig {
  int CoinPackAmount = 0;
  int DiamondPackAmount = 0;
  int CoinAdsAmount = 0;
  int DiamondAdsAmount = 0;
};
THRUMBO_ORDERED_RECORD(IAPConfig, CoinPackAmount, DiamondPackAmount, CoinAdsAmount, DiamondAdsAmount)

struct IAPId {
  std::string RemoveAds;
  std::string CoinPack;
  std::string DiamondPack;
};
THRUMBO_ORDERED_RECORD(IAPId, RemoveAds, CoinPack, DiamondPack)

struct BannerConfig {
  std::vector<std::string> CollapsibleBannerID;
  bool IsAdaptiveCollapsibleBanner = false;
  bool ShowOnlyAdmobBanner = false;
  bool IsAdaptiveAdmobBanner = false;
  bool IsAdaptiveMediationBanner = false;
};
THRUMBO_ORDERED_RECORD(BannerConfig, CollapsibleBannerID, IsAdaptiveCollapsibleBanner, ShowOnlyAdmobBanner,
                       IsAdaptiveAdmobBanner, IsAdaptiveMediationBanner)

struct AudioAdsConfig {
  bool UseOdeeoAudioAd = false;
  int TimeIntervalOdeeoAds = 0;
  bool UseAudioMobSkippable = false;
  bool UseAudioMobRewarded = false;
  int TimeIntervalShowAudioAdSkippable = 0;
  int TypeShowInterAndReward = 0;
};
THRUMBO_ORDERED_RECORD(AudioAdsConfig, UseOdeeoAudioAd, TimeIntervalOdeeoAds, UseAudioMobSkippable, UseAudioMobRewarded,
                       TimeIntervalShowAudioAdSkippable, TypeShowInterAndReward)

// Interstitial triggers of this game.
struct ShowAdConfig {
  bool InterHomeSelectMode = false;
  bool InterResetBeat = false;
  bool InterPlayAgain = false;
  int CountInterPlayAgain = 0;
  bool InterNextQuestion = false;
  int CountInterNextQuestion = 0;
  bool InterGuessVoiceBackHome = false;
  bool InterGuessEmojiBackHome = false;
  bool InterGameBeatBackHome = false;
  float TimeAutoShowInterGameBeat = 0;  // s, period of the beat modes' automatic interstitial
};
THRUMBO_ORDERED_RECORD(ShowAdConfig, InterHomeSelectMode, InterResetBeat, InterPlayAgain, CountInterPlayAgain,
                       InterNextQuestion, CountInterNextQuestion, InterGuessVoiceBackHome, InterGuessEmojiBackHome,
                       InterGameBeatBackHome, TimeAutoShowInterGameBeat)

// Cross-promotion cards; the four lists are read together by index.
struct MoreGameInPubScale {
  std::vector<std::string> ListImageLink;
  std::vector<std::string> ListSizeImage;
  std::vector<std::string> ListGameLink;
  std::vector<std::string> ListIdGame;
};
THRUMBO_ORDERED_RECORD(MoreGameInPubScale, ListImageLink, ListSizeImage, ListGameLink, ListIdGame)

struct RateConfig {
  bool CanShow = false;
  int CountShowBeatMode = 0;
  int CountShowGuessEmojiMode = 0;
  int CountShowGuessVoiceMode = 0;  // the rating threshold of every mode
};
THRUMBO_ORDERED_RECORD(RateConfig, CanShow, CountShowBeatMode, CountShowGuessEmojiMode, CountShowGuessVoiceMode)

struct NativeAdFullConfig {
  bool CanShow = false;
  int CountShowBeforeInter = 0;
  std::vector<int> ListDayCanShow;
  std::vector<std::string> ListIdNativeFull;
};
THRUMBO_ORDERED_RECORD(NativeAdFullConfig, CanShow, CountShowBeforeInter, ListDayCanShow, ListIdNativeFull)

struct NativeBannerConfig {
  bool CanShow = false;
  std::vector<std::string> ListIdNativeBanner;
  float AutoCollapseTime = 0;     // s
  float RefreshTimeInterval = 0;  // s
};
THRUMBO_ORDERED_RECORD(NativeBannerConfig, CanShow, ListIdNativeBanner, AutoCollapseTime, RefreshTimeInterval)

// A newer version exists when the list is not empty and does not hold the running version.
bool IsNewerVersionListed(const StoreConfig& config, std::string_view runningVersion);

}  // namespace Korvel::FirebaseService

// Record class and live field of every key, in the order defaults are registered and keys are read.
#define FIREBASE_REMOTE_KEYS(X)                                   \
  X(ApiInfor, apiInfor)                                           \
  X(FirebaseConfig, firebaseConfig)                               \
  X(StoreConfig, storeConfig)                                     \
  X(GameRemote, gameRemote)                                       \
  X(SpinConfig, spinConfig)                                       \
  X(DailyRewardConfig, dailyRewardConfig)                         \
  X(SkinConfig, skinConfig)                                       \
  X(IAPConfig, iAPConfig)                                         \
  X(IAPId, iAPid)                                                 \
  X(BannerConfig, bannerConfig)                                   \
  X(AudioAdsConfig, audioadsConfig)                               \
  X(ItemBeatCharacterConfig, itemBeatCharacterConfig)             \
  X(ItemBeatHorrorCharacterConfig, itemBeatHorrorCharacterConfig) \
  X(ShowAdConfig, showAdConfig)                                   \
  X(MoreGameInPubScale, moreGameInPubScale)                       \
  X(RateConfig, rateConfig)                                       \
  X(NativeAdFullConfig, nativeAdFullConfig)                       \
  X(NativeBannerConfig, nativeBannerConfig)
