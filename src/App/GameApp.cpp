#include "App/GameApp.h"

#include <atomic>
#include <csignal>
#include <iostream>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Calendar.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/FrameDriver.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Storage.h"
#include "Scenes/SceneRegistry.h"

namespace Thrumbo {
namespace {

std::atomic<bool> gInterrupted{false};

void OnSignal(int) { gInterrupted.store(true); }

bool ApplyServices(const CommandLine& o) {
  if (!o.dataDir.empty()) Engine::Storage::SetDataPath(o.dataDir);
  if (!o.resourcesDir.empty()) Engine::Resources::SetRoot(o.resourcesDir);
  if (o.network == "online") {
    Engine::Application::SetReachabilityOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  } else if (o.network == "offline") {
    Engine::Application::SetReachabilityOverride(Engine::NetworkReachability::NotReachable);
  }
  if (!o.now.empty() && !Engine::Calendar::FixStartInstant(o.now)) {
    std::cerr << "thrumbo: bad value '" << o.now << "' for option '--now' (expected ISO-8601)\n";
    return false;
  }
  return true;
}

void Shutdown() {
  Engine::Runtime::Quit();
  Engine::PlayerPrefs::Save();
  Engine::Runtime::Reset();
}

}  // namespace

int RunGame(const CommandLine& o) {
  if (o.version) {
    std::cout << Engine::Application::version() << "\n";
    return 0;
  }
  if (!ApplyServices(o)) return 2;
  if (o.deviceId) {
    std::cout << Engine::SystemInfo::deviceUniqueIdentifier() << "\n";
    return 0;
  }

  RegisterAllScenes();
  if (!Engine::SceneManager::IsRegistered(o.scene)) {
    std::cerr << "thrumbo: no scene named '" << o.scene << "'\n";
    return 2;
  }

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  Engine::FrameDriverOptions driver;
  driver.frames = o.frames;
  driver.frameSeconds = o.frameSeconds;
  driver.jitter = o.frameJitter;
  driver.seed = o.seed;
  driver.stopWhen = [] { return gInterrupted.load(); };

  Engine::Log::Info(Engine::Log::Format("Thrumbo {0} starting in scene {1}", Engine::Application::version(), o.scene));
  Engine::SceneManager::LoadScene(o.scene);
  if (o.headless) {
    Engine::RunHeadless(driver);
  } else {
    Engine::Log::Info("The window is not built yet: running headless in real time (Ctrl-C stops)");
    Engine::RunRealtime(driver);
  }
  Shutdown();
  return 0;
}

}  // namespace Thrumbo
