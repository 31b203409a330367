#pragma once
// The quizzes' result popups, shared by both modes (each mode's popups are these with its own picture
// table; everything else they read from their mode's QuizNames).
//
// QuizCorrectPopup — after a right answer:
//   Init({id})          the found character's picture, then the timed reveal restarts. An argument that is
//                       not an int, or an id the character table lacks, shows no character and plays no
//                       song (one log line)
//   reveal (game time)  0 s: the dancing stage and Next hidden; 3 s: the character dances in skin "S0"
//                       ("animation" once, then "idle" looping) to its song; 6 s: the rating popup when
//                       this is the configured question of the cycle and the player has not rated; Next shown
//   NextQuestionBtnClick   the next-question interstitial once enough results were counted (a shown one
//                       resets the count), then the song stops and the popup closes; once closed the
//                       mode moves to the next question
//   countShowRate       the rating question, 1-based (RateConfig.CountShowGuessVoiceMode for both modes
//                       while CanShow, else −1: never)
//
// QuizLosePopup — after a wrong answer or a time-out:
//   PlayAgainBtnClick   the play-again interstitial past its threshold (a shown one resets the count), then
//                       closes; once closed the same question starts again from its count-in
//   SkipBtnClick        a rewarded ad; rewarded: closes, and once closed the question is skipped (its
//                       character crossed out for the cycle); not rewarded: the popup stays
//
// Both follow the popup protocol (PopupAnimatorController): opened on every showing, their end-of-close
// event pops them. Ad answers arriving after the popup is gone are dropped.
#include <memory>

#include "Canvas/BaseUI.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

namespace Engine::UI {
class Button;
class Image;
class Sprite;
}  // namespace Engine::UI
namespace Korvel::UIManager {
class PopupAnimatorController;
}
namespace Korvel::SpineAnimation {
class SpineUIAnimationController;
}
namespace Korvel::Audio {
class AudioObjectController;
}

namespace Quiz {

class QuizGameManager;

class QuizCorrectPopup : public Korvel::UIManager::BaseUI {
 public:
  static constexpr float kDanceDelay = 3, kNextDelay = 3;

  Engine::Ref<Korvel::UIManager::PopupAnimatorController> popupAnimatorController;
  Engine::Ref<Engine::UI::Button> nextQuestionBtn;
  Engine::Ref<Engine::UI::Image> iconImg;
  Engine::Ref<Engine::GameObject> showCharacterObj;
  Engine::Ref<Korvel::SpineAnimation::SpineUIAnimationController> characterSpineUIAnimationController;
  Engine::Ref<Korvel::Audio::AudioObjectController> audioObjectController;
  int idCharacter = -1;
  int countShowRate = 2;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Init(const Korvel::UIManager::UIArgs& args) override;
  void SetupEnable();
  void NextQuestionBtnClick();
  void NextQuestionBtnClickAction();
  void EventEndAnimClosePopup();

 protected:
  // The found character's picture from the mode's own question table.
  virtual std::shared_ptr<const Engine::UI::Sprite> AnswerSprite(int id) const = 0;
  Engine::Routine WaitTimeShowNextQuestionBtn();

 private:
  Engine::Coroutine reveal_;
};

class QuizLosePopup : public Korvel::UIManager::BaseUI {
 public:
  Engine::Ref<Korvel::UIManager::PopupAnimatorController> popupAnimatorController;
  Engine::Ref<Engine::UI::Button> playAgainBtn, skipBtn;
  bool isPlayAgain = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void SetupEnable();
  void PlayAgainBtnClick();
  void PlayAgainBtnClickAction();
  void SkipBtnClick();
  void EventEndAnimClosePopup();
};

}  // namespace Quiz
