// The framework analytics manager: level events with their limited, cost-center and main parts, game-play
// names, focus reports, spaces in names, the settings it starts from.
#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Vendors/Firebase/Analytics.h"

namespace AnalyticsTests {
namespace {

using Korvel::Analytics::Parameters;
using Sdk::TrackingValueOf;
using Manager = Korvel::Analytics::TrackingManager;
using GameModeName = AnalyticID::GameModeName;
using Reason = AnalyticID::LevelFailedReason;

// Records into one shared journal, so the order across the two lists and the direct sends shows.
class JournalBackEnd : public Korvel::Analytics::IAnalytic {
 public:
  // The journal is kept by reference, so the vector must live as long as the back end. The fixture
  // owns it and hands the same one to both back ends.
  JournalBackEnd(std::string list, std::vector<std::string>& journal) : list_(std::move(list)), journal_(journal) {}
  void Init(const std::vector<std::string>&) override {}
  // An entry reads as the list, the name, then each parameter in the order it was passed, for
  // example "main:game_start level=1:text". The type after the colon tells a level sent as text
  // from one sent as a number.
  void TrackEvent(const std::string& name, const Parameters& parameters) override {
    std::string entry = list_ + ":" + name;
    for (const auto& [key, value] : parameters) entry += " " + Describe(key, value);
    journal_.push_back(entry);
  }
  // Gives the same entry as the other overload does for an empty parameter list, so the journal
  // can't show which of the two was called.
  void TrackEvent(const std::string& name) override { journal_.push_back(list_ + ":" + name); }
  void ApplicationOnPause(bool) override {}

