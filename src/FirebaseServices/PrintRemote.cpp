/*
 * Runs the remote store in a scene of its own, then dumps its records. Frames are driven until the
 * data flag is set or the deadline passes; the result is then captured, printed and turned into an
 * exit code before the runtime is reset.
 */
#include "FirebaseServices/PrintRemote.h"

#include <chrono>
#include <iostream>

#include "FirebaseServices/FirebaseRemote.h"
#include "FirebaseServices/RemoteDefaults.h"
#include "Platform/Engine/FrameDriver.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"

namespace Thrumbo {
namespace {

using Korvel::FirebaseService::FirebaseRemote;

constexpr const char* kSceneName = "RemoteConfigCheck";

}  // namespace

int PrintRemoteConfig(double maxSeconds) {
  // Registered once, so a repeated call reuses the scene.
  if (!Engine::SceneManager::IsRegistered(kSceneName)) {
    Engine::SceneManager::Register(kSceneName,
                                   [](Engine::Scene&) { Korvel::FirebaseService::CreateRemoteStore(nullptr); });
  }
  Engine::SceneManager::LoadScene(kSceneName);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  Engine::FrameDriverOptions driver;
  driver.stopWhen = [deadline] {
    // The acquire load pairs with the release store made after the last key is read, so the
    // records are visible once it is true.
    return FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire) ||
           std::chrono::steady_clock::now() >= deadline;
  };
  Engine::RunRealtime(driver);

  const bool completed = FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire);
  FirebaseRemote* store = FirebaseRemote::Instance();
  // The ordered type keeps insertion order, so keys print in table order; with no store the output
  // is an empty object.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  if (store) {
#define FIREBASE_REMOTE_PRINT_(Record, live) \
  out[#Record] = nlohmann::ordered_json::parse(Engine::Json::ToText(store->Get##Record()));
    FIREBASE_REMOTE_KEYS(FIREBASE_REMOTE_PRINT_)
#undef FIREBASE_REMOTE_PRINT_
  }
  std::cout << out.dump(2) << std::endl;
  // Goes to stderr, so stdout holds nothing but the JSON from here.
  if (!completed)
    std::cerr << "thrumbo: the remote configuration was not read within " << maxSeconds
              << " s; these are the defaults\n";
  // Resetting clears the completed flag through its reset hook, which is why the exit code uses
  // the copy taken earlier.
  Engine::Runtime::Reset();
  return completed ? 0 : 1;
}

}  // namespace Thrumbo
