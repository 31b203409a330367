// The small ad components of the scenes: the settings checks of the Adverty and AdMob native managers, the
// Adverty item leaving its scene, and the delayed audio-ad position.
#include <memory>
#include <string>
#include <vector>

#include "Ads/Adverty.h"
#include "Ads/AudioAds.h"
#include "Ads/NativeAdsAdmob.h"
#include "AdsFixture.h"

namespace AdsTests {
namespace {

using Korvel::Ads::AdvertyAdsItem;
using Korvel::Ads::AdvertyManager;
using Korvel::Ads::NativeAdsAdmobManager;

TEST_F(AdsTest, TheAdvertyAndAdmobNativeManagersCheckTheirSettingsWhenTheirSceneStarts) {
  struct Case {
    const char* name;
    bool facade;  // without the facade there are no settings
    std::string advertyKey;
    std::vector<std::string> nativeIds;
    std::vector<std::string> errors;
  };
  const std::vector<Case> cases = {
      {"no settings", false, "", {}, {"Korvel Settings is NULL", "Korvel Settings is NULL"}},
      {"empty key and ids", true, "", {}, {"KorvelSettings AdvertyApiKey is EMPTY!!!", "AdmobNativeId is EMPTY"}},
      {"key and ids", true, "adverty-key", {"native-a", "native-b"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (c.facade) {
      MakeServices();
      auto settings = std::make_shared<KorvelSettings>(*api->GetKorvelSettings());
      settings->advertyApiKey = c.advertyKey;
      settings->admobNativeID = c.nativeIds;
      api->korvelSettings = settings;
    }
    Engine::LogCapture log;
    NativeAdsAdmobManager* native = nullptr;
    {
      Engine::BuildScope build;
      Engine::GameObject* go = Engine::GameObject::Create("AdComponents");
      go->AddComponent<AdvertyManager>();
      native = go->AddComponent<NativeAdsAdmobManager>();
    }
    Step();
    std::vector<std::string> errors;
    for (const auto& line : log.Lines())
      if (line.level == Engine::LogLevel::Error) errors.push_back(line.text);
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(native->admobNativeID, c.nativeIds);
  }
}

TEST_F(AdsTest, AnAdvertyItemTakesItselfOutOfItsScene) {
  Engine::GameObject* go = Engine::GameObject::Create("AdvertyItem");
  go->AddComponent<AdvertyAdsItem>();
  ASSERT_TRUE(go->activeSelf());
  Step();
  EXPECT_FALSE(go->activeSelf());
}

// The position object comes up after the delay in game seconds: time under a paused game does not count.
TEST_F(AdsTest, TheAudioAdPositionComesUpAfterItsDelayOfGameTime) {
  Engine::GameObject* position = Engine::GameObject::Create("PosAudio");
  position->SetActive(false);
  auto* delay = Engine::GameObject::Create("DelayShow")->AddComponent<Korvel::Ads::DelayShowPositionAudioMobAd>();
  delay->posAudio = position;
  delay->timeDelay = 2;
  StepSeconds(1);
  Engine::Time::SetTimeScale(0);
  StepSeconds(5);
  EXPECT_FALSE(position->activeSelf()) << "one game second so far";
  Engine::Time::SetTimeScale(1);
  StepSeconds(0.75);
  EXPECT_FALSE(position->activeSelf());
  StepSeconds(0.5);
  EXPECT_TRUE(position->activeSelf());
}

}  // namespace
}  // namespace AdsTests