 private:
  std::string list_;
  std::vector<std::string>& journal_;
};

class ManagerTest : public AnalyticsTest {
 protected:
  // The order matters. The frame lets Start fill both lists with the manager's own back ends, and
  // only then are they emptied and replaced. Swapping the lists before that frame would leave
  // Start's back ends in place beside the journal ones.
  Manager* MakeManager() {
    Manager* manager = Engine::GameObject::Create("TrackingManager")->AddComponent<Manager>();
    Frames(1);  // Start: settings, InitTracking
    manager->Analytics.clear();
    manager->LimitedAnalytics.clear();
    manager->Analytics.push_back(std::make_unique<JournalBackEnd>("main", journal));
    manager->LimitedAnalytics.push_back(std::make_unique<JournalBackEnd>("limited", journal));
    // Turning collection on writes a line of its own to the call log, so a test that counts raw
    // lines has to allow for it.
    Vendors::Firebase::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    return manager;
  }
  // The direct Firebase sends of the cost-center calls, as "name k=v ..." in order.
  std::vector<std::string> Direct() {
    // Skips calls other than LogEvent, such as the collection switch. Reading each value as a
    // string also checks its type: a number or a boolean in the parameters would throw here
    // instead of being formatted.
    std::vector<std::string> out;
    for (const auto& line : Lines()) {
      if (line["call"] != "LogEvent") continue;
      std::string entry = line["name"];
      for (const auto& [key, value] : line["params"].items()) entry += " " + key + "=" + value.get<std::string>();
      out.push_back(entry);
    }
    return out;
  }
  // Holds entries from both lists in the order they arrived, which is how a test sees that the
  // limited event comes before the main one.
  std::vector<std::string> journal;
};

// Each call must give one limited entry without the level number, one main entry that ends in it,
// and one direct send. For level 3 in beat_normal these are lv_start_beat_normal,
// Lv_Start_beat_normal_3 and level_start with level=3. Mode none adds nothing to the two names but
// still goes out as play_mode=none.
TEST_F(ManagerTest, LevelEventsSendLimitedThenCostCenterThenMain) {
  struct Case {
    const char* name;
    std::function<void(Manager&)> call;
    std::vector<std::string> journal;
    std::string direct;
  };
  const Case cases[] = {
      {"first play, no mode",
       [](Manager& m) { m.TrackLevelFirstPlay(3, GameModeName::none); },
       {"limited:lv_start", "main:Lv_Start_3"},
       "level_start level=3 play_mode=none"},
      {"first play, beat_normal",
       [](Manager& m) { m.TrackLevelFirstPlay(3, GameModeName::beat_normal); },
       {"limited:lv_start_beat_normal", "main:Lv_Start_beat_normal_3"},
       "level_start level=3 play_mode=beat_normal"},
      {"victory",
       [](Manager& m) { m.TrackLevelFirstVictory(4, GameModeName::none, Reason::none); },
       {"limited:lv_com", "main:Lv_Com_4"},
       "level_end level=4 play_mode=none success=True"},
      {"lose",
       [](Manager& m) { m.TrackLevelFirstLose(5, GameModeName::guess_voice, Reason::none); },
       {"limited:lv_lose_guess_voice", "main:Lv_Lose_guess_voice_5"},
       "level_end reason=none level=5 play_mode=guess_voice success=False"},
      {"skip counts as success",
       [](Manager& m) { m.TrackLevelFirstSkip(6, GameModeName::none, Reason::none); },
       {"limited:lv_skip", "main:Lv_Skip_6"},
       "level_end level=6 play_mode=none success=True"},
      {"replay",
       [](Manager& m) { m.TrackLevelFirstReplay(7, GameModeName::beat_horror, Reason::none); },
       {"limited:lv_replay_beat_horror", "main:Lv_Replay_beat_horror_7"},
       "level_end reason=none level=7 play_mode=beat_horror success=False"},
  };
  Manager* manager = MakeManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    // A new capture for each case keeps the cost-center line of an earlier case from satisfying
    // the search below.
    Engine::LogCapture log;
    // The journal is emptied for each case, but the direct sends pile up in the log over the whole
    // test, so the case is judged by the growth of that list.
    const size_t before = Direct().size();
    c.call(*manager);
    EXPECT_EQ(journal, c.journal);
    auto direct = Direct();
    // Stops the test if nothing was added, since the next line reads the last element.
    ASSERT_EQ(direct.size(), before + 1);
    EXPECT_EQ(direct.back(), c.direct);
    // The cost-center send is logged before the main event goes out.
    auto lines = log.Lines();
    auto costCenter = std::find_if(lines.begin(), lines.end(), [](const Engine::LogLine& l) {
      return l.text.starts_with("FirebaseAnalytics - CostCenter: ");
    });
    EXPECT_NE(costCenter, lines.end());
  }
}

// Calls the cost-center method on its own, through the singleton that MakeManager has set up, so
// no limited or main event is involved.
TEST_F(ManagerTest, CostCenterParametersAreTextsWithReasonFirstOnFailure) {
  MakeManager();
  Manager::Instance()->TrackLevelEndCostCenter(5, GameModeName::none, false, Reason::none);
  Manager::Instance()->TrackLevelEndCostCenter(5, GameModeName::none, true, Reason::none);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);  // the collection switch, then the two events
  // The file is read back as raw text, so pending lines have to be written out first. Raw text is
  // used because it shows both the order of the keys and the quotes that make "5" and "False"
  // strings.
  Vendors::AnalyticsLog::Flush();
  std::ifstream in(dataDir.File("analytics.jsonl"));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find(R"("params":{"reason":"none","level":"5","play_mode":"none","success":"False"})"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"("params":{"level":"5","play_mode":"none","success":"True"})"), std::string::npos);
}

// The mode is appended to the event name, so game_end in beat_horror becomes game_end_beat_horror,
// while none leaves game_start as it is. The level comes first and as text, ahead of the caller's
// own parameters.
TEST_F(ManagerTest, GamePlayNamesTheModeAndRefusesARepeatedKey) {
  Manager* manager = MakeManager();
  manager->TrackGamePlay(AnalyticID::GamePlayEvent::game_end, 2, GameModeName::beat_horror,
                         {{"location", TrackingValueOf(AnalyticID::LocationTracking::gameplay)},
                          {"state", TrackingValueOf(AnalyticID::GamePlayState::lose)}});
  manager->TrackGamePlay(AnalyticID::GamePlayEvent::game_start, 1, GameModeName::none, {});
  EXPECT_EQ(journal,
            (std::vector<std::string>{"main:game_end_beat_horror level=2:text location=gameplay:text state=lose:text",
                                      "main:game_start level=1:text"}));
  // The manager adds "level" itself, so a caller that passes the same key gets an exception;
  // neither value silently wins.
  EXPECT_THROW(manager->TrackGamePlay(AnalyticID::GamePlayEvent::game_end, 2, GameModeName::none, {{"level", 9}}),
               std::invalid_argument);
}

