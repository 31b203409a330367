#pragma once
// QuizGameMenu — the screen both quizzes share: eight answer cards, the answer-time bar, the count-in, the
// back-home, settings, hint and fifty-fifty buttons. GuessVoiceGameMenu and GuessEmojiGameMenu add what
// their question shows (a sound and its bar, or two clue pictures under a cover).
//
//   ShowUIAnswer(ids)            card i shows id i (hidden past the list); answered ids crossed out
//   SetupUIFirstWaitAnswer()     the start of a question: bar full, cards not tappable, answer panel and
//                                helpers hidden
//   OpenAnswerPhase(time)        the answer panel shown, the bar empties over `time` (linear), the cards
//                                tappable, the helpers shown, the count-in hidden
//   PauseCountdown() / ResumeCountdown() / StopCountdown()   the answer bar (and what the mode adds)
//   ShuffleEffectPosAnswerEmojiSlot()   the cards gather in the middle (0.2 s), wait 0.2 s and spread to
//                                the shuffled places (0.3 s); every card ends somewhere new
//   ActiveThreeTwoOne(on) / SetTextThreeTwoOneInfo(text)   the count-in panel; the text pops to 1.5 and back
//   BackHomeBtnClick / SettingBtnClick / HintBtnClick / FiftyFiftyBtnClick
//   FiftyFiftyCount(n)           how many of n wrong cards fifty-fifty crosses out: min(n, ⌊n/2⌋ + 1)
#include <string>
#include <vector>

#include "Canvas/BaseUI.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Tween/Handle.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Quiz {

class AnswerSlotController;
class QuizGameManager;

class QuizGameMenu : public Korvel::UIManager::BaseUI {
 public:
  Engine::Ref<Engine::UI::Image> countdownTimeFillImg;
  Engine::Ref<Engine::GameObject> countdownFillObj;
  Engine::Ref<Engine::UI::Button> backHomeBtn, settingBtn, hintBtn, fiftyFiftyBtn;
  Engine::Ref<Engine::GameObject> threeTwoOneObj;
  Engine::Ref<Engine::UI::Text> threeTwoOneInfoTxt;
  std::vector<Engine::Ref<AnswerSlotController>> listAnswerSlotController;
  std::vector<Engine::Vec2> listOriginalAnchorPosAnswerEmojiSlot;

  static constexpr float kGatherSeconds = 0.2f, kGatherPause = 0.2f, kSpreadSeconds = 0.3f;

  void Start() override;

  void ShowUIAnswer(const std::vector<int>& listIdQuestion);
  virtual void SetupUIFirstWaitAnswer();
  virtual void OpenAnswerPhase(float time);
  virtual void PauseCountdown();
  virtual void ResumeCountdown();
  virtual void StopCountdown();
  void ShuffleEffectPosAnswerEmojiSlot();
  void ActiveThreeTwoOne(bool active);
  void SetTextThreeTwoOneInfo(const std::string& txt);

  void BackHomeBtnClick();
  void SettingBtnClick();
  void HintBtnClick();
  void FiftyFiftyBtnClick();

  static int FiftyFiftyCount(int wrongCards);

 protected:
  QuizGameManager* Manager() const;
  void EnableSlots(bool enable);
  void ShowHelpers(bool show);
  void StoreOriginalPositions();

  Tween::Handle countdownTween_;
};

}  // namespace Quiz
