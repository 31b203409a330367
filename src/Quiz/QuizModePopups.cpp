/*
 * Supplies each mode's correct popup with its answer picture, looked up by id in the question
 * table held by that mode's manager.
 */
#include "Quiz/QuizModePopups.h"

#include "Quiz/GuessEmoji/GuessEmojiGameManager.h"
#include "Quiz/GuessVoice/GuessVoiceGameManager.h"

namespace GuessVoice {

// A missing manager, table or entry gives null, which Init then assigns to the icon.
std::shared_ptr<const Engine::UI::Sprite> GuessVoiceCorrectPopup::AnswerSprite(int id) const {
  GuessVoiceGameManager* manager = GuessVoiceGameManager::Instance();
  const auto* entry = manager && manager->voiceTable ? manager->voiceTable->GetQuestionInfo(id) : nullptr;
  return entry ? entry->AnswerSprite.Get() : nullptr;
}

}  // namespace GuessVoice

namespace GuessEmoji {

// Same null chain, over emojiTable.
std::shared_ptr<const Engine::UI::Sprite> GuessEmojiCorrectPopup::AnswerSprite(int id) const {
  GuessEmojiGameManager* manager = GuessEmojiGameManager::Instance();
  const auto* entry = manager && manager->emojiTable ? manager->emojiTable->GetQuestionInfo(id) : nullptr;
  return entry ? entry->AnswerSprite.Get() : nullptr;
}

}  // namespace GuessEmoji