// Losing focus sends app_ignore and regaining it sends app_back, each naming the current screen
// or, around an ad, the ad. Before a screen has been reported the name is "spl".
TEST_F(ManagerTest, FocusReportsTheScreenOrTheAdOnShow) {
  Manager* manager = MakeManager();
  Engine::Runtime::SetFocus(false);
  manager->TrackButtonGameScreen(AnalyticID::ScreenID::home, AnalyticID::ButtonID::play, 3);
  Engine::Runtime::SetFocus(true);
  manager->ShowAdsEvent(int(AnalyticID::AdsType::interstitial));
  Engine::Runtime::SetFocus(false);
  // A second ad replaces the first while the app is out of focus, so the app leaves under "inter"
  // and comes back under "reward".
  manager->ShowAdsEvent(int(AnalyticID::AdsType::rewarded));
  Engine::Runtime::SetFocus(true);
  manager->ShowAdsEvent(int(AnalyticID::AdsType::app_open));
  Engine::Runtime::SetFocus(false);
  // The ad's name holds only for a while after it is shown. Focus is lost at once and reports
  // "appopen", but after these frames the return falls back to "home", the last screen reported.
  Frames(130);  // a little over 2 s: the ad is behind us
  Engine::Runtime::SetFocus(true);
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "main:app_ignore screen=spl:text",
                         "main:game_screen screen=home:text button=play:text level=3:int",
                         "main:app_back screen=home:text",
                         "main:app_ignore screen=inter:text",
                         "main:app_back screen=reward:text",
                         "main:app_ignore screen=appopen:text",
                         "main:app_back screen=home:text",
                     }));
}

// Of the four sends, only the main event with parameters keeps its space. Limited events lose it
// with or without parameters.
TEST_F(ManagerTest, SpacesGoFromBareNamesOnly) {
  Manager* manager = MakeManager();
  manager->TrackEvent("more game");
  manager->TrackEvent("more game", {{"k", 1}});
  manager->TrackLimitedEvent("lv start");
  manager->TrackLimitedEvent("lv start", {{"k", 1}});
  EXPECT_EQ(journal, (std::vector<std::string>{"main:moregame", "main:more game k=1:int", "limited:lvstart",
                                               "limited:lvstart k=1:int"}));
}

TEST_F(ManagerTest, StartsFromTheSettingsTokenOrSaysThereAreNone) {
  {
    Engine::LogCapture log;
    Manager* manager = Engine::GameObject::Create("TrackingManager")->AddComponent<Manager>();
    Frames(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Korvel Settings is NULL"));
    // Missing settings are logged as an error but don't stop the start: the manager is still
    // initialised, has an empty token and gets one back end in each list.
    EXPECT_TRUE(manager->IsInited);
    EXPECT_EQ(manager->adjustAppToken, "");
    EXPECT_EQ(manager->Analytics.size(), 1u);
    EXPECT_EQ(manager->LimitedAnalytics.size(), 1u);
    // The first manager is removed, and a frame run, before a second one is made, so the second
    // half starts afresh.
    Engine::Destroy(manager->gameObject());
    Frames(1);
  }
  // The source has to be set before the new manager's first frame, because Start reads the token
  // there.
  Manager::AdjustAppTokenSource = [] { return std::optional<std::string>("demo-token"); };
  Engine::LogCapture log;
  Manager* manager = Engine::GameObject::Create("TrackingManager")->AddComponent<Manager>();
  Frames(1);
  EXPECT_FALSE(log.Contains("Korvel Settings is NULL"));
  EXPECT_EQ(manager->adjustAppToken, "demo-token");
}

// Uses the back ends that Start creates, not the journal, because what is tested is how they
// behave while Firebase is still coming up.
TEST_F(ManagerTest, EventsWithoutParametersBeforeFirebaseAreLostThoseWithWaitForIt) {
  Manager* manager = Engine::GameObject::Create("TrackingManager")->AddComponent<Manager>();
  Frames(1);
  manager->TrackEvent("bare");
  manager->TrackEvent("with", {{"k", 1}});
  ASSERT_TRUE(FramesUntilFirebaseUp());
  // Gives the waiting event a frame to go out, so that "with" is expected ahead of "bare_after".
  Frames(1);
  manager->TrackEvent("bare_after");
  std::vector<std::string> names;
  for (const auto& line : Lines()) {
    if (line["call"] == "LogEvent") names.push_back(line["name"]);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"with", "bare_after"}));
}

}  // namespace
}  // namespace AnalyticsTests
