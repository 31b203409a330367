// The game facade: every event's name and parameters (names, order, types), the location rules, the
// impression kinds, the Adjust source names, and the two screen components.
#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "GameData/GameData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Button.h"
#include "Platform/Vendors/Adjust/Adjust.h"

namespace AnalyticsTests {
namespace {

using T = TrackingManagerCustom;
using GameModeName = AnalyticID::GameModeName;
using V = std::vector<std::string>;

class FacadeTest : public AnalyticsTest {
 protected:
  // The base set-up has to run first; RecordOnly then returns the recording adapter whose received
  // list the tests read.
  void SetUp() override {
    AnalyticsTest::SetUp();
    recorder = RecordOnly();
  }
  // The profile is slow to make (it writes every save file), so only the test of "level" has one; without
  // it events report level 0.
  static std::string ProfileLevel() {
    // This flag is static and may still be set from an earlier profile, so it is cleared before a
    // new one is made.
    GameData::allDataLoaded = false;
    GameData* profile = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    profile->SetCurrentLevel(6);
    // Returns the parameter as the recorder writes it, so a test can put it straight into its
    // expected list.
    return "level=6:int";
  }
  // The parameters of the one event the call sent, after "time_event" was checked and dropped.
  V Sent(const std::string& name) {
    // A call that sends nothing, or sends two events, fails here, so each use of Sent also proves
    // that exactly one event went out.
    EXPECT_EQ(recorder->received.size(), 1u);
    if (recorder->received.size() != 1) return {};
    // Copied before the list is cleared, as a reference into it would be left dangling.
    Received r = recorder->received[0];
    recorder->received.clear();
    EXPECT_EQ(r.name, name);
    V out;
    for (const auto& p : r.parameters) {
      // The time differs from run to run, so only its type is checked. The bare name goes into the
      // result in its place, which still lets the test check where it stands among the parameters.
      if (p.starts_with("time_event=")) {
        EXPECT_TRUE(p.ends_with(":int64")) << p;
        out.push_back("time_event");
      } else {
        out.push_back(p);
      }
    }
    return out;
  }
  // Shared because the hub holds the adapter as well; the purchase test registers this same object
  // a second time in another role.
  std::shared_ptr<RecordingAdapter> recorder;
};

TEST_F(FacadeTest, GameEventsCarryTheirParametersInOrder) {
  // The profile has to exist before the first event, otherwise the level would be reported as 0.
  // Only some events carry it: level_start, level_end, skin and the resource events do, while
  // unlock_beat and select_mode don't.
  const std::string level = ProfileLevel();
  T::TrackingLevelStart(GameModeName::beat_normal);
  // No location has been set at this point, yet location_start reads "Home", whereas the skin
  // event below reports its unset location as "none".
  EXPECT_EQ(Sent("level_start"), (V{"play_mode=beat_normal:text", level, "location_start=Home:text", "time_event"}));
  T::TrackingLevelEnd(GameModeName::guess_voice, false, T::LevelEndReason::BackHome);
  EXPECT_EQ(Sent("level_end"), (V{"play_mode=guess_voice:text", level, "success=False:bool", "reason=BackHome:text"}));
  T::TrackingUnlockBeat(7, GameModeName::beat_horror);
  EXPECT_EQ(Sent("unlock_beat"), (V{"play_mode=beat_horror:text", "id=7:int"}));
  T::TrackingPlayMode(GameModeName::guess_voice, 2);
  EXPECT_EQ(Sent("select_mode"), (V{"play_mode=guess_voice:text", "times=2:int"}));
  T::TrackingAnswerFullQuestion(GameModeName::guess_voice, 3);
  EXPECT_EQ(Sent("answer_full_question"), (V{"play_mode=guess_voice:text", "times_play=3:int"}));
  T::TrackingSkin(4, T::SkinType::Skin, T::SkinState::Get, GameModeName::none);
  EXPECT_EQ(Sent("skin"), (V{"play_mode=none:text", level, "skin_id=4:int", "skin_type=Skin:text",
                             "skin_state=Get:text", "location=none:text", "time_event"}));
  T::TrackingFeature(T::FeatureName::Loading, T::FeatureState::None, 5, "x");
  EXPECT_EQ(Sent("feature"), (V{"feature_name=Loading:text", "feature_state=None:text", "feature_value_int=5:int",
                                "feature_value_string=x:text", "time_event"}));
  T::TrackingMoreGamePubScale("none", "click", "com.thrumbo.drumpals");
  EXPECT_EQ(Sent("more_games"), (V{"more_game_ad_tag=none:text", "more_game_state=click:text",
                                   "game_target=com.thrumbo.drumpals:text", "time_event"}));
  T::TrackingResource(T::ResourceState::Earn, ItemResourceType::Coin, 10, 110, T::TypeGetResource::Reward,
                      T::TypeItem::Reward, T::Booster::None);
  // The resource state picks the event's name, not a parameter: Earn gives resource_source and
  // Spend gives resource_sink.
  EXPECT_EQ(Sent("resource_source"),
            (V{"play_mode=none:text", level, "name=Coin:text", "amount=10:int", "balance=110:int", "item=Reward:text",
               "item_type=Reward:text", "booster=None:text", "location=none:text", "time_event"}));
  T::TrackingResource(T::ResourceState::Spend, ItemResourceType::Diamond, 1, 0, T::TypeGetResource::None,
                      T::TypeItem::None, T::Booster::None);
  // Index 2 is the resource's name, after play_mode and level.
  EXPECT_EQ(Sent("resource_sink").at(2), "name=Diamond:text");
}

TEST_F(FacadeTest, AdEventsAndImpressionKinds) {
  // There is no profile in this test, so events carry level 0.
  const std::string level = "level=0:int";
  // Sets the screen that later shows up as "location" in both events, and again as "placement" in
  // the revenue event.
  T::SetLocation(T::ScreenName::MenuBeatNormal);
  // The 12.5 passed here doesn't appear among the parameters of the "ads" event.
  T::TrackingAd(T::AdFormatTracking::rewarded, T::AdState::ShowSuccess, T::AdMediation::ironSource, 12.5, "ironsource",
                GameModeName::none, T::ButtonName::BtnUnlockBeatAdNormal);
  EXPECT_EQ(Sent("ads"), (V{"play_mode=none:text", level, "ad_format=rewarded:text", "ad_network=ironsource:text",
                            "ad_state=ShowSuccess:text", "ad_button=BtnUnlockBeatAdNormal:text",
                            "location=MenuBeatNormal:text", "mediation=ironSource:text", "time_event"}));
  // One network name fills both ad_source and ad_network, while ad_platform comes from the
  // mediation. This event carries no time_event.
  T::TrackingAdRevenueCostcenter(T::AdMediation::admob, T::AdFormatTracking::banner, 0.002, "admob", "USD",
                                 GameModeName::none);
  EXPECT_EQ(Sent("ad_revenue_sdk"),
            (V{"play_mode=none:text", level, "ad_format=banner:text", "value=0.002:double", "currency=USD:text",
               "location=MenuBeatNormal:text", "ad_platform=admob:text", "ad_source=admob:text",
               "ad_network=admob:text", "placement=MenuBeatNormal:text"}));

  // Each impression event must carry these same six parameters in this order, whichever name it
  // goes out under.
  const V impression{"ad_platform=admob:text",      "ad_source=meta:text", "ad_network=meta:text",
                     "ad_format=interstitial:text", "currency=USD:text",   "value=0.01:double"};
  struct Case {
    T::AdImpressionCostCenterType kind;
    V names;
  };
  // Each known kind sends the plain ad_impression, and two of them follow it with a second event
  // under their own name. A value outside the enum, here 7, sends nothing.
  const Case cases[] = {
      {T::AdImpressionCostCenterType::OnlyImpression, {"ad_impression"}},
      {T::AdImpressionCostCenterType::Admob, {"ad_impression", "ad_impression_admob"}},
      {T::AdImpressionCostCenterType::Mediation, {"ad_impression", "ad_impression_mediation"}},
      {static_cast<T::AdImpressionCostCenterType>(7), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::EnumName(c.kind));
    // Sent can't be used here because it insists on a single event, so the recorder is emptied by
    // hand for each case.
    recorder->received.clear();
    T::TrackingAdImpresstionCostCenter(c.kind, T::AdMediation::admob, T::AdFormatTracking::interstitial, "meta", "USD",
                                       0.01);
    EXPECT_EQ(recorder->Names(), c.names);
    for (const auto& r : recorder->received) EXPECT_EQ(r.parameters, impression);
  }
}

// Two mediations can share one source name: pubscale is reported as admob_sdk, just like admob
// itself. No mediation gives "unknown", not an empty text.
TEST_F(FacadeTest, AdjustSourceNamesAndTheRevenueRecord) {
  const std::pair<T::AdMediation, const char*> names[] = {
      {T::AdMediation::none, "unknown"},
      {T::AdMediation::admob, "admob_sdk"},
      {T::AdMediation::ironSource, "ironsource_sdk"},
      {T::AdMediation::max, "applovin_max_sdk"},
      {T::AdMediation::pubscale, "admob_sdk"},
  };
  for (const auto& [mediation, name] : names) EXPECT_EQ(T::GetSourceNameAdjust(mediation), name);

  // Starting Adjust writes the first line of the call log, which is why the revenue record is
  // expected at index 1 of two.
  Vendors::Adjust::Adjust::Start(
      Vendors::Adjust::AdjustConfig("demo-app-token", Vendors::Adjust::AdjustEnvironment::Production));
  T::TrackingAdRevenueMMP(T::AdMediation::ironSource, T::AdFormatTracking::rewarded, 0.03, "unity", "USD", "demo-unit");
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  const auto& p = lines[1]["params"];
  EXPECT_EQ(p["source"], "ironsource_sdk");
  EXPECT_EQ(p["revenue"], 0.03);
  EXPECT_EQ(p["ad_revenue_network"], "unity");
  EXPECT_EQ(p["ad_revenue_unit"], "demo-unit");
  // The placement sent to Adjust is the ad format, not the current screen as in the revenue event
  // of the facade.
  EXPECT_EQ(p["ad_revenue_placement"], "rewarded");
}

// The steps form a chain: each starts from the location the one before it left, so moving or
// removing a step changes what the later ones expect.
TEST_F(FacadeTest, ScreenEventsAndTheLocationRules) {
  T::TrackingGameScreenAutoOpen(T::ScreenName::MenuHome, T::ScreenName::None, 0, "None", 0.0f);
  EXPECT_EQ(Sent("game_screen"),
            (V{"play_mode=none:text", "location=none:text", "prelocation=none:text", "button=None:text",
               "state=Show:text", "screen_open=MenuHome:text", "screen_close=None:text", "button_value_int=0:int",
               "button_value_string=None:text", "button_value_float=0:float", "time_event"}))
      << "the first screen of a run: no location yet";

  T::RunningGameMode = [] { return GameModeName::beat_normal; };
  // The event is built before the location moves. It still reports MenuHome as the location and as
  // the closed screen, and only afterwards does PopupRate become the location and MenuHome the
  // previous one.
  T::TrackingGameScreenAutoOpen(T::ScreenName::PopupRate, T::ScreenName::None, 1, "x", 0.5f);
  V rate = Sent("game_screen");
  EXPECT_EQ(rate[0], "play_mode=beat_normal:text") << "the running mode manager's mode";
  EXPECT_EQ(rate[1], "location=MenuHome:text");
  EXPECT_EQ(rate[6], "screen_close=MenuHome:text") << "closed: where we were";
  EXPECT_EQ(rate[9], "button_value_float=0.5:float");
  EXPECT_EQ(T::GetLocation(), T::ScreenName::PopupRate);
  EXPECT_EQ(T::GetPreLocation(), T::ScreenName::MenuHome);

  // A click that opens no screen only reports itself. Both screens stay None and the location
  // isn't touched.
  T::TrackingGameScreenButtonClick(T::ButtonName::BtnMusicSetting, T::ScreenName::None, T::ScreenName::None, 0, "None",
                                   0);
  V music = Sent("game_screen");
  EXPECT_EQ(music[3], "button=BtnMusicSetting:text");
  EXPECT_EQ(music[4], "state=Click:text");
  EXPECT_EQ(music[5], "screen_open=None:text");
  EXPECT_EQ(music[6], "screen_close=None:text") << "nothing opened: the closed screen is not filled in";
  EXPECT_EQ(T::GetLocation(), T::ScreenName::PopupRate) << "the location stays";

  // This click does open a screen, so the None passed as the closed screen is replaced by the
  // current location, PopupRate, before the location moves to MenuHome.
  T::TrackingGameScreenButtonClick(T::ButtonName::BtnClose, T::ScreenName::MenuHome, T::ScreenName::None, 0, "None", 0);
  EXPECT_EQ(Sent("game_screen")[6], "screen_close=PopupRate:text");
  EXPECT_EQ(T::GetLocation(), T::ScreenName::MenuHome);

  Engine::LogCapture log;
  T::SetLocation(T::ScreenName::PopupSetting);
  EXPECT_TRUE(log.Contains("Tracking: game_screen :PopupSetting"));
  // The hub takes the location as plain text and doesn't check it against the screen names; the
  // facade turns it back into a screen when asked. The move still counts, so PopupSetting becomes
  // the previous location.
  Hub::SetLocation("NotAScreen");
  EXPECT_EQ(T::GetLocation(), T::ScreenName::None) << "a text that names no screen reads as None";
  EXPECT_EQ(T::GetPreLocation(), T::ScreenName::PopupSetting);
}

TEST_F(FacadeTest, PurchasesAndUserPropertiesGoThroughTheHub) {
  // Purchases go to the adapters registered for this role, so the recorder has to be added here as
  // well. Despite its two roles it receives three calls in all, one for each call below.
  Hub::AddMmpAdapter(recorder);
  T::TrackIAPMMP("ignored", 1.99, "EUR", "remove_ads", "tx", "receipt");
  T::SetUserProperties(T::UserProperties::res_ticket, 12);
  T::SetUserProperties(T::UserProperties::current_level, std::string("4"));
  ASSERT_EQ(recorder->received.size(), 3u);
  EXPECT_EQ(recorder->received[0].call, "iap");
  // Of the purchase's arguments, the recorder's parameters show just the price and the currency.
  EXPECT_EQ(recorder->received[0].parameters, (V{"1.99", "EUR"}));
  EXPECT_EQ(recorder->received[1].name, "res_ticket");
  EXPECT_EQ(recorder->received[1].parameters, (V{"12"}));
  // Setting current_level also updates the hub's own level, with the text "4" turned into the
  // number 4.
  EXPECT_EQ(Hub::Level, 4);
}

TEST_F(FacadeTest, TrackingGameScreenComponentReportsShowsAndClicks) {
  T::SetLocation(T::ScreenName::MenuHome);
  recorder->received.clear();

  // A popup: shown, it reports itself with the screen it covers, and becomes the location.
  Engine::GameObject* popup = Engine::GameObject::Create("PopupRate");
  // The object stays inactive while the component is added and filled in, so that its first
  // showing already has the right screen. Added to an active object, it would be shown with its
  // default fields.
  popup->SetActive(false);
  auto* screen = popup->AddComponent<TrackingGameScreen>();
  screen->screenOpen = T::ScreenName::PopupRate;
  popup->SetActive(true);
  V shown = Sent("game_screen");
  EXPECT_EQ(shown[5], "screen_open=PopupRate:text");
  EXPECT_EQ(shown[6], "screen_close=MenuHome:text");
  EXPECT_EQ(T::GetLocation(), T::ScreenName::PopupRate);

  // A button that is not set to report its showing sends nothing when shown, and reports its click.
  Engine::GameObject* buttonObject = Engine::GameObject::Create("Five stars");
  buttonObject->SetActive(false);
  auto* button = buttonObject->AddComponent<Engine::UI::Button>();
  auto* tracked = buttonObject->AddComponent<TrackingGameScreen>();
  tracked->buttonName = T::ButtonName::BtnFiveStar;
  // A button's component also names the screen that the click opens, so the click moves the
  // location to MenuHome.
  tracked->screenOpen = T::ScreenName::MenuHome;
  buttonObject->SetActive(true);
  EXPECT_TRUE(recorder->received.empty());
  Frames(1);  // Start subscribes to the click
  button->onClick.Invoke();
  // The click reports PopupRate as the closed screen, because that was the location when the
  // button was shown.
  V click = Sent("game_screen");
  EXPECT_EQ(click[3], "button=BtnFiveStar:text");
  EXPECT_EQ(click[4], "state=Click:text");
  EXPECT_EQ(click[6], "screen_close=PopupRate:text") << "captured once";
  EXPECT_EQ(T::GetLocation(), T::ScreenName::MenuHome);

  // Shown again: the captured screen stays, though the location moved.
  popup->SetActive(false);
  popup->SetActive(true);
  EXPECT_EQ(Sent("game_screen")[6], "screen_close=MenuHome:text");
}

// This component goes through the framework manager, so the result is read from the Firebase call
// log and not from the recorder.
TEST_F(FacadeTest, ScreenAnalyticsReportsThroughTheFrameworkManager) {
  Engine::GameObject::Create("TrackingManager")->AddComponent<Korvel::Analytics::TrackingManager>();
  Frames(1);
  Vendors::Firebase::Testing::WaitForCompletions();
  // Firebase has to be up before the object is shown, so that both events reach the log read
  // below.
  ASSERT_TRUE(FramesUntilFirebaseUp());
  Engine::GameObject* object = Engine::GameObject::Create("Settings");
  object->SetActive(false);
  auto* analytics = object->AddComponent<ScreenAnalytics>();
  analytics->trackingType = ScreenAnalytics::TrackingType::Screen;
  analytics->screenID = AnalyticID::ScreenID::setting;
  // Showing and hiding the object each send a game_screen event, told apart by the button value,
  // "open" and then "close". Hiding it doesn't reset the manager's current screen.
  object->SetActive(true);
  object->SetActive(false);
  EXPECT_EQ(Korvel::Analytics::TrackingManager::Instance()->currentScreen, "setting");
  std::vector<std::string> buttons;
  for (const auto& line : Lines()) {
    // Not every log line has a name, so a default is used; the parameters are read only once the
    // name has matched.
    if (line.value("name", "") == "game_screen") buttons.push_back(line["params"]["button"]);
  }
  EXPECT_EQ(buttons, (V{"open", "close"}));
}

}  // namespace
}  // namespace AnalyticsTests
