/*
 * Moves the emoji question between its covered and its revealed state. The two set-up methods
 * switch displayQuestionObj and questionObj in opposite directions, so the clues and their cover
 * take turns.
 */
#include "Quiz/GuessEmoji/GuessEmojiGameMenu.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Image.h"

namespace GuessEmoji {

void GuessEmojiGameMenu::ShowQuestion(const GuessEmojiQuestionInfo* questionInfo) {
  if (countdownTimeFillImg) countdownTimeFillImg->SetFillAmount(1);
  // Without an entry the sprite is cleared, so the last question's clue does not linger.
  if (question1Img) question1Img->sprite = questionInfo ? questionInfo->QuestionPart1Sprite.Get() : nullptr;
  if (question2Img) question2Img->sprite = questionInfo ? questionInfo->QuestionPart2Sprite.Get() : nullptr;
}

void GuessEmojiGameMenu::SetupUIFirstWaitAnswer() {
  QuizGameMenu::SetupUIFirstWaitAnswer();
  if (displayQuestionObj) displayQuestionObj->SetActive(false);
  if (questionObj) questionObj->SetActive(true);
}

void GuessEmojiGameMenu::SetupUIStartWaitAnswer(float time) {
  OpenAnswerPhase(time);
  if (displayQuestionObj) displayQuestionObj->SetActive(true);
  if (questionObj) questionObj->SetActive(false);
}

}  // namespace GuessEmoji
