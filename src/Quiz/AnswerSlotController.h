#pragma once
// AnswerSlotController — one answer card of a quiz: a character's picture the player taps. The voice and
// emoji quizzes' cards (AnswerVoiceSlotController, AnswerEmojiSlotController) are this card.
//
//   InitData(id)        shows character `id`: UpdateUI (its picture from the emoji table) then CheckIconX
//   CheckIconX()        the cross and the dimming cover exactly when the id is already found or skipped
//   EnableBtn(on)       tappable or not
//   MainBtnClick()      only in the answer phase and for an id not yet found: answers it, then shows the
//                       tick (right) or the cross (wrong) and the cover
//   CheckShowHint()     in the answer phase: the card stays only if it holds the right answer
//   DisableCheckIconObj() / EnableWrongIcon()   the mark and cover hidden / the cross and cover shown
//   IsAnswered() / IsCorrectAnswer()            its id is found or skipped / is the current question's
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Tween/Handle.h"

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine::UI

namespace Quiz {

class AnswerSlotController : public Engine::Component {
 public:
  int IdAnswer = -1;
  Engine::Ref<Engine::UI::Image> iconAnswerImg;
  Engine::Ref<Engine::UI::Button> mainBtn;
  Engine::Ref<Engine::GameObject> checkIconObj;
  Engine::Ref<Engine::UI::Image> checkIconImg;
  Engine::Ref<Engine::GameObject> dimObj;
  std::shared_ptr<const Engine::UI::Sprite> xIconSprite, checkIconSprite;
  Engine::Ref<Engine::UI::RectTransform> MainRect;
  Tween::Handle moveTween;  // the shuffle's move

  void Start() override;

  void InitData(int id);
  void UpdateUI();
  void CheckIconX();
  void EnableBtn(bool enable);
  void MainBtnClick();
  void CheckShowHint();
  void DisableCheckIconObj();
  void EnableWrongIcon();
  bool IsAnswered() const;
  bool IsCorrectAnswer() const;

 private:
  void ShowMark(bool tick);
};

}  // namespace Quiz
