/*
 * Drives the simulated ad networks with scripted loads, full-screen ads and banner strips, and
 * checks what comes back, when, in which order and on which thread. A test usually sets a script
 * or a delivery mode, makes its calls, then steps the engine, because answers arrive in later
 * frames and not inside the call. Scripts, delivery mode and the ad on screen are held by the
 * simulator and not by the test objects, so the reward and banner tables reset it before each
 * case.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/UI.h"
#include "Platform/Vendors/AdMob/MobileAds.h"
#include "Platform/Vendors/AdSim/AdSim.h"
#include "Platform/Vendors/AdSim/Testing.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

namespace {

namespace Sim = Vendors::AdSim;
namespace AdMob = Vendors::AdMob;

class AdSimTest : public TestSupport::EngineTest {
 protected:
  // An eighth of a second is exact in binary, so summed frame times hit the scripted delays
  // without rounding: four steps are exactly 0.5 s and eight are 1 s.
  static constexpr double kFrame = 0.125;
  TestSupport::TempDataDir dataDir;

  void SetUp() override {
    EngineTest::SetUp();
    Engine::UI::Install();
  }
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::Runtime::Step(kFrame);
  }
  static std::vector<std::string> Names(const std::string& kind) {
    std::vector<std::string> names;
    for (const Sim::Args& line : Sim::Testing::ReadLog())
      if (line.value("kind", "") == kind) names.push_back(line.value("name", ""));
    return names;
  }
};

TEST(AdScriptTest, ParsesWhatItCanAndRefusesTheRestWithAReason) {
  struct Case {
    const char* text;
    bool ok;
    const char* why;  // part of the error text
  };
  const std::vector<Case> cases = {
      {R"({"admob": {"interstitial": {"load": "fail", "code": 2, "after": 0}}})", true, ""},
      {R"({"levelplay": {"init": {"ok": false}, "rewarded": {"reward": "after", "pay": false}}})", true, ""},
      {R"({"pubscale": {"native": {"load": "fail", "click": true, "units": {"home": {"load": "fill"}}}}})", true, ""},
      {R"({"admob": {"interstitial": {"load": "maybe"}}})", false, "fill, fail or never"},
      {R"({"admob": {"interstitial": {"colour": 1}}})", false, "unknown member"},
      {R"({"admob": {"popup": {}}})", false, "format"},
      {R"({"unity": {}})", false, "network"},
      {R"({"admob": {"banner": {"after": -1}}})", false, "seconds"},
      {R"({"admob": )", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto parsed = Sim::ParseScript(c.text, &error);
    EXPECT_EQ(parsed.has_value(), c.ok) << error;
    // The reason is matched as a part of the error text. The cut-off JSON has an empty reason,
    // which is found in any text, so for that case only the refusal itself is checked.
    if (!c.ok) {
      EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
  }
}

TEST_F(AdSimTest, AUnitsOwnScriptReplacesOnlyWhatItNames) {
  std::string error;
  auto parsed = Sim::ParseScript(
      R"({"admob": {"interstitial": {"load": "fail", "message": "Nope", "units": {"b": {"after": 2}}}}})", &error);
  ASSERT_TRUE(parsed) << error;
  Sim::SetScripts(*parsed);
  // Unit "a" has no entry of its own and gets the format's values, with 0.5 s as the delay since
  // the script names none. Unit "b" overrides only the delay, so it keeps the failure and the
  // message "Nope".
  const Sim::UnitScript a = Sim::Script("admob", "interstitial", "a");
  const Sim::UnitScript b = Sim::Script("admob", "interstitial", "b");
  EXPECT_EQ(a.load, Sim::LoadOutcome::Fail);
  EXPECT_DOUBLE_EQ(a.loadAfter, 0.5);
  EXPECT_EQ(b.load, Sim::LoadOutcome::Fail) << "inherited from the format";
  EXPECT_EQ(b.message, "Nope");
  EXPECT_DOUBLE_EQ(b.loadAfter, 2);
  EXPECT_EQ(Sim::Script("admob", "rewarded", "a").load, Sim::LoadOutcome::Fill) << "unscripted: the default";
}

// Answers come after their scripted delay on the unscaled clock, never inside the asking call; a load
// scripted "never" never answers.
TEST_F(AdSimTest, LoadsAnswerOnTheUnscaledClockAsScripted) {
  // With main-thread delivery the callbacks run on the thread that steps the engine, so they can
  // push to the plain vector below without a lock.
  Sim::SetDelivery("admob", Sim::Delivery::MainThread);
  Sim::NetworkScript script;
  script.formats["interstitial"].load = Sim::LoadOutcome::Fail;
  script.formats["interstitial"].loadAfter = 1.0;
  script.formats["app_open"].load = Sim::LoadOutcome::Never;
  Sim::Testing::SetScript("admob", script);
  Engine::Time::SetTimeScale(0);  // a paused game does not hold the network back

  std::vector<std::string> answers;
  Sim::Load("admob", "rewarded", "r", {"L", "F", [&] { answers.push_back("rewarded filled"); }, nullptr});
  Sim::Load("admob", "interstitial", "i", {"L", "F", nullptr, [&](int code, const std::string& m) {
                                             answers.push_back("interstitial failed " + std::to_string(code) + " " + m);
                                           }});
  Sim::Load("admob", "app_open", "o", {"L", "F", [&] { answers.push_back("app open"); }, nullptr});
  EXPECT_TRUE(answers.empty()) << "nothing inside the call";
  Step(4);  // 0.5 s: the default delay
  EXPECT_EQ(answers, std::vector<std::string>{"rewarded filled"});
  Step(4);  // 1.0 s
  // The script sets no code or message for the interstitial, so 3 and "No fill" are the defaults
  // of a scripted failure.
  EXPECT_EQ(answers, (std::vector<std::string>{"rewarded filled", "interstitial failed 3 No fill"}));
  // Forty more frames are 5 s, ten times the default delay, so an answer that was merely late
  // would show up here.
  Step(40);
  EXPECT_EQ(answers.size(), 2u) << "a load scripted never does not answer";
  // Puts the clock back to normal speed. The checks above are all EXPECTs, so a failing one does
  // not skip this line.
  Engine::Time::SetTimeScale(1);
}

// A full-screen ad runs opened, impression, paid, then the reward (watched to the end) before the close;
// scripted "after", the close comes first; "none" grants nothing. Headless, it closes by itself after 2 s.
TEST_F(AdSimTest, ARewardedAdGrantsItsRewardAsScripted) {
  struct Case {
    Sim::RewardTiming reward;
    std::vector<std::string> order;
  };
  const std::vector<Case> cases = {
      {Sim::RewardTiming::Before, {"opened", "impression", "paid 10000 USD", "rewarded", "closed"}},
      {Sim::RewardTiming::After, {"opened", "impression", "paid 10000 USD", "closed", "rewarded"}},
      {Sim::RewardTiming::None, {"opened", "impression", "paid 10000 USD", "closed"}},
  };
  for (const Case& c : cases) {
    // Clears what the previous case left in the simulator. The delivery mode and script are
    // therefore set after it, not before the loop.
    Sim::Testing::Reset();
    Sim::SetDelivery("levelplay", Sim::Delivery::MainThread);
    Sim::NetworkScript script;
    script.formats["rewarded"].reward = c.reward;
    Sim::Testing::SetScript("levelplay", script);
    std::vector<std::string> seen;
    Sim::PresentHooks hooks;
    hooks.opened = [&] { seen.push_back("opened"); };
    hooks.impression = [&] { seen.push_back("impression"); };
    hooks.paid = [&](long long micros, const std::string& currency, int) {
      seen.push_back("paid " + std::to_string(micros) + " " + currency);
    };
    hooks.rewarded = [&] { seen.push_back("rewarded"); };
    hooks.closed = [&] { seen.push_back("closed"); };
    ASSERT_TRUE(Sim::Present("levelplay", "rewarded", "unit-r", hooks));
    // The refused ad has another format and another unit than the one showing, so the limit is not
    // counted per format or per unit.
    EXPECT_FALSE(Sim::Present("levelplay", "interstitial", "unit-i", {})) << "one full-screen ad at a time";
    // Fifteen frames end just short of the 2 s at which the ad closes by itself. The four after
    // them reach 2.375 s, by which time the close and a reward scripted to follow it must both
    // have come.
    Step(15);  // 1.875 s
    EXPECT_TRUE(Sim::FullScreenShowing());
    Step(4);
    EXPECT_EQ(seen, c.order);
    EXPECT_FALSE(Sim::FullScreenShowing());
  }
}

// In a window the player closes the ad, and only once its countdown is over.
TEST_F(AdSimTest, InAWindowThePlayerClosesTheAdOnceWatched) {
  Sim::SetHeadless(false);
  Sim::SetDelivery("admob", Sim::Delivery::MainThread);
  bool closed = false;
  Sim::PresentHooks hooks;
  hooks.closed = [&] { closed = true; };
  ASSERT_TRUE(Sim::Present("admob", "interstitial", "unit-i", hooks));
  // Two frames are only 0.25 s, well inside the countdown. PressClose returns false when there is
  // no button to press.
  Step(2);
  EXPECT_FALSE(Sim::Testing::PressClose()) << "the close button is not there during the countdown";
  // The total is now 5.25 s, far past the 2 s after which a headless run would have closed the ad.
  Step(40);
  EXPECT_FALSE(closed) << "no automatic close in a window";
  EXPECT_TRUE(Sim::Testing::PressClose());
  // The closed hook is checked only after one more frame, so the test does not require it to run
  // inside PressClose.
  Step(1);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(Sim::FullScreenShowing());
}

// Every call and callback is one line of ads.jsonl, with its thread.
TEST_F(AdSimTest, EveryCallAndCallbackIsOneLineOfTheLog) {
  AdMob::MobileAds::Initialize([](const AdMob::InitializationStatus&) {});
  AdMob::InterstitialAd::Load("unit-x", {},
                              [](std::shared_ptr<AdMob::InterstitialAd>, std::optional<AdMob::AdError>) {});
  // Five frames are 0.625 s, enough for the initialization answer and for the load's default delay
  // of 0.5 s.
  Step(5);
  // The callbacks are logged from the SDK thread, so the log is read only once that thread has
  // nothing left to do.
  Sim::Testing::WaitIdle();
  const std::vector<Sim::Args> lines = Sim::Testing::ReadLog();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["name"], "MobileAds.Initialize");
  EXPECT_EQ(lines[0]["kind"], "call");
  EXPECT_EQ(lines[0]["thread"], "main");
  EXPECT_EQ(lines[1]["name"], "interstitial.Load");
  EXPECT_EQ(lines[1]["unit"], "unit-x");
  EXPECT_EQ(lines[2]["name"], "OnInitializationComplete");
  EXPECT_EQ(lines[2]["kind"], "callback");
  EXPECT_EQ(lines[2]["thread"], "sdk") << "AdMob answers on its own thread until told otherwise";
  EXPECT_EQ(lines[3]["name"], "OnAdLoaded");
  EXPECT_DOUBLE_EQ(lines[3]["time"].get<double>(), 0.5) << "the frame that reached the delay";
  for (const Sim::Args& line : lines) {
    EXPECT_EQ(line["network"], "admob");
    EXPECT_TRUE(line.contains("frame") && line.contains("args"));
  }
}

// AdMob answers on its SDK thread unless the main-thread switch is on; the frame waits for that thread.
TEST_F(AdSimTest, AnswersComeOnTheNetworksThread) {
  const std::thread::id frameThread = std::this_thread::get_id();
  for (bool mainThread : {false, true}) {
    SCOPED_TRACE(mainThread ? "switch on" : "switch off");
    AdMob::MobileAds::SetRaiseAdEventsOnMainThread(mainThread);
    // Atomics, because with the switch off the callback writes them from the SDK thread while this
    // thread reads them. They are made anew in each round, so the first answer can't pass for the
    // second.
    std::atomic<bool> onFrameThread{false}, answered{false};
    AdMob::AppOpenAd::Load("unit-o", {}, [&](std::shared_ptr<AdMob::AppOpenAd> ad, std::optional<AdMob::AdError>) {
      onFrameThread = std::this_thread::get_id() == frameThread;
      answered = ad != nullptr;
    });
    Step(5);
    EXPECT_TRUE(answered) << "the frame waited for the SDK thread's answer";
    EXPECT_EQ(onFrameThread.load(), mainThread);
  }
}

// A banner object's strip is up only while the banner is both loaded and not hidden, and never after it
// is destroyed, whichever order the answers and the calls come in.
TEST_F(AdSimTest, ABannerStripIsUpWhileLoadedAndNotHidden) {
  struct Case {
    const char* steps;  // l: filled, f: load failed (the strip stays as it was), s: Show, h: Hide, d: Destroy
    bool visibleAtStart;
    bool up;
  };
  // In "dl" the fill comes after the destroy and must not bring the strip up. In "lhfs" the failed
  // reload keeps the earlier fill, so Show still finds something to display. The empty string
  // makes no calls and shows that being visible at the start is not enough without a fill.
  const std::vector<Case> cases = {
      {"l", true, true},   {"", true, false},   {"l", false, false},  {"ls", false, true}, {"hl", true, false},
      {"hls", true, true}, {"lh", true, false}, {"lds", true, false}, {"dl", true, false}, {"lhfs", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    Sim::Testing::Reset();
    Sim::BannerStrip strip("levelplay", "unit-b", false, 136, c.visibleAtStart);
    // Plays the letters from left to right as calls on one strip. Only the state after the last
    // letter is checked.
    for (const char* p = c.steps; *p; ++p) {
      if (*p == 'l') strip.Loaded(true);
      if (*p == 'f') strip.Loaded(false);
      if (*p == 's') strip.Show();
      if (*p == 'h') strip.Hide();
      if (*p == 'd') strip.Destroy();
    }
    EXPECT_EQ(Sim::BannerShowing("levelplay"), c.up);
  }
}

}  // namespace
