#pragma once
// The quiz scenes as the game builds them (with the splash scene's services, the shipped tables, loops and
// pictures), on the null audio device, with helpers that step game time, read the timeline of a question
// and tap cards. Every test starts from a fresh engine, data folder, remote store and event bus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Canvas/CanvasManager.h"
#include "Flow/ModeSelect.h"
#include "GameData/GameData.h"
#include "GameData/SceneFixture.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tween/Manager.h"
#include "Platform/UI/UI.h"
#include "Quiz/AnswerSlotController.h"
#include "Quiz/GuessEmoji/GuessEmojiGameManager.h"
#include "Quiz/GuessEmoji/GuessEmojiGameMenu.h"
#include "Quiz/GuessVoice/GuessVoiceGameManager.h"
#include "Quiz/GuessVoice/GuessVoiceGameMenu.h"
#include "Scenes/GamePlayQuizScenes.h"

namespace QuizTest {

using GameModeName = AnalyticID::GameModeName;
using Korvel::UIManager::CanvasManager;
using Korvel::UIManager::eUIName;

class QuizSceneTest : public TablesTests::SceneTest {
 protected:
  // Opens a quiz scene and runs until its first question's sequence has begun.
  void Open(const std::string& scene) {
    Thrumbo::RegisterQuizScenes();
    Engine::SceneManager::LoadScene(scene);
    for (int i = 0; i < 3 && !(manager && manager->CurrentId() >= 0); ++i) {
      Frame();
      manager = Quiz::QuizGameManager::Instance();
    }
    ASSERT_NE(manager, nullptr);
    ASSERT_GE(manager->CurrentId(), 0);
    menu = manager->Menu();
    ASSERT_NE(menu, nullptr);
  }

  // Steps game time by `seconds` in frames of 1/60 s.
  static void Run(double seconds) {
    const auto frames = static_cast<int>(std::lround(seconds * 60.0));
    for (int i = 0; i < frames; ++i) Frame();
  }
  // Frames until the answer phase opens (at most `limit` seconds); answers how many it took.
  int FramesUntilAnswerPhase(double limit = 30) const {
    int frames = 0;
    while (!manager->IsCanAnswer && frames < limit * 60) {
      Frame();
      ++frames;
    }
    return frames;
  }

  Quiz::AnswerSlotController* Card(int i) const { return menu->listAnswerSlotController[static_cast<size_t>(i)].get(); }
  // The card holding the current question's character, and one holding another character of the cycle.
  Quiz::AnswerSlotController* RightCard() const {
    for (auto& card : menu->listAnswerSlotController)
      if (card->IsCorrectAnswer()) return card.get();
    return nullptr;
  }
  Quiz::AnswerSlotController* WrongCard() const {
    for (auto& card : menu->listAnswerSlotController)
      if (!card->IsCorrectAnswer() && !card->IsAnswered()) return card.get();
    return nullptr;
  }
  static bool Showing(eUIName name) { return CanvasManager::Instance()->IsShowing(name); }

  Quiz::QuizGameManager* manager = nullptr;
  Quiz::QuizGameMenu* menu = nullptr;
};

}  // namespace QuizTest
