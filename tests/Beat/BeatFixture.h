#pragma once
// The beat stage as the game builds it ("GamePlayBeat" with the splash scene's services, the shipped
// characters and loops), on the null audio device, with helpers to drop, tap and read what the mixer was
// told. Every test starts from a fresh engine, data folder, remote store and event bus.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Audio/AudioObjectController.h"
#include "Beat/BeatKeyboardPlay.h"
#include "Beat/CharacterBeatUIController.h"
#include "Beat/DragBeatItemController.h"
#include "Beat/GameBeatMenu.h"
#include "Beat/SelectBeatItemUIController.h"
#include "Beat/ThrumboBeatGameManager.h"
#include "Flow/ModeSelect.h"
#include "GameData/GameData.h"
#include "GameData/SceneFixture.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tween/Manager.h"
#include "Platform/UI/UI.h"
#include "Scenes/GamePlayBeatScene.h"

namespace BeatTest {

using Thrumbo::CharacterBeatUIController;
using Thrumbo::GameBeatMenu;
using Thrumbo::SelectBeatItemUIController;
using Thrumbo::ThrumboBeatGameManager;
using GameModeName = AnalyticID::GameModeName;

class BeatStageTest : public TablesTests::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ResetStageChoice();
  }
  void TearDown() override {
    SceneTest::TearDown();
    ResetStageChoice();
  }
  static void ResetStageChoice() {
    GameData::stateSelect = StateGame::Nomal;
    GameManager::gameModeSelect = GameModeName::beat_normal;
    SelectBeatItemUIController::RewardedAd = {};
  }

  // Loads the stage in a theme (horror themes play the horror mode) and runs until its menu stands.
  void OpenStage(StateGame theme = StateGame::Nomal) {
    GameData::stateSelect = theme;
    Flow::SelectMode((theme == StateGame::Horror || theme == StateGame::ChristmasHorror) ? GameModeName::beat_horror
                                                                                         : GameModeName::beat_normal);
    Thrumbo::RegisterGamePlayBeatScene();
    Engine::SceneManager::LoadScene("GamePlayBeat");
    for (int i = 0; i < 5; ++i) Frame();
    menu = GameBeatMenu::Instance();
    manager = ThrumboBeatGameManager::Instance();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(menu->listCharacterBeatUIControl.Count(), Thrumbo::kStageSlots);
  }

  // Steps game time by `seconds` in frames of `dt`.
  static void Run(double seconds, double dt = 1.0 / 60.0) {
    const auto frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) {
      Engine::Runtime::Step(dt);
      Vendors::Firebase::Testing::WaitForCompletions();
    }
  }

  CharacterBeatUIController* Slot(int i) const { return menu->listCharacterBeatUIControl[i].get(); }
  SelectBeatItemUIController* Item(int i) const { return menu->listSelectBeatItemControl[i].get(); }
  // Puts character `item` on slot `slot` as a drop does (the item's unlock state is its own business).
  void Place(int slot, int item) { Slot(slot)->CheckSelectBeat(Item(item)); }

  static int64_t LastPlay(CharacterBeatUIController* slot) {
    return Engine::AudioOutput::Mixer().Status(slot->audioObjectController->AudioSource()->voice()).lastPlayAt;
  }
  static bool Sounding(CharacterBeatUIController* slot) {
    auto* source = slot->audioObjectController->AudioSource();
    return source->isPlaying() && !source->mute();
  }

  GameBeatMenu* menu = nullptr;
  ThrumboBeatGameManager* manager = nullptr;
};

}  // namespace BeatTest
