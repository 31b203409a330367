#pragma once
// GuessEmojiGameMenu — the emoji quiz's screen: the quiz menu (QuizGameMenu) with the question's two clue
// pictures (displayQuestionObj) and the cover shown in their place until the answer phase (questionObj).
// AnswerEmojiSlotController is the quiz's answer card.
//
//   ShowQuestion(info)            the answer bar full; the two clue pictures set (null: both empty)
//   SetupUIFirstWaitAnswer()      also: the clues hidden behind the cover
//   SetupUIStartWaitAnswer(time)  the answer phase, and the clues revealed in the same frame
#include "Canvas/SingletonUI.h"
#include "Quiz/AnswerSlotController.h"
#include "Quiz/GuessEmoji/GuessEmojiQuestionData.h"
#include "Quiz/QuizGameMenu.h"

namespace GuessEmoji {

class AnswerEmojiSlotController : public Quiz::AnswerSlotController {};

class GuessEmojiGameMenu : public Korvel::UIManager::SingletonUI<GuessEmojiGameMenu, Quiz::QuizGameMenu> {
 public:
  Engine::Ref<Engine::UI::Image> question1Img, question2Img;
  Engine::Ref<Engine::GameObject> displayQuestionObj;
  Engine::Ref<Engine::GameObject> questionObj;

  void ShowQuestion(const GuessEmojiQuestionInfo* questionInfo);
  void SetupUIFirstWaitAnswer() override;
  void SetupUIStartWaitAnswer(float time);
};

}  // namespace GuessEmoji
