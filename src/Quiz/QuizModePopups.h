#pragma once
// The result popups of each quiz: the shared popups (QuizResultPopups.h), the correct popup showing the
// found character's picture from its own mode's question table.
#include "Quiz/QuizResultPopups.h"

namespace GuessVoice {

class GuessVoiceCorrectPopup : public Quiz::QuizCorrectPopup {
 protected:
  std::shared_ptr<const Engine::UI::Sprite> AnswerSprite(int id) const override;
};
class GuessVoiceLosePopup : public Quiz::QuizLosePopup {};

}  // namespace GuessVoice

namespace GuessEmoji {

class GuessEmojiCorrectPopup : public Quiz::QuizCorrectPopup {
 protected:
  std::shared_ptr<const Engine::UI::Sprite> AnswerSprite(int id) const override;
};
class GuessEmojiLosePopup : public Quiz::QuizLosePopup {};

}  // namespace GuessEmoji
