/*
 * Draws one answer card and passes its tap to QuizGameManager, which holds the question state; the
 * card itself keeps just its id and asks the manager anew each time. InitData sets the id first,
 * since the picture and the cross both depend on it. A tap runs through MainBtnClick to the
 * manager's Answer and then to ShowMark.
 */
#include "Quiz/AnswerSlotController.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Quiz/GuessEmoji/GuessEmojiQuestionData.h"
#include "Quiz/QuizGameManager.h"

namespace Quiz {

void AnswerSlotController::Start() {
  if (mainBtn) mainBtn->onClick.AddListener([this] { MainBtnClick(); });
}

bool AnswerSlotController::IsAnswered() const {
  QuizGameManager* manager = QuizGameManager::Instance();
  return manager && manager->IsIdQuestionAnswered(IdAnswer);
}

bool AnswerSlotController::IsCorrectAnswer() const {
  QuizGameManager* manager = QuizGameManager::Instance();
  return manager && manager->AnswerdCorrect(IdAnswer);
}

void AnswerSlotController::InitData(int id) {
  IdAnswer = id;
  UpdateUI();
  CheckIconX();
}

void AnswerSlotController::UpdateUI() {
  if (!iconAnswerImg) return;
  QuizGameManager* manager = QuizGameManager::Instance();
  // A missing manager, table or entry all end in a null entry: the picture is cleared so that the
  // card does not keep the previous character's.
  const auto* entry = manager && manager->emojiTable ? manager->emojiTable->GetQuestionInfo(IdAnswer) : nullptr;
  if (!entry) {
    Engine::Log::Warning(Engine::Log::Format("Quiz: no picture for character {0}", IdAnswer));
    iconAnswerImg->sprite = nullptr;
    return;
  }
  iconAnswerImg->sprite = entry->AnswerSprite.Get();
}

void AnswerSlotController::CheckIconX() {
  const bool answered = IsAnswered();
  if (answered && checkIconImg) checkIconImg->sprite = xIconSprite;
  if (checkIconObj) checkIconObj->SetActive(answered);
  if (dimObj) dimObj->SetActive(answered);
}

void AnswerSlotController::EnableBtn(bool enable) {
  if (mainBtn) mainBtn->interactable = enable;
}

void AnswerSlotController::MainBtnClick() {
  QuizGameManager* manager = QuizGameManager::Instance();
  if (!manager || !manager->IsCanAnswer || IsAnswered()) return;
  // Read before Answer, because answering may change the state that IsCorrectAnswer asks about.
  const bool right = IsCorrectAnswer();
  manager->Answer(IdAnswer);
  ShowMark(right);
}

void AnswerSlotController::ShowMark(bool tick) {
  if (checkIconImg) checkIconImg->sprite = tick ? checkIconSprite : xIconSprite;
  if (checkIconObj) checkIconObj->SetActive(true);
  if (dimObj) dimObj->SetActive(true);
}

void AnswerSlotController::CheckShowHint() {
  QuizGameManager* manager = QuizGameManager::Instance();
  if (!manager || !manager->IsCanAnswer) return;
  // Outside the answer phase the card keeps its present state; a wrong card hides itself whole,
  // not just its picture.
  gameObject()->SetActive(IsCorrectAnswer());
}

void AnswerSlotController::DisableCheckIconObj() {
  if (checkIconObj) checkIconObj->SetActive(false);
  if (dimObj) dimObj->SetActive(false);
}

void AnswerSlotController::EnableWrongIcon() { ShowMark(false); }

}  // namespace Quiz
