/*
 * Drives the scripted ad network through its public calls and compares the events its listener
 * hears. A test sets the script of a format, calls Load, Show or Close, then steps frames, because
 * answers are delivered by later frames and not by the call itself. The fixture turns each event
 * into a short text in one list, so both the kind and the order of events are checked. The last
 * two tests look at the shared ad log and at a network destroyed with an answer still pending.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Runtime.h"
#include "Platform/Vendors/AdNetwork/ScriptedNetwork.h"
#include "Platform/Vendors/AdSim/Testing.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

namespace {

using Vendors::AdNetwork::AdFormat;
using Vendors::AdNetwork::ScriptedNetwork;

// Records what the network says, one word per event, with the format's name.
class ScriptedNetworkTest : public TestSupport::EngineTest {
 protected:
  ScriptedNetwork network;
  std::vector<std::string> heard;
  double paid = 0;

  // The helper is a local, so each callback keeps its own copy; the copy holds only the fixture
  // pointer, and all of them append to the same list.
  void SetUp() override {
    EngineTest::SetUp();
    auto& l = network.listener;
    auto say = [this](const char* what, AdFormat f) {
      heard.push_back(std::string(what) + " " + std::string(Engine::EnumName(f)));
    };
    l.onInitialized = [this] { heard.push_back("initialized"); };
    l.onLoaded = [say](AdFormat f) { say("loaded", f); };
    l.onLoadFailed = [say](AdFormat f, const std::string&) { say("load-failed", f); };
    l.onDisplayed = [say](AdFormat f) { say("displayed", f); };
    l.onShowFailed = [say](AdFormat f, const std::string&) { say("show-failed", f); };
    l.onClicked = [say](AdFormat f) { say("clicked", f); };
    l.onRewarded = [say](AdFormat f) { say("rewarded", f); };
    l.onClosed = [say](AdFormat f) { say("closed", f); };
    // The amount goes into a running total instead of the text, so a test can check order and
    // money separately.
    l.onPaid = [this, say](AdFormat f, const Vendors::AdNetwork::PaidValue& v) {
      say("paid", f);
      paid += v.revenue;
    };
  }
  // Frames of 0.25 s.
  static void Run(int frames) {
    // A quarter second is exact in binary, so four frames make exactly one second and the delay
    // checks do not hang on rounding.
    for (int i = 0; i < frames; ++i) Engine::Runtime::Step(0.25);
  }
};

TEST_F(ScriptedNetworkTest, NothingArrivesInsideTheCallThatCausedIt) {
  network.Initialize();
  network.Load(AdFormat::Interstitial);
  EXPECT_TRUE(heard.empty());
  // A single frame delivers both answers, in the order of the calls.
  Run(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "loaded Interstitial"}));
  EXPECT_TRUE(network.IsReady(AdFormat::Interstitial));
}

TEST_F(ScriptedNetworkTest, ScriptedFailuresDelaysAndFills) {
  // The failures are used up one load at a time: with 2, the first two rewarded loads fail and the
  // third succeeds. Scripts belong to a format, so the banner and interstitial settings do not
  // affect this.
  network.script(AdFormat::Rewarded).failNext = 2;
  network.script(AdFormat::Banner).fill = false;
  network.script(AdFormat::Interstitial).loadDelay = 1.0;
  network.Load(AdFormat::Rewarded);
  network.Load(AdFormat::Rewarded);
  network.Load(AdFormat::Rewarded);
  network.Load(AdFormat::Banner);
  network.Load(AdFormat::Interstitial);
  Run(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"load-failed Rewarded", "load-failed Rewarded", "loaded Rewarded",
                                             "load-failed Banner"}));
  heard.clear();
  // The clock stands at 0.25 s after the first frame and at 0.75 s after these two, still short of
  // the 1.0 s delay. The next two reach 1.25 s and bring the answer.
  Run(2);
  EXPECT_TRUE(heard.empty()) << "the interstitial answers a second after its request";
  Run(2);
  EXPECT_EQ(heard, std::vector<std::string>{"loaded Interstitial"});
  // Requests are counted whether they fail or fill, hence 3 for two failures and one load.
  EXPECT_EQ(network.LoadRequests(AdFormat::Rewarded), 3);
}

TEST_F(ScriptedNetworkTest, AShownAdPaysRewardsAndClosesOnItsOwnWhenScripted) {
  auto& s = network.script(AdFormat::Rewarded);
  s.revenue = 0.02;
  s.closeAfter = 0.5;
  network.Load(AdFormat::Rewarded);
  Run(1);
  heard.clear();
  network.Show(AdFormat::Rewarded);
  // The state changes inside the Show call, although the displayed event waits for a frame.
  EXPECT_TRUE(network.Showing(AdFormat::Rewarded));
  EXPECT_FALSE(network.IsReady(AdFormat::Rewarded)) << "a shown ad is used up";
  Run(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"displayed Rewarded", "paid Rewarded"}));
  // These frames carry the ad from 0.25 s to 0.75 s, past its closing time of 0.5 s. The reward
  // has to be heard before the close.
  Run(2);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"displayed Rewarded", "paid Rewarded", "rewarded Rewarded", "closed Rewarded"}));
  EXPECT_DOUBLE_EQ(paid, 0.02);
  EXPECT_FALSE(network.Showing(AdFormat::Rewarded));
}

TEST_F(ScriptedNetworkTest, AManualCloseReplacesTheAutomaticOneAndComesOnce) {
  auto& s = network.script(AdFormat::Rewarded);
  s.reward = false;
  s.closeAfter = 1.0;
  network.Load(AdFormat::Rewarded);
  Run(1);
  network.Show(AdFormat::Rewarded);
  Run(1);
  // Drops the load and display events, so the final comparison sees only what closing causes.
  heard.clear();
  network.Close(AdFormat::Rewarded);
  network.Close(AdFormat::Rewarded);
  // Two seconds, well past the automatic close due after 1.0 s. If closing by hand left that one
  // pending, or the second Close counted, another "closed" would appear here.
  Run(8);
  EXPECT_EQ(heard, std::vector<std::string>{"closed Rewarded"}) << "no reward scripted, one close";
}

TEST_F(ScriptedNetworkTest, ShowingWithNothingReadyOrScriptedToFailIsAShowFailure) {
  // Nothing was loaded for this format, and the refusal still arrives as an event in the next
  // frame, ahead of the banner's load because it was asked for first.
  network.Show(AdFormat::Interstitial);
  network.Load(AdFormat::Banner);
  Run(1);
  // Set after the banner has loaded, so the failure comes from showing and not from a missing ad.
  network.script(AdFormat::Banner).showFails = true;
  network.Show(AdFormat::Banner);
  Run(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"show-failed Interstitial", "loaded Banner", "show-failed Banner"}));
  EXPECT_EQ(network.ShowRequests(AdFormat::Interstitial), 1);
}

// The kernel carries this network as it carries the others: each call and each answer is one line.
TEST_F(ScriptedNetworkTest, CallsAndAnswersAreLinesOfTheAdLog) {
  TestSupport::TempDataDir data;  // a log of this test's lines only
  network.script(AdFormat::Rewarded).failNext = 1;
  network.Load(AdFormat::Rewarded);
  Run(1);
  // The second request waits until the first is answered, which fixes the order of the log as
  // call, callback, call, callback.
  network.Load(AdFormat::Rewarded);
  Run(1);
  std::vector<std::string> lines;
  for (const auto& line : Vendors::AdSim::Testing::ReadLog()) {
    if (line.value("network", "") != "scripted") continue;
    // A line without a message shows "-" in the last place, so "No fill" on the failure and "-" on
    // the success can be told apart in one text.
    lines.push_back(line.value("kind", "") + " " + line.value("name", "") + " " + line.value("unit", "") + " " +
                    line.value("thread", "") + " " + line["args"].value("message", "-"));
  }
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "call rewarded.Load Scripted-Rewarded main -", "callback OnAdLoadFailed Scripted-Rewarded main No fill",
                "call rewarded.Load Scripted-Rewarded main -", "callback OnAdLoaded Scripted-Rewarded main -"}));
}

TEST_F(ScriptedNetworkTest, ANetworkGoneBeforeItsAnswersHearsNothing) {
  auto gone = std::make_unique<ScriptedNetwork>();
  bool heardAfter = false;
  gone->listener.onLoaded = [&heardAfter](AdFormat) { heardAfter = true; };
  gone->script(AdFormat::Banner).loadDelay = 0.5;
  gone->Load(AdFormat::Banner);
  // The answer is due after 0.5 s and the network is destroyed before any frame runs. The four
  // frames below cover a full second, so a callback left behind would have fired. The flag lives
  // in the test, so it can still be read then.
  gone.reset();
  Run(4);
  EXPECT_FALSE(heardAfter);
}

}  // namespace
