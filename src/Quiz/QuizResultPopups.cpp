/*
 * Runs the two popups that end a question, from opening to the manager's next step. The buttons
 * don't advance the quiz themselves: they start the closing animation, and EventEndAnimClosePopup
 * pops the popup and calls the manager. Without an animator that method is called directly. Taps
 * that lead through an ad end in the same action method as those that don't. Both popups share the
 * manager's CurrentCountShowInterEndGame, comparing it with a remote threshold and zeroing it
 * after a shown interstitial.
 */
#include "Quiz/QuizResultPopups.h"

#include <any>

#include "Animation/SpineUIAnimationController.h"
#include "Audio/AudioObjectController.h"
#include "Canvas/CanvasManager.h"
#include "Canvas/PopupAnimatorController.h"
#include "GameData/CharacterResourceData.h"
#include "GameData/GameConfig.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Quiz/QuizGameManager.h"
#include "Quiz/QuizServices.h"

namespace Quiz {

using Korvel::Audio::eSoundName;
using Korvel::UIManager::CanvasManager;
using Korvel::UIManager::PopupAnimatorController;
using Screen = QuizNames::Screen;

namespace {

// Null when there is no config or it has no table. Callers hold the returned pointer while they
// use an entry, since the entry is a raw pointer into the table.
std::shared_ptr<const CharacterResourceData> CharacterTable() {
  GameConfig* config =
      GameConfig::IsInstanceValid() || Engine::FindObjectOfType<GameConfig>() ? GameConfig::Instance() : nullptr;
  return config ? config->CharacterResourceData.Get() : nullptr;
}

void Open(PopupAnimatorController* animator) {
  if (animator) animator->OpenAnimator(true);
}

}  // namespace

// ---- correct popup ----

void QuizCorrectPopup::Awake() {
  // A reference that is already set wins; the component lookup only fills a gap. It may stay null,
  // which the closing code allows for.
  if (!popupAnimatorController) popupAnimatorController = GetComponent<PopupAnimatorController>();
}

void QuizCorrectPopup::Start() {
  if (popupAnimatorController) popupAnimatorController->SetEventEndAnimClosePopup([this] { EventEndAnimClosePopup(); });
  if (nextQuestionBtn) nextQuestionBtn->onClick.AddListener([this] { NextQuestionBtnClick(); });
  const auto rate = Services::RateConfig();
  // The reveal also requires a value above 0, so a configured 0 turns the rating popup off just as
  // -1 does.
  countShowRate = rate.CanShow ? rate.CountShowGuessVoiceMode : -1;
}

void QuizCorrectPopup::OnEnable() {
  SetupEnable();
  Open(popupAnimatorController.get());
}

void QuizCorrectPopup::SetupEnable() { Services::Shot(eSoundName::Victory); }

void QuizCorrectPopup::Init(const Korvel::UIManager::UIArgs& args) {
  BaseUI::Init(args);
  // With no arguments the previous character and picture stay, and only the reveal restarts.
  if (!args.empty()) {
    // The pointer form of any_cast gives null on another type instead of throwing, so a string or
    // a long ends in the warning branch.
    const int* id = std::any_cast<int>(&args[0]);
    auto table = CharacterTable();
    if (id && table && table->GetCharacterResourceInfo(*id)) {
      idCharacter = *id;
    } else {
      idCharacter = -1;
      Engine::Log::Warning(id ? Engine::Log::Format("Quiz: the correct popup got character {0}, which the character "
                                                    "table lacks; no dance, no song",
                                                    *id)
                              : std::string("Quiz: the correct popup got a character id that is not a number; "
                                            "no dance, no song"));
    }
    // A rejected id clears the sprite, so a picture from an earlier showing can't remain.
    if (iconImg) iconImg->sprite = idCharacter >= 0 ? AnswerSprite(idCharacter) : nullptr;
  }
  // Stopped first, or a reveal left from an earlier Init could show Next too soon and start the
  // dance twice.
  StopCoroutine(reveal_);
  reveal_ = StartCoroutine(WaitTimeShowNextQuestionBtn());
}

Engine::Routine QuizCorrectPopup::WaitTimeShowNextQuestionBtn() {
  if (showCharacterObj) showCharacterObj->SetActive(false);
  if (nextQuestionBtn) nextQuestionBtn->gameObject()->SetActive(false);
  co_await Engine::WaitForSeconds{kDanceDelay};

  if (showCharacterObj) showCharacterObj->SetActive(true);
  auto table = CharacterTable();
  // An id of -1 leaves the entry null: the dance and song are skipped, but the routine goes on, so
  // Next still appears.
  const CharacterResourceInfo* entry =
      table && idCharacter >= 0 ? table->GetCharacterResourceInfo(idCharacter) : nullptr;
  if (entry) {
    if (auto* dancer = characterSpineUIAnimationController.get()) {
      dancer->ChangeSkeletonDataAsset(entry->DataAssetFollowBeat.Get(), {"S0"});
      // The completion callback may run after the dancer is destroyed, so it holds a Ref and tests
      // it.
      Engine::Ref<Korvel::SpineAnimation::SpineUIAnimationController> ref(dancer);
      dancer->SetAnimationLoopSame("animation", false, 1, [ref] {
        if (ref) ref->SetAnimation("idle", true, 1);
      });
    }
    if (audioObjectController) audioObjectController->ShotAudioClip(entry->audioBeatName, 0, 1);
  }
  co_await Engine::WaitForSeconds{kNextDelay};

  QuizGameManager* manager = QuizGameManager::Instance();
  GameData* profile =
      GameData::IsInstanceValid() || Engine::FindObjectOfType<GameData>() ? GameData::Instance() : nullptr;
  // Without a profile the player counts as not rated.
  const bool rated = profile && profile->Rated();
  // The count is 0-based here and countShowRate 1-based: a rate of 2 matches a count of 1, the
  // second question.
  if (manager && countShowRate > 0 && countShowRate == manager->currentQuestionCount + 1 && !rated) {
    if (CanvasManager* canvas = CanvasManager::Instance()) canvas->Push(Korvel::UIManager::eUIName::RatePopup);
  }
  if (nextQuestionBtn) nextQuestionBtn->gameObject()->SetActive(true);
}

void QuizCorrectPopup::NextQuestionBtnClick() {
  QuizGameManager* manager = QuizGameManager::Instance();
  if (!manager) return;
  const QuizNames& names = manager->Names();
  const auto config = Services::ShowAdConfig();
  // With a threshold of 3, a count of 2 goes straight on and a count of 3 asks for the ad.
  if (config.InterNextQuestion && manager->CurrentCountShowInterEndGame >= config.CountInterNextQuestion) {
    Services::ShowInterstitial(this, names.nextQuestionInter, [this](bool shown) {
      QuizGameManager* m = QuizGameManager::Instance();
      // Only a shown ad resets the count; after a failed one the threshold is still met and the
      // next chance tries again.
      if (shown && m) m->CurrentCountShowInterEndGame = 0;
      NextQuestionBtnClickAction();
    });
  } else {
    NextQuestionBtnClickAction();
  }
  // The flag picks one of two places for the report: here, without waiting for the ad to close, or
  // in NextQuestionBtnClickAction after it.
  if (!names.reportNextAfterAd) Services::ButtonClick(names.nextQuestion, Screen::None, names.victoryScreen);
}

void QuizCorrectPopup::NextQuestionBtnClickAction() {
  if (audioObjectController) audioObjectController->ClearAudioClip();
  if (popupAnimatorController) {
    popupAnimatorController->CloseAnimator(true);
  } else {
    // With no animator there is no end-of-close event, so the popup would stay open without this
    // call.
    EventEndAnimClosePopup();
  }
  QuizGameManager* manager = QuizGameManager::Instance();
  if (manager && manager->Names().reportNextAfterAd)
    Services::ButtonClick(manager->Names().nextQuestion, Screen::None, manager->Names().victoryScreen);
}

void QuizCorrectPopup::EventEndAnimClosePopup() {
  if (showCharacterObj) showCharacterObj->SetActive(false);
  // Popped before the manager is called, so this popup has left before the next question begins.
  Pop();
  if (QuizGameManager* manager = QuizGameManager::Instance()) manager->NextQuestion(true);
}

// ---- lose popup ----

void QuizLosePopup::Awake() {
  if (!popupAnimatorController) popupAnimatorController = GetComponent<PopupAnimatorController>();
}

void QuizLosePopup::Start() {
  if (popupAnimatorController) popupAnimatorController->SetEventEndAnimClosePopup([this] { EventEndAnimClosePopup(); });
  if (playAgainBtn) playAgainBtn->onClick.AddListener([this] { PlayAgainBtnClick(); });
  if (skipBtn) skipBtn->onClick.AddListener([this] { SkipBtnClick(); });
}

void QuizLosePopup::OnEnable() {
  SetupEnable();
  Open(popupAnimatorController.get());
}

void QuizLosePopup::SetupEnable() { Services::Shot(eSoundName::Lose); }

void QuizLosePopup::PlayAgainBtnClick() {
  QuizGameManager* manager = QuizGameManager::Instance();
  if (!manager) return;
  const QuizNames& names = manager->Names();
  const auto config = Services::ShowAdConfig();
  // The switch is common to both modes, while the threshold is read through the mode's member
  // pointer: CountInterPlayAgain for voice, CountInterNextQuestion for emoji.
  if (config.InterPlayAgain && manager->CurrentCountShowInterEndGame >= config.*names.playAgainCount) {
    Services::ShowInterstitial(this, names.playAgainInter, [this](bool shown) {
      QuizGameManager* m = QuizGameManager::Instance();
      if (shown && m) m->CurrentCountShowInterEndGame = 0;
      PlayAgainBtnClickAction();
    });
  } else {
    PlayAgainBtnClickAction();
  }
}

void QuizLosePopup::PlayAgainBtnClickAction() {
  // Set before closing, because EventEndAnimClosePopup reads it to choose between replay and skip,
  // and without an animator it runs inside this very call.
  isPlayAgain = true;
  if (popupAnimatorController) {
    popupAnimatorController->CloseAnimator(true);
  } else {
    EventEndAnimClosePopup();
  }
  if (QuizGameManager* manager = QuizGameManager::Instance())
    Services::ButtonClick(manager->Names().playAgain, Screen::None, manager->Names().loseScreen);
}

void QuizLosePopup::SkipBtnClick() {
  QuizGameManager* manager = QuizGameManager::Instance();
  if (!manager) return;
  const auto button = manager->Names().skip;
  Services::ShowReward(this, button, [this, button](bool rewarded) {
    QuizGameManager* m = QuizGameManager::Instance();
    if (rewarded) {
      // Clears a choice left by an earlier play-again, which would otherwise turn this skip into a
      // replay.
      isPlayAgain = false;
      if (popupAnimatorController) {
        popupAnimatorController->CloseAnimator(true);
      } else {
        EventEndAnimClosePopup();
      }
    }
    // Sent once the ad has answered, for both outcomes. The lose screen is named as closed only
    // when rewarded; otherwise the popup is still open and None is sent.
    Services::ButtonClick(button, Screen::None, rewarded && m ? m->Names().loseScreen : Screen::None);
  });
}

void QuizLosePopup::EventEndAnimClosePopup() {
  Pop();
  QuizGameManager* manager = QuizGameManager::Instance();
  if (!manager) return;
  if (isPlayAgain) {
    // The status is set back to playing before NextQuestion runs, so the replay starts in that
    // state. The skip branch leaves the status to the manager.
    manager->gameplayStatus = GameManager::GamePlayState::playing;
    manager->NextQuestion(false);
  } else {
    manager->Skip();
  }
}

}  // namespace Quiz
