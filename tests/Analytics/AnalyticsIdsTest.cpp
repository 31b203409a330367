/*
 * Pins the analytics enumerations, whose entry names are what services receive. One test checks
 * the size, numbering and unique names of each list, and a second ties chosen numbers to exact
 * names, which together expose an entry that was added, moved or respelled. The remaining tests
 * read screen names back from text and ask for the Adjust event tokens under several platforms.
 * They need no engine fixture; the only shared state they change is the platform override, which
 * the last test removes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Analytics/AnalyticID.h"
#include "Analytics/SdkTrackingIds.h"
#include "Analytics/TrackingManagerCustomIds.h"
#include "Platform/Engine/Application.h"

namespace {

using KorvelSDK::Runtime::Analytics::TrackingEvent;
using KorvelSDK::Runtime::Analytics::TrackingParam;
using KorvelSDK::Runtime::Analytics::Types::UserPropertyKey;
using Ids = TrackingManagerCustomIds;

// Values are the positions in the list, and no two share a name (a name is what reaches a service).
template <class E>
void ExpectDenseAndUnique(std::size_t expectedCount, const char* label) {
  // The checks run for many enumerations from the same lines, so the label is what tells which one
  // failed.
  SCOPED_TRACE(label);
  EXPECT_EQ(Engine::EnumCount<E>(), expectedCount);
  std::set<std::string_view> names;
  int position = 0;
  // Entries have to be listed in the order of their values, starting at 0. With the values 0, 1, 3
  // the third entry is compared with position 2 and fails, naming the entry.
  for (const auto& entry : Engine::EnumEntries<E>()) {
    EXPECT_EQ(Engine::EnumToUnderlying(entry.value), position) << entry.name;
    // The insert reports false when the name is already in the set, which exposes two entries that
    // a service could not tell apart.
    EXPECT_TRUE(names.insert(entry.name).second) << "duplicate " << entry.name;
    ++position;
  }
}

// Adding or removing an enumerator means changing its number here. The highest valid value is one
// less than the count: TrackingEvent has 14 entries and ends at 13. A count alone does not notice
// two entries trading places, since the values stay consecutive; the name checks in the next test
// cover part of that.
TEST(AnalyticsIds, EveryEnumerationHasItsCountAndConsecutiveValues) {
  ExpectDenseAndUnique<TrackingEvent>(14, "TrackingEvent");
  ExpectDenseAndUnique<TrackingParam>(46, "TrackingParam");
  ExpectDenseAndUnique<UserPropertyKey>(10, "UserPropertyKey");

  // These lists and the ones taken from Ids below overlap in subject but not in content: ButtonID
  // has 51 entries and ButtonName 32, for example. A number therefore means something only
  // together with its type.
  ExpectDenseAndUnique<AnalyticID::ScreenID>(14, "ScreenID");
  ExpectDenseAndUnique<AnalyticID::MonetizationState>(17, "MonetizationState");
  ExpectDenseAndUnique<AnalyticID::AdsType>(8, "AdsType");
  ExpectDenseAndUnique<AnalyticID::GamePlayEvent>(4, "GamePlayEvent");
  ExpectDenseAndUnique<AnalyticID::GamePlayParam>(6, "GamePlayParam");
  ExpectDenseAndUnique<AnalyticID::GamePlayState>(10, "GamePlayState");
  ExpectDenseAndUnique<AnalyticID::GameEconomyState>(3, "GameEconomyState");
  ExpectDenseAndUnique<AnalyticID::GameItemState>(5, "GameItemState");
  ExpectDenseAndUnique<AnalyticID::UseBehaviourState>(3, "UseBehaviourState");
  ExpectDenseAndUnique<AnalyticID::LevelFailedReason>(1, "LevelFailedReason");
  ExpectDenseAndUnique<AnalyticID::GameModeName>(5, "GameModeName");
  ExpectDenseAndUnique<AnalyticID::ButtonID>(51, "ButtonID");
  ExpectDenseAndUnique<AnalyticID::LocationTracking>(69, "LocationTracking");

  // A list with a single entry still gets its line, so a second entry cannot be added without the
  // count being changed here.
  ExpectDenseAndUnique<Ids::LocationStartType>(1, "LocationStartType");
  ExpectDenseAndUnique<Ids::LevelEndReason>(5, "LevelEndReason");
  ExpectDenseAndUnique<Ids::TutorialType>(1, "TutorialType");
  ExpectDenseAndUnique<Ids::TutorialState>(2, "TutorialState");
  ExpectDenseAndUnique<Ids::IAPState>(2, "IAPState");
  ExpectDenseAndUnique<Ids::AdFormatTracking>(10, "AdFormatTracking");
  ExpectDenseAndUnique<Ids::AdState>(12, "AdState");
  ExpectDenseAndUnique<Ids::AdMediation>(5, "AdMediation");
  ExpectDenseAndUnique<Ids::AdImpressionCostCenterType>(3, "AdImpressionCostCenterType");
  ExpectDenseAndUnique<Ids::ResourceState>(3, "ResourceState");
  ExpectDenseAndUnique<Ids::TypeGetResource>(9, "TypeGetResource");
  ExpectDenseAndUnique<Ids::TypeItem>(4, "TypeItem");
  ExpectDenseAndUnique<Ids::Booster>(1, "Booster");
  ExpectDenseAndUnique<Ids::ButtonState>(3, "ButtonState");
  ExpectDenseAndUnique<Ids::SkinType>(4, "SkinType");
  ExpectDenseAndUnique<Ids::SkinState>(3, "SkinState");
  ExpectDenseAndUnique<Ids::FeatureName>(2, "FeatureName");
  ExpectDenseAndUnique<Ids::FeatureState>(1, "FeatureState");
  ExpectDenseAndUnique<Ids::UserProperties>(6, "UserProperties");
  ExpectDenseAndUnique<Ids::ScreenName>(14, "ScreenName");
  ExpectDenseAndUnique<Ids::ButtonName>(32, "ButtonName");
}

// A number reaches a service only as its name, spelled exactly (case and underscores kept).
TEST(AnalyticsIds, ValuesTravelAsTheirExactNames) {
  struct Case {
    // Kept as a std::string, so the comparison with the expected literal is by content and not by
    // address.
    std::string sent;
    const char* expected;
  };
  // The values are cast from plain numbers instead of using the enumerators, so each row ties a
  // position to a spelling; through the enumerator, a moved entry would go unnoticed. Several rows
  // take the last entry of a list, such as ButtonName 31 of 32 or LocationTracking 68 of 69,
  // because an entry inserted anywhere before it shifts it. The run from 50 to 55 pins neighbours
  // with similar names, where a swap is easy to miss.
  const Case cases[] = {
      {Engine::EnumName(static_cast<AnalyticID::GameModeName>(0)), "none"},
      {Engine::EnumName(static_cast<AnalyticID::GameModeName>(1)), "beat_normal"},
      {Engine::EnumName(static_cast<AnalyticID::GameModeName>(4)), "guess_voice"},
      {Engine::EnumName(static_cast<Ids::ButtonName>(31)), "BtnFiveStar"},
      {Engine::EnumName(static_cast<Ids::ButtonName>(29)), "BtnRetryNoInternet"},
      {Engine::EnumName(static_cast<TrackingEvent>(13)), "game_screen"},
      {Engine::EnumName(static_cast<TrackingParam>(25)), "play_mode"},
      {Engine::EnumName(static_cast<TrackingParam>(45)), "week_day"},
      {Engine::EnumName(static_cast<UserPropertyKey>(9)), "active_day"},
      {Engine::EnumName(static_cast<AnalyticID::ButtonID>(3)), "close"},
      {Engine::EnumName(static_cast<AnalyticID::ButtonID>(4)), "open"},
      {Engine::EnumName(static_cast<AnalyticID::ButtonID>(50)), "retry"},
      {Engine::EnumName(static_cast<AnalyticID::MonetizationState>(16)), "interval_failed"},
      {Engine::EnumName(static_cast<AnalyticID::LocationTracking>(46)), "setting_back_home"},
      {Engine::EnumName(static_cast<AnalyticID::LocationTracking>(47)), "splash"},
      {Engine::EnumName(static_cast<AnalyticID::LocationTracking>(50)), "skip_question_guess_emoji"},
      {Engine::EnumName(static_cast<AnalyticID::LocationTracking>(51)), "skip_question_guess_voice"},
      {Engine::EnumName(static_cast<AnalyticID::LocationTracking>(52)), "hint_guess_voice"},
      {Engine::EnumName(static_cast<AnalyticID::LocationTracking>(53)), "fifty_fifty_guess_voice"},
      {Engine::EnumName(static_cast<AnalyticID::LocationTracking>(54)), "hint_guess_emoji"},
      {Engine::EnumName(static_cast<AnalyticID::LocationTracking>(55)), "fifty_fifty_guess_emoji"},
      {Engine::EnumName(static_cast<AnalyticID::LocationTracking>(68)), "inter_auto_game_beat"},
      {Engine::EnumName(static_cast<Ids::ScreenName>(7)), "PopupLoseEmoji"},
      {Engine::EnumName(static_cast<Ids::ScreenName>(9)), "PopupLoseGuessEmoji"},
      {Engine::EnumName(static_cast<Ids::AdMediation>(2)), "ironSource"},
      {Engine::EnumName(static_cast<Ids::AdFormatTracking>(9)), "rewarded_inter"},
      {Engine::EnumName(static_cast<Ids::AdState>(11)), "Collapsed"},
      {Engine::EnumName(static_cast<Ids::UserProperties>(5)), "skin_step"},
  };
  // A failure does not stop the loop, so one run reports every row that no longer matches, and the
  // expected name in the message identifies it.
  for (const Case& c : cases) EXPECT_EQ(c.sent, c.expected);
}

// The current location is stored as a screen name and parsed back; anything else reads as None.
TEST(AnalyticsIds, ScreenNamesParseBackFromStoredLocationText) {
  struct Case {
    const char* stored;
    // An empty optional stands for text that matches no entry, which keeps it apart from any real
    // screen name.
    std::optional<Ids::ScreenName> parsed;
  };
  // Only the exact name is accepted. "popuprate" differs from the first row just in case and is
  // refused, and "13" is refused although it is the number of PopupRate.
  const Case cases[] = {
      {"PopupRate", Ids::ScreenName::PopupRate},
      {"MenuBeatHorror", Ids::ScreenName::MenuBeatHorror},
      {"popuprate", std::nullopt},
      {"", std::nullopt},
      {"13", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Engine::EnumFromName<Ids::ScreenName>(c.stored), c.parsed) << c.stored;
  // Shows that the "13" row above really holds the number of an existing entry, the last of the 14
  // screen names, and is not refused for being out of range.
  EXPECT_EQ(Engine::EnumToUnderlying(Ids::ScreenName::PopupRate), 13);
}

TEST(AnalyticsIds, AdjustTokensAreEmptyOnEveryPlatform) {
  // The tokens are functions and are called again under each platform, so an answer that depended
  // on the platform would show up here.
  for (auto platform : {Engine::RuntimePlatform::Android, Engine::RuntimePlatform::LinuxPlayer,
                        Engine::RuntimePlatform::IPhonePlayer}) {
    // The override stays until it is replaced, so each round begins by setting its own.
    Engine::Application::SetPlatformForTests(platform);
    EXPECT_EQ(AnalyticID::AdjustEventToken::level_start(), "");
    EXPECT_EQ(AnalyticID::AdjustEventToken::level_lose(), "");
    EXPECT_EQ(AnalyticID::AdjustEventToken::level_complete(), "");
    EXPECT_EQ(AnalyticID::AdjustEventToken::iap(), "");
  }
  // Takes the override away, so later tests in the same process do not run as the last platform of
  // the list. The checks above are expectations and not assertions, so a failed one still lets the
  // test reach this line.
  Engine::Application::SetPlatformForTests(std::nullopt);
}

}  // namespace
