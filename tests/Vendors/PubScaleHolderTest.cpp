// The PubScale stand-in's ad holder: loads before the SDK is up fail, the ads come in turn with their
// pictures drawn into the layout, a disabled holder shows nothing and counts no impression, and every
// event arrives on the frame thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UI.h"
#include "Platform/Vendors/AdSim/Testing.h"
#include "Platform/Vendors/PubScale/PubScale.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

namespace {

namespace Sim = Vendors::AdSim;
using Vendors::PubScale::NativeAdHolder;
namespace PubScaleSdk = Vendors::PubScale::PubScaleSdk;

// Builds a small ad layout by hand and notes each holder event by name, so the tests can compare
// the exact order of events.
class PubScaleHolderTest : public TestSupport::EngineTest {
 protected:
  // An eighth of a second is exact in binary, so adding up frames brings no rounding error.
  static constexpr double kFrame = 0.125;
  TestSupport::TempDataDir dataDir;
  NativeAdHolder* holder = nullptr;
  std::vector<std::string> heard;
  std::thread::id frameThread = std::this_thread::get_id();
  // Once set it stays set, so a single event on another thread is still seen at the end of the
  // test.
  bool offThread = false;

  void SetUp() override {
    EngineTest::SetUp();
    Engine::UI::Install();
    Engine::BuildScope build;
    Engine::GameObject* root = Engine::GameObject::Create("Holder");
    root->AddComponent<Engine::UI::RectTransform>();
    Engine::GameObject* display = Engine::GameObject::Create("AdDisplay", root);
    display->AddComponent<Engine::UI::RectTransform>();
    Engine::GameObject* icon = Engine::GameObject::Create("Icon", display);
    icon->AddComponent<Engine::UI::RectTransform>();
    Engine::GameObject* text = Engine::GameObject::Create("Headline", display);
    text->AddComponent<Engine::UI::RectTransform>();
    holder = root->AddComponent<NativeAdHolder>();
    holder->adUnitId = "unit";
    holder->adDisplay = display;
    holder->icon = icon->AddComponent<Engine::UI::Image>();
    holder->headline = text->AddComponent<Engine::UI::Text>();
    // Hidden from the start, so a display found active later was shown by the holder.
    display->SetActive(false);
    // Takes an event name and returns a listener for it. Just the pointer to the name is kept,
    // which is fine for string literals because they live as long as the program.
    auto note = [this](const char* what) {
      return [this, what] {
        heard.push_back(what);
        if (std::this_thread::get_id() != frameThread) offThread = true;
      };
    };
    holder->OnAdRequest.AddListener(note("request"));
    // Events that carry a value need a listener with a parameter; it ignores the value, then makes
    // the plain listener and calls it at once.
    holder->OnAdLoaded.AddListener([note](const Vendors::PubScale::NativeAd&) { note("loaded")(); });
    holder->OnAdFailed.AddListener([note](const Vendors::PubScale::AdError&) { note("failed")(); });
    holder->OnAdImpression.AddListener(note("impression"));
    holder->OnAdPaid.AddListener([note](const Vendors::PubScale::AdValue&) { note("paid")(); });
  }
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::Runtime::Step(kFrame);
  }
};

TEST_F(PubScaleHolderTest, ALoadBeforeTheSdkIsUpFailsOnTheFrameThread) {
  holder->FetchAd();
  Step(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"request", "failed"}));
  EXPECT_FALSE(offThread);
  EXPECT_EQ(holder->ad(), nullptr);
  // A line without a thread field reads as "" and fails, so each line must name the main thread.
  for (const Sim::Args& line : Sim::Testing::ReadLog()) EXPECT_EQ(line.value("thread", ""), "main");
}

TEST_F(PubScaleHolderTest, AdsComeInTurnAndADisabledHolderShowsAndCountsNothing) {
  PubScaleSdk::Initialize();
  Step(2);
  // Stops here if the SDK is not up, since the fetch below would then fail as in the test above.
  ASSERT_TRUE(PubScaleSdk::IsInitialized());

  holder->DisableAd(true);
  holder->FetchAd();
  // Six frames make 0.75 seconds of engine time for the load to arrive.
  Step(6);
  ASSERT_NE(holder->ad(), nullptr);
  EXPECT_EQ(holder->headline->text, holder->ad()->headline);
  EXPECT_FALSE(holder->adDisplay->activeSelf()) << "disabled: loaded but not shown";
  EXPECT_EQ(heard, (std::vector<std::string>{"request", "loaded"}));

  // Enabled, disabled and enabled again with no frame between: the ad is shown twice, yet must
  // count a single impression and a single payment.
  holder->DisableAd(false);
  holder->DisableAd(true);
  holder->DisableAd(false);
  Step(2);
  EXPECT_TRUE(holder->adDisplay->activeSelf());
  EXPECT_EQ(heard, (std::vector<std::string>{"request", "loaded", "impression", "paid"})) << "one impression an ad";
  // Copied as text, because after the next fetch ad() gives a different ad to compare with.
  const std::string first = holder->ad()->advertiser;
  EXPECT_TRUE(holder->icon->gameObject()->activeSelf()) << first << " has an icon";

  // The holder is still enabled, so this ad is shown as soon as it loads and brings the second
  // impression counted below.
  holder->FetchAd();
  Step(6);
  EXPECT_NE(holder->ad()->advertiser, first) << "the next advertiser";
  // Not every ad has to have a picture: the icon object must be active exactly when the ad brings
  // one.
  EXPECT_EQ(holder->icon->gameObject()->activeSelf(), holder->ad()->icon != nullptr);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "impression"), 2);
  EXPECT_FALSE(offThread);
}

}  // namespace
