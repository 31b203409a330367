/*
 * Runs the ad manager behind the API facade against a scripted network and checks retries, the
 * answers callers get, and the pause between interstitials. A test sets the per-format script
 * before StartUp, because interstitial and rewarded loads begin by themselves once the network is
 * up. It then asks through the facade, steps frames of 0.125 s so that the ad can open and close,
 * and reads what the callbacks collected. An answer checked before any Step was given inside the
 * request itself.
 */
#include <functional>
#include <string>

#include "AdsFixture.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"

namespace AdsTests {
namespace {

using Vendors::AdNetwork::FormatScript;

class ManagerTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    // Must come after the base SetUp, which clears the platform override; in the other order the
    // requests would go to the simulated panels.
    UseManagers();
  }
};

// A network that never fills is asked five times in a row, no sixth; the next trigger starts a new series.
TEST_F(ManagerTest, FailingLoadsAreRetriedFiveTimesInARowAndNoMore) {
  struct Case {
    AdFormat format;
    std::function<void(API&, ScriptedAdsManager&)> trigger;
    std::function<int(const ScriptedAdsManager&)> counter;
  };
  const std::vector<Case> cases = {
      {AdFormat::Interstitial, [](API&, ScriptedAdsManager& m) { m.LoadInterstitial(); },
       [](const ScriptedAdsManager& m) { return m.retryAttemptInter; }},
      {AdFormat::Rewarded, [](API&, ScriptedAdsManager& m) { m.LoadRewardAd(); },
       [](const ScriptedAdsManager& m) { return m.retryAttemptReward; }},
      {AdFormat::Banner, [](API& a, ScriptedAdsManager&) { a.ShowBanner(); },
       [](const ScriptedAdsManager& m) { return m.retryAttemptBanner; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::EnumName(c.format));
    // GoogleTest runs SetUp once per test, so each case rebuilds the world by hand. The first
    // TearDown pairs with the framework's SetUp, and the last SetUp with the framework's TearDown.
    TearDown();
    SetUp();
    MakeServices();
    manager->network.script(c.format).fill = false;
    ASSERT_TRUE(StartUp());
    if (c.format == AdFormat::Banner) c.trigger(*api, *manager);  // banners load only when asked for
    Step(20);
    EXPECT_EQ(manager->network.LoadRequests(c.format), 5);
    // Zero means the count was cleared after the fifth failure, not left at five, so the trigger
    // below gets a full series: 5 + 5 = 10 requests.
    EXPECT_EQ(c.counter(*manager), 0) << "the series ended with the count reset";
    Step(20);
    EXPECT_EQ(manager->network.LoadRequests(c.format), 5) << "no sixth attempt on its own";

    c.trigger(*api, *manager);
    Step(20);
    EXPECT_EQ(manager->network.LoadRequests(c.format), 10) << "a new trigger, a new series of five";
  }
}

TEST_F(ManagerTest, ASuccessfulLoadResetsTheCount) {
  MakeServices();
  manager->network.script(AdFormat::Interstitial).failNext = 3;
  ASSERT_TRUE(StartUp());
  Step(10);
  EXPECT_EQ(manager->network.LoadRequests(AdFormat::Interstitial), 4);
  EXPECT_EQ(manager->retryAttemptInter, 0);
  EXPECT_FALSE(manager->interAdsLoading);
  EXPECT_TRUE(manager->IsInterAdReady(false));
}

// Every path through the manager ends in exactly one answer, with the value the rules give.
TEST_F(ManagerTest, EveryRequestEndsInExactlyOneAnswer) {
  enum class Ask { Inter, Reward };
  struct Case {
    const char* name;
    Ask ask;
    std::function<void(FormatScript&)> script;
    bool expected;
  };
  // An interstitial answers true even when it fails to show, so true does not prove that it was
  // seen; it answers false when nothing was filled. A rewarded ad needs both a display and an
  // earned reward for true, so a failed display or an early close gives false.
  const std::vector<Case> cases = {
      {"interstitial seen", Ask::Inter, [](FormatScript& s) { s.closeAfter = 1; }, true},
      {"interstitial not filled", Ask::Inter, [](FormatScript& s) { s.fill = false; }, false},
      {"interstitial failing to show", Ask::Inter, [](FormatScript& s) { s.showFails = true; }, true},
      {"rewarded watched", Ask::Reward, [](FormatScript& s) { s.closeAfter = 1; }, true},
      {"rewarded closed early", Ask::Reward,
       [](FormatScript& s) {
         s.closeAfter = 1;
         s.reward = false;
       },
       false},
      {"rewarded not filled", Ask::Reward, [](FormatScript& s) { s.fill = false; }, false},
      {"rewarded failing to show", Ask::Reward, [](FormatScript& s) { s.showFails = true; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    MakeServices();
    c.script(manager->network.script(c.ask == Ask::Inter ? AdFormat::Interstitial : AdFormat::Rewarded));
    ASSERT_TRUE(StartUp());
    Step(10);
    Answers answer;
    if (c.ask == Ask::Inter)
      api->ShowFull(answer.Callback(), Location::none);
    else
      api->ShowReward(answer.Callback(), Button::BtnSelectBeatAd);
    Step(40);
    // Comparing the whole list checks value and number at once: no answer would leave it empty,
    // and a second one would give two entries. The 40 frames (5 s) before it leave time for a late
    // duplicate.
    EXPECT_EQ(answer.values, std::vector<bool>{c.expected});
    EXPECT_FALSE(manager->HaveInterOrRewardShowing());
  }
}

// The life-cycle steps and the paid impression of a watched rewarded ad reach the analytics facade.
TEST_F(ManagerTest, LifeCycleStepsAndPaidImpressionsAreReported) {
  MakeServices();
  manager->network.script(AdFormat::Rewarded).closeAfter = 1;
  manager->network.script(AdFormat::Rewarded).revenue = 0.02;
  ASSERT_TRUE(StartUp());
  Step(10);
  Engine::LogCapture log;
  Answers answer;
  api->ShowReward(answer.Callback(), Button::BtnSelectBeatAd);
  Step(40);
  ASSERT_EQ(answer.values, std::vector<bool>{true});
  EXPECT_GE(log.Count("KORVEL SDK: Firebase Log event: ads"), 3) << "show, impression and close at least";
  EXPECT_GE(log.Count("KORVEL SDK: Firebase Log event: ad_impression"), 1);
  // Exact, unlike the two lower bounds above: one paid impression must give one revenue event,
  // since a duplicate would report the 0.02 twice.
  EXPECT_EQ(log.Count("KORVEL SDK: Firebase Log event: ad_revenue_sdk"), 1);
}

TEST_F(ManagerTest, ASecondRequestWhileAnAdIsUpAnswersFalseAndLeavesTheFirstAlone) {
  MakeServices();
  manager->network.script(AdFormat::Rewarded).closeAfter = 2;
  manager->network.script(AdFormat::Interstitial).closeAfter = 2;
  ASSERT_TRUE(StartUp());
  Step(5);
  Answers firstReward, secondReward;
  api->ShowReward(firstReward.Callback(), Button::BtnSelectBeatAd);
  api->ShowReward(secondReward.Callback(), Button::BtnSelectBeatAd);
  EXPECT_EQ(secondReward.values, std::vector<bool>{false});
  Answers firstInter, secondInter;
  // The trailing false leaves the interval out. The rewarded ad is still up here, yet this
  // interstitial is accepted: what gets refused is a second ad of the same format.
  api->ShowFull(firstInter.Callback(), Location::none, {}, false);
  api->ShowFull(secondInter.Callback(), Location::none, {}, false);
  EXPECT_EQ(secondInter.values, std::vector<bool>{false});
  Step(40);
  EXPECT_EQ(firstReward.values, std::vector<bool>{true});
  EXPECT_EQ(firstInter.values, std::vector<bool>{true});
}

TEST_F(ManagerTest, ARewardedAdRestartsTheIntervalAndAnUnboundInterstitialDoesNot) {
  MakeServices();
  manager->network.script(AdFormat::Rewarded).closeAfter = 0;
  manager->network.script(AdFormat::Interstitial).closeAfter = 0;
  ASSERT_TRUE(StartUp());
  Step(3);
  ASSERT_TRUE(manager->isIntervalShowInter()) << "the first interstitial of a run may show at once";

  Answers unbound;
  api->ShowFull(unbound.Callback(), Location::none, {}, false);
  Step(3);
  ASSERT_EQ(unbound.values, std::vector<bool>{true});
  EXPECT_TRUE(manager->isIntervalShowInter()) << "a request without the interval does not restart it";
  Step(8);  // one second later an interval-bound one still may show
  Answers bound;
  api->ShowFull(bound.Callback(), Location::none);
  Step(3);
  ASSERT_EQ(bound.values, std::vector<bool>{true});
  EXPECT_FALSE(manager->isIntervalShowInter());

  StepSeconds(31);
  ASSERT_TRUE(manager->isIntervalShowInter());
  Answers reward;
  api->ShowReward(reward.Callback(), Button::BtnSelectBeatAd);
  Step(3);
  ASSERT_EQ(reward.values, std::vector<bool>{true});
  Answers blocked;
  api->ShowFull(blocked.Callback(), Location::none);
  EXPECT_EQ(blocked.values, std::vector<bool>{false}) << "no interval-bound interstitial right after a reward";
  // Despite its name, this field also takes the time at which a rewarded ad closed.
  const double closedAt = manager->_lastTimeShowInterstitial;
  // Lands one frame short of the limit. If the ad closed at 40 s and it is now 40.25 s, this steps
  // 29.625 s, or 237 frames, to 69.875 s; 29.875 s is still too early. The next frame makes it
  // exactly 30 s, which already counts as passed.
  StepSeconds(closedAt + 30 - kFrame - Engine::Time::unscaledTime());
  EXPECT_FALSE(manager->isIntervalShowInter()) << "a frame before 30 s have passed since the reward closed";
  Step();
  EXPECT_TRUE(manager->isIntervalShowInter());
}

TEST_F(ManagerTest, TheRemoteIntervalReplacesTheDefaultAndStillAllowsTheFirstAtOnce) {
  // MakeServices sets a default of 30, so 90 can only come from the served record. Before the
  // first ad there is nothing to wait for, however long the interval.
  MakeServices(R"({"ApiInfor": {"InterstitialInterval": 90}})");
  ASSERT_TRUE(StartUp());
  EXPECT_FLOAT_EQ(manager->interstitialInterval, 90);
  EXPECT_TRUE(manager->isIntervalShowInter());
  EXPECT_DOUBLE_EQ(manager->IntervalLeft(), 0);
}

// An ad that closes after its requester's scene was unloaded answers nobody.
TEST_F(ManagerTest, AnAdClosingAfterItsSceneWasUnloadedAnswersNobody) {
  struct Requester : Engine::Component {
    std::vector<bool> heard;  // lives with the requester: a late answer would write freed memory
    // A local class cannot have a static data member, so a static function holds the counter,
    // which can still be read after the requester is destroyed.
    static int& Answered() {
      static int count = 0;
      return count;
    }
    void Ask() {
      // Passing this as the owner ties the callback to the component's life: the answer is dropped
      // once the owner is destroyed. The one-argument form in Answers has no owner, so those
      // objects must outlive their ads.
      API::Instance()->ShowReward(AdCallback(this,
                                             [this](bool ok) {
                                               heard.push_back(ok);
                                               ++Answered();
                                             }),
                                  Button::BtnSelectBeatAd);
    }
  };
  Requester::Answered() = 0;
  // Scene builders stay registered after the test: they reach only this static.
  static Engine::Ref<Requester> requester;
  requester = nullptr;
  Engine::SceneManager::Register("AdsTestStage", [](Engine::Scene&) {
    requester = Engine::GameObject::Create("Picker")->AddComponent<Requester>();
  });
  Engine::SceneManager::Register("AdsTestHome", [](Engine::Scene&) { Engine::GameObject::Create("Home"); });

  MakeServices();
  // The services must survive both scene loads; otherwise the manager would go with the old scene
  // and nothing would be left to close the ad or report it.
  Engine::DontDestroyOnLoad(api->gameObject()->parent());
  manager->network.script(AdFormat::Rewarded).closeAfter = 3;
  ASSERT_TRUE(StartUp());
  Engine::SceneManager::LoadScene("AdsTestStage");
  Step(3);
  ASSERT_TRUE(requester);
  requester->Ask();
  Step(2);
  ASSERT_TRUE(manager->rewardAdShowing);
  Engine::SceneManager::LoadScene("AdsTestHome");
  Step(3);
  ASSERT_FALSE(requester) << "the stage is gone";
  Engine::LogCapture log;
  Step(30);
  EXPECT_EQ(Requester::Answered(), 0);
  EXPECT_FALSE(manager->rewardAdShowing) << "the ad closed all the same";
  EXPECT_TRUE(log.ContainsSubstring("rewarded Close")) << "and was reported";
}

TEST_F(ManagerTest, ANetworkThatIsNotUpAnswersEveryShowFalse) {
  MakeServices();
  manager->network.initDelay = 1000;
  // StartUp does not fit here, since it also waits for the network, which the delay of 1000 holds
  // back. This waits for the configuration alone, at most ten frames.
  for (int i = 0; i < 10 && !API::adsConfigLoaded; ++i) Step();
  ASSERT_TRUE(API::adsConfigLoaded);
  ASSERT_FALSE(manager->adsInitializationCompleted);
  EXPECT_FALSE(manager->CanLoadInter());
  EXPECT_FALSE(manager->CanLoadRewarded());
  EXPECT_FALSE(manager->CanLoadBanner());
  EXPECT_FALSE(manager->CanShowInterNotTimeInterval());
  Answers inter, reward;
  api->ShowFull(inter.Callback(), Location::none);
  api->ShowReward(reward.Callback(), Button::BtnSelectBeatAd);
  EXPECT_EQ(inter.values, std::vector<bool>{false});
  EXPECT_EQ(reward.values, std::vector<bool>{false});
  EXPECT_EQ(manager->network.LoadRequests(AdFormat::Interstitial) + manager->network.LoadRequests(AdFormat::Rewarded),
            0);
}

}  // namespace
}  // namespace AdsTests
