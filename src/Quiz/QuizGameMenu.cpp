/*
 * Drives the quiz screen from two sides: calls that take a question through its phases, and button
 * taps. The manager is looked up again at each use and supplies the mode's QuizNames, so the same
 * code serves both modes. Hint and fifty-fifty follow one path: pause the answer, request a
 * rewarded ad, help only if rewarded, then resume either way. The countdown and the card moves are
 * kept in tween handles, so a restart can kill the running tween first. The cards' resting places
 * are captured once and afterwards only reordered.
 */
#include "Quiz/QuizGameMenu.h"

#include <algorithm>

#include "Canvas/CanvasManager.h"
#include "Flow/SceneLoadManager.h"
#include "Foundation/Random.h"
#include "Foundation/Utility.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UITweens.h"
#include "Quiz/AnswerSlotController.h"
#include "Quiz/QuizGameManager.h"
#include "Quiz/QuizServices.h"

namespace Quiz {

using Korvel::UIManager::CanvasManager;
using Korvel::UIManager::eUIName;
using Screen = QuizNames::Screen;

namespace {

// Does nothing when no SceneLoadManager is known or found in the scene; Instance() is asked only
// after that check.
void LoadHome() {
  if (SceneLoadManager::IsInstanceValid() || Engine::FindObjectOfType<SceneLoadManager>())
    SceneLoadManager::Instance()->LoadSceneHome(true, SceneLoadManager::Mode::Single, false, 0);
}

}  // namespace

QuizGameManager* QuizGameMenu::Manager() const { return QuizGameManager::Instance(); }

void QuizGameMenu::Start() {
  if (backHomeBtn) backHomeBtn->onClick.AddListener([this] { BackHomeBtnClick(); });
  if (settingBtn) settingBtn->onClick.AddListener([this] { SettingBtnClick(); });
  if (hintBtn) hintBtn->onClick.AddListener([this] { HintBtnClick(); });
  if (fiftyFiftyBtn) fiftyFiftyBtn->onClick.AddListener([this] { FiftyFiftyBtnClick(); });
  // Captured at start, before a shuffle can move a card; a later capture could take a place in
  // mid-flight for a resting place.
  StoreOriginalPositions();
}

// A filled list returns at once, so the shuffle can call this again without overwriting the
// places. A missing slot or rect still adds an entry, which keeps the list as long as the card
// list.
void QuizGameMenu::StoreOriginalPositions() {
  if (!listOriginalAnchorPosAnswerEmojiSlot.empty()) return;
  for (const auto& slot : listAnswerSlotController)
    listOriginalAnchorPosAnswerEmojiSlot.push_back(slot && slot->MainRect ? slot->MainRect->anchoredPosition()
                                                                          : Engine::Vec2{0, 0});
}

// With 8 cards and 5 ids, cards 0 to 4 are set up and 5 to 7 hidden. Ids beyond the last card are
// ignored.
void QuizGameMenu::ShowUIAnswer(const std::vector<int>& listIdQuestion) {
  for (size_t i = 0; i < listAnswerSlotController.size(); ++i) {
    AnswerSlotController* slot = listAnswerSlotController[i].get();
    if (!slot) continue;
    // More cards than ids (a short cycle) leaves the rest hidden, never reading past the list.
    const bool used = i < listIdQuestion.size();
    slot->gameObject()->SetActive(used);
    if (used) slot->InitData(listIdQuestion[i]);
  }
}

void QuizGameMenu::EnableSlots(bool enable) {
  for (const auto& slot : listAnswerSlotController)
    if (slot) slot->EnableBtn(enable);
}

void QuizGameMenu::ShowHelpers(bool show) {
  if (hintBtn) hintBtn->gameObject()->SetActive(show);
  if (fiftyFiftyBtn) fiftyFiftyBtn->gameObject()->SetActive(show);
}

void QuizGameMenu::SetupUIFirstWaitAnswer() {
  // Killed before the refill: a tween still running would go on writing the fill and undo the full
  // bar.
  countdownTween_.Kill();
  if (countdownTimeFillImg) countdownTimeFillImg->SetFillAmount(1);
  EnableSlots(false);
  if (countdownFillObj) countdownFillObj->SetActive(false);
  ShowHelpers(false);
}

void QuizGameMenu::OpenAnswerPhase(float time) {
  if (countdownFillObj) countdownFillObj->SetActive(true);
  countdownTween_.Kill();
  if (countdownTimeFillImg) {
    countdownTimeFillImg->SetFillAmount(1);
    // Linear, so the fill equals the share of time left: with a time of 10, it stands at 0.6 after
    // 4 seconds. The tween only draws the time; reaching 0 triggers nothing here.
    countdownTween_ = Tween::FillAmount(*countdownTimeFillImg, 0, time).SetEase(Tween::Ease::Linear);
  }
  EnableSlots(true);
  ActiveThreeTwoOne(false);
  ShowHelpers(true);
}

// Pausing keeps the tween so that ResumeCountdown continues it. After StopCountdown the tween is
// gone, and a new one comes from OpenAnswerPhase.
void QuizGameMenu::PauseCountdown() { countdownTween_.Pause(); }
void QuizGameMenu::ResumeCountdown() { countdownTween_.Play(); }
void QuizGameMenu::StopCountdown() { countdownTween_.Kill(); }

void QuizGameMenu::ShuffleEffectPosAnswerEmojiSlot() {
  StoreOriginalPositions();
  // The places are shuffled, not the cards: card i then takes place i. Each shuffle starts from
  // the previous order, but the set of places stays the same.
  Korvel::Utility::Shuffle(listOriginalAnchorPosAnswerEmojiSlot);
  // The places were captured once, so the shorter length keeps both indexes in range if the card
  // list has changed since.
  const size_t count = std::min(listAnswerSlotController.size(), listOriginalAnchorPosAnswerEmojiSlot.size());
  for (size_t i = 0; i < count; ++i) {
    AnswerSlotController* slot = listAnswerSlotController[i].get();
    if (!slot || !slot->MainRect) continue;
    Engine::Ref<Engine::UI::RectTransform> rect(slot->MainRect.get());
    // Copied, because the spread starts only after the gather ends, and another shuffle may have
    // reordered the list by then.
    const Engine::Vec2 target = listOriginalAnchorPosAnswerEmojiSlot[i];
    slot->moveTween.Kill();
    slot->moveTween =
        Tween::AnchorPos(*rect, {0, 0}, kGatherSeconds)
            .SetEase(Tween::Ease::Linear)
            .OnComplete([rect, target, ref = Engine::Ref<AnswerSlotController>(slot)] {
              // The gather takes 0.2 s, during which the card may be destroyed; the captured Refs
              // reveal that. The whole move lasts 0.2 + 0.2 + 0.3 = 0.7 s.
              if (!rect || !ref) return;
              ref->moveTween =
                  Tween::AnchorPos(*rect, target, kSpreadSeconds).SetDelay(kGatherPause).SetEase(Tween::Ease::Linear);
            });
  }
}

void QuizGameMenu::ActiveThreeTwoOne(bool active) {
  if (threeTwoOneObj) threeTwoOneObj->SetActive(active);
}

void QuizGameMenu::SetTextThreeTwoOneInfo(const std::string& txt) {
  if (!threeTwoOneInfoTxt) return;
  threeTwoOneInfoTxt->text = txt;
  Engine::Transform& t = threeTwoOneInfoTxt->gameObject()->transform();
  Tween::Kill(threeTwoOneInfoTxt->gameObject());
  // The two yoyo loops return to the scale they started from, so it must be 1 here. Starting at a
  // leftover 1.3, the text would settle at 1.3. Each way takes 0.2 s, 0.4 s in all.
  t.localScale = {1, 1, 1};
  Tween::Scale(t, 1.5f, 0.2f).SetEase(Tween::Ease::OutQuad).SetLoops(2, Tween::LoopType::Yoyo);
}

void QuizGameMenu::BackHomeBtnClick() {
  QuizGameManager* manager = Manager();
  if (!manager) return;
  const QuizNames& names = manager->Names();
  // Reported first, since the ad or the scene load that follows may take this screen away.
  Services::ButtonClick(QuizNames::Button::BtnBackHome, Screen::MenuHome, names.menuScreen);
  // backHomeInter is a pointer to member, so this reads the current mode's own switch. The ad's
  // outcome is ignored: home loads whether or not it was shown.
  if (Services::ShowAdConfig().*names.backHomeInter) {
    Services::ShowInterstitial(this, names.backHome, [](bool) { LoadHome(); });
  } else {
    LoadHome();
  }
}

void QuizGameMenu::SettingBtnClick() {
  QuizGameManager* manager = Manager();
  if (CanvasManager::IsInstanceValid() || Engine::FindObjectOfType<CanvasManager>())
    CanvasManager::Instance()->Push(eUIName::SettingPopup);
  // Only the report needs the manager, for the mode's button name; the popup opens without one.
  if (manager) Services::ButtonClick(manager->Names().setting, Screen::PopupSetting, Screen::None);
}

void QuizGameMenu::HintBtnClick() {
  QuizGameManager* manager = Manager();
  if (!manager || !manager->IsCanAnswer) return;
  // Paused before the ad is requested, so the answer time does not run out behind it.
  manager->PauseAnswer();
  const auto button = manager->Names().hint;
  Services::ShowReward(this, button, [this](bool rewarded) {
    // Looked up again rather than captured, because the manager may be gone by the time the ad
    // closes.
    QuizGameManager* m = Manager();
    if (!m) return;
    if (rewarded)
      for (const auto& slot : listAnswerSlotController)
        if (slot) slot->CheckShowHint();
    // Outside the rewarded test on purpose: a refused or failed ad must not leave the question
    // paused.
    m->ResumeAnswer();
  });
  Services::ButtonClick(button, Screen::None, Screen::None);
}

// Worked values: 7 gives 4, 3 gives 2, 2 gives 2, 1 gives 1. The min matters for small counts: 0 /
// 2 + 1 would be 1 with no card to cross out. The max turns a negative count into 0.
int QuizGameMenu::FiftyFiftyCount(int wrongCards) { return std::max(0, std::min(wrongCards, wrongCards / 2 + 1)); }

void QuizGameMenu::FiftyFiftyBtnClick() {
  QuizGameManager* manager = Manager();
  if (!manager || !manager->IsCanAnswer) return;
  manager->PauseAnswer();
  const auto button = manager->Names().fiftyFifty;
  Services::ShowReward(this, button, [this](bool rewarded) {
    QuizGameManager* m = Manager();
    if (!m) return;
    if (rewarded) {
      std::vector<AnswerSlotController*> candidates;
      // A candidate belongs to the current cycle, is not answered yet and is not the right card,
      // so the right answer can't be crossed out.
      for (const auto& slot : listAnswerSlotController)
        if (slot && m->IsInCycle(slot->IdAnswer) && !slot->IsAnswered() && !slot->IsCorrectAnswer())
          candidates.push_back(slot.get());
      for (AnswerSlotController* slot : candidates) slot->DisableCheckIconObj();
      const int cross = FiftyFiftyCount(static_cast<int>(candidates.size()));
      for (int i = 0; i < cross && !candidates.empty(); ++i) {
        // The upper bound has to be exclusive, as the result is used as an index. Erasing the
        // drawn card prevents a second draw: with 7 candidates the draws are from 7, 6, 5 and 4
        // cards, leaving 3 uncrossed.
        const int at = Korvel::Random::Range(0, static_cast<int>(candidates.size()));
        candidates[static_cast<size_t>(at)]->EnableWrongIcon();
        candidates.erase(candidates.begin() + at);
      }
    }
    m->ResumeAnswer();
  });
  Services::ButtonClick(button, Screen::None, Screen::None);
}

}  // namespace Quiz
