#include "Scenes/SplashScene.h"

#include "AdRuntime/Managers/AdsManager.h"
#include "Ads/AdsServices.h"
#include "Analytics/Sdk/RemoteConfig.h"
#include "Analytics/Sdk/SessionTracker.h"
#include "Analytics/TrackingManager.h"
#include "Audio/AudioServices.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "FirebaseServices/RemoteDefaults.h"
#include "Flow/SceneLoadManager.h"
#include "Flow/SplashSceneManager.h"
#include "Foundation/Dispatcher.h"
#include "Foundation/DontDestroy.h"
#include "GameData/GameConfig.h"
#include "GameData/GameData.h"
#include "MoreGames/MoreGamesServices.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Vendors/Adjust/Adjust.h"
#include "Platform/Vendors/LevelPlay/LevelPlay.h"
#include "PubScale/PubScaleNativeAdManager.h"
#include "Scenes/Templates/FlowScreens.h"
#include "Scenes/Templates/SceneCanvas.h"
#include "Scenes/Templates/ScreenTemplates.h"
#include "Scenes/Templates/StartupScreens.h"
#include "Startup/ConsentDecision.h"
#include "Startup/InitSDK.h"

namespace Thrumbo {
namespace {

// The keep-alive root; every group of service objects hangs under it.
Engine::GameObject* BuildServiceRoot() {
  Engine::GameObject* root = Engine::GameObject::Create("DontDestroy");
  root->AddComponent<DontDestroy>();
  return root;
}

// The profile first: the other services wait for its loaded flag.
void BuildProfile(Engine::GameObject* root) { Engine::GameObject::Create("GameData", root)->AddComponent<GameData>(); }

// The queue through which worker threads hand work to the frame.
void BuildMainThreadQueue(Engine::GameObject* root) {
  Engine::GameObject::Create("Dispatcher", root)->AddComponent<Korvel::Dispatcher>();
}

// The remote store: shipped defaults now, fetched values once Firebase is up; the rest waits on its flags.
Korvel::FirebaseService::FirebaseRemote* BuildRemoteConfig(Engine::GameObject* root) {
  return Korvel::FirebaseService::CreateRemoteStore(root);
}

// The content tables, and the start-up pass that unlocks the characters the remote lists mark as free
// (it waits for the profile and the remote values by itself).
void BuildContentConfig(Engine::GameObject* root) {
  Engine::GameObject::Create("GameConfig", root)->AddComponent<GameConfig>();
}

// Analytics: the framework manager (its Adjust token comes from the ad facade's settings), the session count (its user
// properties and "user_behaviour" come first), then the Adjust object, started by hand through the hub's Adjust
// back-end, which the SDK start-up (InitSDK) registers.
void BuildAnalytics(Engine::GameObject* root) {
  Engine::GameObject::Create("TrackingManager", root)->AddComponent<Korvel::Analytics::TrackingManager>();
  Engine::GameObject::Create("SessionTracker", root)->AddComponent<KorvelSDK::Runtime::Analytics::SessionTracker>();
  Engine::GameObject* adjust = Engine::GameObject::Create("Adjust", root);
  adjust->AddComponent<Vendors::Adjust::Adjust>()->startManually = true;
  Engine::GameObject::Create("InitSDK", root)->AddComponent<InitSDK>();
}

// Music, effects and vibration; the manager's start applies the profile's volumes to the mixer.
void BuildAudio(Engine::GameObject* root) { Korvel::Audio::CreateAudioServices(root); }

// The ad facade with its own canvas above every scene (simulated ad panels on the desktop) and the
// desktop's ad manager; it waits for the profile and the remote values by itself.
void BuildAds(Engine::GameObject* root) { Korvel::Ads::BuildAdsServices(root); }

// The SDK's own ad manager: it loads "KorvelAdSettings" and makes its adapters (the game's ads do not use it).
void BuildSdkAds(Engine::GameObject* root) {
  Engine::GameObject::Create("AdsManager", root)->AddComponent<KorvelSDK::Runtime::Ad::Managers::AdsManager>();
}

// The PubScale slots' referee: it starts the PubScale SDK once the ad facade (and AdMob) are up.
void BuildPubScale(Engine::GameObject* root) {
  Engine::GameObject::Create("PubScaleNativeAdManager", root)->AddComponent<Korvel::Ads::PubScaleNativeAdManager>();
}

// The cross-promotion: the catalogue loads by itself once the remote values are final; nothing waits on it.
void BuildMoreGames(Engine::GameObject* root) { Korvel::MoreGames::BuildMoreGamesServices(root); }

// The SDK's own remote-config component runs its fetch and registers its defaults beside the store's. Its
// records start as the store's shipped ones, so whichever set the service merges last, a key keeps its value.
void BuildSdkRemoteConfig(Engine::GameObject* root, const Korvel::FirebaseService::FirebaseRemote& store) {
  using KorvelSDK::Runtime::RemoteConfig::RemoteConfig;
  auto* sdk = Engine::GameObject::Create("RemoteConfig", root)->AddComponent<RemoteConfig>();
  auto& defaults = sdk->defaultRemoteConfigData;
  static_cast<Korvel::FirebaseService::DailyRewardConfig&>(defaults.dailyRewardConfig) = store.dailyRewardConfigDF;
  static_cast<Korvel::FirebaseService::FirebaseConfig&>(defaults.firebaseConfig) = store.firebaseConfigDF;
  static_cast<Korvel::FirebaseService::IAPConfig&>(defaults.iapConfig) = store.iAPConfigDF;
  static_cast<Korvel::FirebaseService::GameRemote&>(defaults.gameRemote) = store.gameRemoteDF;
}

// The start-up checks: with no network the game stops behind a popup until a retry finds it again; the
// consent form when one is required (the splash holds its start-up ad until it is answered); the
// tracking-permission step (inert here); the update popup when the remote configuration lists newer versions.
// IronSource hears the consent step's decision when it is made, and the recorded one again when its
// manager starts.
void BuildStartupChecks(Engine::GameObject* root) {
  Templates::BuildStartupServices(root);
  ConsentDecision::SetIronSourceHandler([](bool given) { Vendors::LevelPlay::LevelPlay::SetConsent(given); });
}

// The scene loader: every later scene change goes through it, so it lives as long as the services.
void BuildSceneLoader(Engine::GameObject* root) {
  Engine::GameObject::Create("SceneLoadManager", root)->AddComponent<SceneLoadManager>();
}

// The scene's own UI: camera, and the canvas with its screen stack (the loading screen first), device
// fitting and safe area. It is a scene object, not a service: every scene brings its own canvas.
void BuildCanvas() {
  Templates::RegisterScreenTemplates();
  Templates::RegisterFlowTemplates();
  Templates::BuildSceneCamera();
  Templates::BuildSceneCanvas({Korvel::UIManager::eUIName::SplashMenu});
}

// The start-up sequence belongs to this scene only: it waits for the services, preloads Home and lets it in.
void BuildStartupSequence() { Engine::GameObject::Create("SplashSceneManager")->AddComponent<SplashSceneManager>(); }

}  // namespace

void BuildKeepAliveServices() {
  Engine::GameObject* services = BuildServiceRoot();
  BuildProfile(services);
  BuildMainThreadQueue(services);
  Korvel::FirebaseService::FirebaseRemote* store = BuildRemoteConfig(services);
  if (store) BuildSdkRemoteConfig(services, *store);
  BuildContentConfig(services);
  BuildAnalytics(services);
  BuildAudio(services);
  BuildAds(services);
  BuildPubScale(services);
  BuildSdkAds(services);
  BuildSceneLoader(services);
  BuildStartupChecks(services);
  BuildMoreGames(services);
}

namespace {

void BuildSplashScene(Engine::Scene&) {
  BuildKeepAliveServices();
  BuildCanvas();
  BuildStartupSequence();
}

}  // namespace

void RegisterSplashScene() { Engine::SceneManager::Register("SPL", BuildSplashScene); }

}  // namespace Thrumbo
