#pragma once
// GuessVoiceGameManager — the voice quiz: the quiz core (QuizGameManager) with a sound for a question.
// Between the count-in and the answer phase the question's sound plays on the menu, its bar filling over
// the sound's length, then one more second passes before the cards can be tapped.
//
//   Instance()          GameManager::Instance() seen as this class (null when another mode runs)
//   voiceTable          the voice question table; the content configuration's when not set
//   ShowQuestion()      the current id's voice entry; the answer bar full
//   SoundLength(name)   the clip's length in seconds; 0 with one log line when there is no clip
#include <memory>

#include "Audio/AudioNames.h"
#include "Quiz/GuessVoice/GuessVoiceQuestionData.h"
#include "Quiz/QuizGameManager.h"

namespace GuessVoice {

class GuessVoiceGameMenu;

class GuessVoiceGameManager : public Quiz::QuizGameManager {
 public:
  GuessVoiceGameManager() { gameMode = GameModeName::guess_voice; }

  const GuessVoiceQuestionInfo* currentGuessEmojiQuestionInfo = nullptr;  // valid while voiceTable lives
  std::shared_ptr<const GuessVoiceQuestionData> voiceTable;

  static GuessVoiceGameManager* Instance();

  const Quiz::QuizNames& Names() const override { return Quiz::kGuessVoiceNames; }
  Quiz::QuizGameMenu* Menu() const override;
  GuessVoiceGameMenu* VoiceMenu() const;

  void SetUpStart() override;
  void ShowQuestion() override;
  float SoundLength(Korvel::Audio::eSoundName sound) const;

 protected:
  Engine::Routine QuestionPhase() override;
  void OpenAnswerPhase() override;
};

}  // namespace GuessVoice
