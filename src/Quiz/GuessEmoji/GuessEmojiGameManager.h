#pragma once
// GuessEmojiGameManager — the emoji quiz: the quiz core (QuizGameManager) with two clue pictures for a
// question. They stay covered through the count-in and are revealed in the frame the cards become
// tappable, right after "GO!" (5.4 s into the question's sequence); there is no sound phase.
//
//   Instance()          GameManager::Instance() seen as this class (null when another mode runs)
//   ShowQuestion()      the current id's emoji entry into the menu's two pictures (still covered)
#include "Quiz/GuessEmoji/GuessEmojiQuestionData.h"
#include "Quiz/QuizGameManager.h"

namespace GuessEmoji {

class GuessEmojiGameMenu;

class GuessEmojiGameManager : public Quiz::QuizGameManager {
 public:
  GuessEmojiGameManager() { gameMode = GameModeName::guess_emoji; }

  const GuessEmojiQuestionInfo* currentGuessEmojiQuestionInfo = nullptr;  // valid while emojiTable lives

  static GuessEmojiGameManager* Instance();

  const Quiz::QuizNames& Names() const override { return Quiz::kGuessEmojiNames; }
  Quiz::QuizGameMenu* Menu() const override;
  GuessEmojiGameMenu* EmojiMenu() const;

  void ShowQuestion() override;

 protected:
  void OpenAnswerPhase() override;
};

}  // namespace GuessEmoji
