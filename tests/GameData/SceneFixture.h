#pragma once
// A game scene's test: the tables test's fresh data folder, remote store and event bus, plus a fresh UI,
// screen, input and tweens on the null audio device; the scene and the chosen mode are gone after.
#include <gtest/gtest.h>

#include "Flow/ModeSelect.h"
#include "GameData/TablesFixture.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Tween/Manager.h"
#include "Platform/UI/UI.h"

namespace TablesTests {

class SceneTest : public TablesTest {
 protected:
  void SetUp() override {
    TablesTest::SetUp();
    Tween::Manager::Reset();
    Engine::UI::Install();
    Engine::Screen::Reset();
    Engine::Input::Reset();
    Engine::UI::EventSystem::current().Reset();
    Engine::AudioOutput::Open();
  }
  void TearDown() override {
    Engine::Runtime::Reset();
    Tween::Manager::Reset();
    Engine::AudioOutput::Close();
    Engine::UI::EventSystem::current().Reset();
    Engine::Input::Reset();
    Engine::Screen::Reset();
    Flow::SelectMode(AnalyticID::GameModeName::beat_normal);
    TablesTest::TearDown();
  }
};

}  // namespace TablesTests
