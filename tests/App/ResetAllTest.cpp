// One call puts the engine and the service layer back to a fresh start: the state each module keeps for the
// process (screen, input, pointer events, tweens, the event bus, the profile's loaded flag, the Firebase
// stand-in and the remote store's process state) is back to what a new process has.
#include <gtest/gtest.h>

#include "Foundation/EventDispatcher.h"
#include "GameData/GameData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/UI.h"
#include "Platform/Vendors/Firebase/RemoteConfig.h"
#include "Support/EngineFixture.h"

namespace {

class ResetAllTest : public TestSupport::EngineTest {};

TEST_F(ResetAllTest, EveryModuleIsBackToAFreshStart) {
  Engine::UI::Install();
  const int freshWidth = Engine::Screen::width();
  Engine::Screen::SetSize(freshWidth + 321, 777);
  Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
  auto* target = Engine::GameObject::Create("Tweened");
  Tween::LocalMove(target->transform(), {5, 0, 0}, 10);
  Korvel::EventDispatcher::RegisterListener(
      Korvel::EventID::UpdateData, Korvel::EventCallback([](Engine::Component*, const Korvel::EventParams&) {}));
  GameData::allDataLoaded = true;
  Vendors::Firebase::SetRemoteConfigUrl("http://127.0.0.1:9/remote.json");
  ASSERT_GT(Tween::Manager::ActiveCount(), 0);
  ASSERT_EQ(Korvel::EventDispatcher::ListenerCount(Korvel::EventID::UpdateData), 1);

  Engine::Runtime::ResetAll();

  EXPECT_EQ(Engine::Screen::width(), freshWidth);
  Engine::Input::BeginFrame();
  EXPECT_FALSE(Engine::Input::BackPressed());
  EXPECT_EQ(Tween::Manager::ActiveCount(), 0);
  EXPECT_EQ(Korvel::EventDispatcher::ListenerCount(Korvel::EventID::UpdateData), 0);
  EXPECT_FALSE(GameData::allDataLoaded);
  EXPECT_EQ(Vendors::Firebase::RemoteConfigUrl(), "");
}

}  // namespace
