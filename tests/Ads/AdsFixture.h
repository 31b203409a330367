#pragma once
// The ad services as the splash scene builds them (profile, remote store, facade with its canvas and the
// scripted manager), on a fresh engine, data folder and Firebase stand-in per test.
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "Ads/API.h"
#include "Ads/AdsFake.h"
#include "Ads/AdsServices.h"
#include "Ads/ScriptedAdsManager.h"
#include "FirebaseServices/RemoteStoreFixture.h"
#include "Foundation/EventDispatcher.h"
#include "GameData/GameData.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Calendar.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Input.h"
#include "Platform/UI/UI.h"
#include "Startup/ATT.h"

namespace AdsTests {

using Korvel::Ads::AdCallback;
using Korvel::Ads::AdsFake;
using Korvel::Ads::ScriptedAdsManager;
using Vendors::AdNetwork::AdFormat;
using Location = Korvel::Ads::LocationTracking;
using Button = Korvel::Ads::ButtonName;

// Counts the answers one request gets.
struct Answers {
  std::vector<bool> values;
  AdCallback Callback() {
    return AdCallback([this](bool ok) { values.push_back(ok); });
  }
  int count() const { return static_cast<int>(values.size()); }
  bool last() const { return !values.empty() && values.back(); }
};

class AdsTest : public RemoteStoreTests::RemoteStoreTest {
 protected:
  static constexpr double kFrame = 0.125;  // an exact binary fraction: real-time waits end on a known frame

  GameData* profile = nullptr;
  Korvel::FirebaseService::FirebaseRemote* store = nullptr;
  API* api = nullptr;
  ScriptedAdsManager* manager = nullptr;

  void SetUp() override {
    RemoteStoreTest::SetUp();
    Engine::UI::Install();
    ATT::attTrackingDone = false;
    Engine::Application::SetPlatformForTests(std::nullopt);
    Engine::AudioListener::SetVolume(1);
  }
  void TearDown() override {
    RemoteStoreTest::TearDown();
    Engine::Application::SetPlatformForTests(std::nullopt);
    Engine::AudioListener::SetVolume(1);
    Engine::Log::SetOutputEnabled(true);  // the facade follows the remote log switch
    Engine::Calendar::ClearFixedStart();
  }

  // On a phone the requests go to the managers instead of the simulated panels.
  static void UseManagers() { Engine::Application::SetPlatformForTests(Engine::RuntimePlatform::Android); }

  // The services; `remote` is the server's answer (record name → JSON), empty for the defaults below.
  void MakeServices(const std::string& remote = "") {
    if (!remote.empty()) Serve(remote);
    Engine::BuildScope build;
    Engine::GameObject* root = Engine::GameObject::Create("Services");
    profile = Engine::GameObject::Create("GameData", root)->AddComponent<GameData>();
    store = Engine::GameObject::Create("FirebaseRemote", root)->AddComponent<Korvel::FirebaseService::FirebaseRemote>();
    store->apiInforDF.IsEnableDebug = true;
    store->apiInforDF.InterstitialInterval = 30;
    store->apiInforDF.TimeLoading = 0;
    store->apiInforDF.LevelStartShowInter = 1;
    store->apiInforDF.LevelStartShowBanner = 1;
    store->apiInforDF.LevelStartShowAppOpen = 1;
    store->apiInforDF.LevelStartShowNative = 1;
    store->apiInforDF.LevelStartShowPubScaleNative = 1;
    store->apiInforDF.LevelStartShowCollapsibleBanner = 1;
    api = Korvel::Ads::BuildAdsServices(root);
    manager = dynamic_cast<ScriptedAdsManager*>(api->adsManager.get());
  }

  // Frames until the ad configuration is in and the manager's network is up.
  bool StartUp(int maxFrames = 60) {
    for (int i = 0; i < maxFrames; ++i) {
      if (API::adsConfigLoaded && manager && manager->adsInitializationCompleted) return true;
      Step();
    }
    return API::adsConfigLoaded && manager && manager->adsInitializationCompleted;
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Engine::Runtime::Step(kFrame);
      Vendors::Firebase::Testing::WaitForCompletions();
    }
  }
  static void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

  AdsFake* FullScreen() const { return api->fullScreenAdsFake.get(); }
  AdsFake* Banner() const { return api->bannerAdsFake.get(); }
  static bool CloseShown(const AdsFake* panel) {
    return panel && panel->closeButton && panel->closeButton->gameObject()->activeInHierarchy();
  }
};

}  // namespace AdsTests
