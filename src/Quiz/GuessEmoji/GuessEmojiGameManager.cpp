/*
 * Feeds the emoji quiz's clues to its menu when the quiz core asks: ShowQuestion looks up the
 * current id's entry before a sequence starts, and OpenAnswerPhase ends the count-in. Both go
 * through EmojiMenu and skip the screen work when it gives null.
 */
#include "Quiz/GuessEmoji/GuessEmojiGameManager.h"

#include "Platform/Engine/Find.h"
#include "Quiz/GuessEmoji/GuessEmojiGameMenu.h"

namespace GuessEmoji {

GuessEmojiGameManager* GuessEmojiGameManager::Instance() {
  return dynamic_cast<GuessEmojiGameManager*>(QuizGameManager::Instance());
}

GuessEmojiGameMenu* GuessEmojiGameManager::EmojiMenu() const {
  // The scene search runs only when no valid instance is known yet.
  if (GuessEmojiGameMenu::IsInstanceValid() || Engine::FindObjectOfType<GuessEmojiGameMenu>())
    return GuessEmojiGameMenu::Instance();
  return nullptr;
}

Quiz::QuizGameMenu* GuessEmojiGameManager::Menu() const { return EmojiMenu(); }

void GuessEmojiGameManager::ShowQuestion() {
  currentGuessEmojiQuestionInfo = emojiTable ? emojiTable->GetQuestionInfo(CurrentId()) : nullptr;
  if (GuessEmojiGameMenu* menu = EmojiMenu()) menu->ShowQuestion(currentGuessEmojiQuestionInfo);
}

void GuessEmojiGameManager::OpenAnswerPhase() {
  if (GuessEmojiGameMenu* menu = EmojiMenu()) menu->SetupUIStartWaitAnswer(maxTimeQuestion);
}

}  // namespace GuessEmoji
