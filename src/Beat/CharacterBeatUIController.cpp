/*
 * Runs one place on the beat stage, from a character's arrival through its looping sound and dance
 * to its removal. Characters come and go through CheckSelectBeat, which sets or clears
 * currentSelectBeatItemUI and runs the matching effect; the loop, the skeleton and the badge all
 * depend on that reference. The loop starts when the beat bus calls RestartBeat, not when the
 * character lands. Mute and solo both end in SoundBtnClick, and the manager's
 * CharacterBeatPlayOnly names the soloing slot that the others consult when the bus reports a
 * change.
 */
#include "Beat/CharacterBeatUIController.h"

#include "Animation/SpineUIAnimationController.h"
#include "Audio/AudioObjectController.h"
#include "Audio/VibrationManager.h"
#include "Beat/SelectBeatItemUIController.h"
#include "Beat/ThrumboBeatGameManager.h"
#include "Foundation/EventDispatcher.h"
#include "Foundation/Random.h"
#include "GameData/CharacterResourceData.h"
#include "GameData/GameConfig.h"
#include "GameData/GameData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/UI.h"

namespace Thrumbo {

using Korvel::EventDispatcher;
using Korvel::EventID;
using Korvel::Audio::eSoundName;
using State = CharacterBeatUIController::CharacterBeatState;

// Home, and a value outside the enum, end at the last return: it keeps the normal loop and skin,
// but its null animation makes PlayingStep leave the skeletons alone.
CharacterBeatUIController::ThemeLook CharacterBeatUIController::Look(StateGame theme) {
  switch (theme) {
    case StateGame::Nomal:
      return {false, "S0", "animation"};
    case StateGame::Christmas:
      return {false, "S2", "animation"};
    case StateGame::ChristmasHorror:
      return {true, "S3", "animation2"};
    case StateGame::Horror:
      return {true, "S1", "animation2"};
    case StateGame::Home:
      break;
  }
  return {false, "S0", nullptr};
}

// ---- wiring ----

void CharacterBeatUIController::Start() {
  if (mainEventTrigger)
    mainEventTrigger->AddListener(Engine::UI::EventTriggerType::PointerDown,
                                  [this](Engine::UI::PointerEventData& d) { OnPointerDownMainClick(d); });
  // The event is posted here and not inside SoundBtnClick: when a solo starts, the other slots
  // call SoundBtnClick to fall silent, and an event from there would make the soloing slot give
  // its solo up at once.
  if (soundBtn)
    soundBtn->onClick.AddListener([this] {
      SoundBtnClick();
      EventDispatcher::PostEvent(EventID::CheckPlayOnly, this, {this});
    });
  if (headphoneBtn) headphoneBtn->onClick.AddListener([this] { HeadphoneBtnClick(); });
  if (xBtn) xBtn->onClick.AddListener([this] { XBtnClick(); });
  if (currentState != State::Idle) ChangeState(State::Idle);
}

void CharacterBeatUIController::OnEnable() {
  // Keeps a second enable from registering the same handlers again. OnDisable must remove the same
  // list.
  if (listening_) return;
  listening_ = true;
  EventDispatcher::RegisterListener(EventID::StartBeatFrame, {this, &CharacterBeatUIController::OnStartBeatFrame});
  EventDispatcher::RegisterListener(EventID::ReplayAllBeatFrame,
                                    {this, &CharacterBeatUIController::OnReplayAllBeatFrame});
  EventDispatcher::RegisterListener(EventID::RemoveAllBeat, {this, &CharacterBeatUIController::OnRemoveAllBeat});
  EventDispatcher::RegisterListener(EventID::HeadphonePlayAlone,
                                    {this, &CharacterBeatUIController::OnHeadphonePlayAlone});
  EventDispatcher::RegisterListener(EventID::CheckPlayOnly, {this, &CharacterBeatUIController::OnCheckPlayOnly});
}

void CharacterBeatUIController::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  EventDispatcher::RemoveListener(EventID::StartBeatFrame, {this, &CharacterBeatUIController::OnStartBeatFrame});
  EventDispatcher::RemoveListener(EventID::ReplayAllBeatFrame,
                                  {this, &CharacterBeatUIController::OnReplayAllBeatFrame});
  EventDispatcher::RemoveListener(EventID::RemoveAllBeat, {this, &CharacterBeatUIController::OnRemoveAllBeat});
  EventDispatcher::RemoveListener(EventID::HeadphonePlayAlone,
                                  {this, &CharacterBeatUIController::OnHeadphonePlayAlone});
  EventDispatcher::RemoveListener(EventID::CheckPlayOnly, {this, &CharacterBeatUIController::OnCheckPlayOnly});
}

void CharacterBeatUIController::OnStartBeatFrame() { RestartBeat(); }

void CharacterBeatUIController::OnReplayAllBeatFrame() {
  // RestartBeat returns early while isPlayingBeat is set, so a replay clears it first.
  isPlayingBeat = false;
  RestartBeat();
}

void CharacterBeatUIController::OnRemoveAllBeat() { CheckSelectBeat(nullptr); }

void CharacterBeatUIController::OnHeadphonePlayAlone(Engine::Component*, const Korvel::EventParams& params) {
  if (params.empty()) return;
  // The cast needs the exact pointer type: a poster has to send a CharacterBeatUIController*,
  // since another type yields null and the event is ignored.
  const auto* slot = std::any_cast<CharacterBeatUIController*>(&params.front());
  if (!slot || *slot == this) return;
  HeadphonePlayAloneEvent();
}

// Ends a solo once a different slot's sound button is pressed. Only the soloing slot reacts, and
// no mute changes: with A soloing and B and C muted, a press on B makes B audible, A loses its
// solo and C stays muted.
void CharacterBeatUIController::OnCheckPlayOnly(Engine::Component*, const Korvel::EventParams& params) {
  if (params.empty()) return;
  const auto* slot = std::any_cast<CharacterBeatUIController*>(&params.front());
  if (!slot || *slot == this) return;
  ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance();
  if (!manager || manager->CharacterBeatPlayOnly.get() != this) return;
  isPlayAlone = false;
  if (headphoneIconImg) headphoneIconImg->sprite = headphoneOnSprite;
  manager->CharacterBeatPlayOnly = nullptr;
  UpdateBadge();
}

// ---- placing and removing ----

const CharacterResourceInfo* CharacterBeatUIController::Info() const {
  return currentSelectBeatItemUI ? currentSelectBeatItemUI->CharacterResourceInfo : nullptr;
}

eSoundName CharacterBeatUIController::LoopSound() const {
  const CharacterResourceInfo* info = Info();
  if (!info) return eSoundName::None;
  return Look(GameData::stateSelect).horrorLoop ? info->audioBeatHorrorName : info->audioBeatName;
}

void CharacterBeatUIController::CheckSelectBeat(SelectBeatItemUIController* item) {
  if (item) {
    if (HaveBeat()) return;
    // An item without a table entry has no loop and no skeleton to show: nothing to place.
    if (!item->CharacterResourceInfo) {
      Engine::Log::Warning(
          Engine::Log::Format("CharacterBeat: character {0} has no table entry; not placed", item->Index));
      return;
    }
    if (item->IsSelected) {
      Engine::Log::Warning(Engine::Log::Format("CharacterBeat: character {0} is already on stage", item->Index));
      return;
    }
    // Set before the effect, because EffectSelectBeat takes the skeleton from Info() and the badge
    // depends on HaveBeat().
    currentSelectBeatItemUI = item;
    item->SelectBeatItem(true);
    EffectSelectBeat();
    if (ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance()) manager->AddCharacterBeat();
    return;
  }

  if (!HaveBeat()) return;
  StopBeat();
  ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance();
  // A leaving soloist switches its solo off through the button's path, so the event goes out and
  // the other slots become audible. Otherwise they would stay muted for a slot that is now empty.
  if (manager && manager->CharacterBeatPlayOnly.get() == this) HeadphoneBtnClick();
  currentSelectBeatItemUI->SelectBeatItem(false);
  // Cleared after the item has been released through it, and before EffectUnselectBeat, whose
  // UpdateBadge hides the badge because HaveBeat() is now false.
  currentSelectBeatItemUI = nullptr;
  EffectUnselectBeat();
  if (currentState != State::Idle) ChangeState(State::Idle);
  if (manager) {
    // The count is lowered, and held at zero or above, before the manager checks the beat.
    manager->currentCharacterBeatCount = std::max(0, manager->currentCharacterBeatCount - 1);
    manager->CheckRestartBeatFrame();
  }
}

// Gives the slot the state of a new arrival: audible, not soloing, at rest height, in full colour.
// The manager's solo is looked at after these resets because it may mute the newcomer, and the
// resets would undo that.
void CharacterBeatUIController::EffectSelectBeat() {
  isMute = false;
  if (soundIconImg) soundIconImg->sprite = soundOnSprite;
  isPlayAlone = false;
  if (headphoneIconImg) headphoneIconImg->sprite = headphoneOnSprite;
  if (audioObjectController) audioObjectController->SetMute(false);
  if (controlObj) controlObj->SetActive(true);

  Tween::Kill(gameObject());
  // A killed pulse can leave the scale part way, for example at 1.05, and the next one would
  // return there. Starting from 1, the two yoyo loops go to 1.1 and back to 1.
  transform().localScale = {1, 1, 1};
  Tween::Scale(transform(), 1.1f, 0.1f).SetEase(Tween::Ease::OutBack).SetLoops(2, Tween::LoopType::Yoyo);

  // A removal move may still run: the newcomer takes the container from it, so the move's end (which
  // puts the empty slot's figure back) never overwrites this character.
  if (characterSpineRect) {
    Tween::Kill(characterSpineRect->gameObject());
    characterSpineRect->SetAnchoredPosition({characterSpineRect->anchoredPosition().x, kRestY});
  }
  SetColors(kOpaqueWhite, kClearGrey);

  const CharacterResourceInfo* info = Info();
  auto data = info ? info->DataAssetFollowBeat.Get() : nullptr;
  // Without skeleton data both skeletons keep what they had. Otherwise both get the same data and
  // skin, so the grey copy matches when a mute reveals it.
  if (data) {
    const std::vector<std::string> skin{Look(GameData::stateSelect).skin};
    if (spineUIAnimationController) spineUIAnimationController->ChangeSkeletonDataAsset(data, skin);
    if (spineUIAnimationControllerFake) spineUIAnimationControllerFake->ChangeSkeletonDataAsset(data, skin);
  }
  // New data means new tracks: the remembered names no longer say what plays.
  if (spineUIAnimationController) spineUIAnimationController->ResetAnimationState();
  if (spineUIAnimationControllerFake) spineUIAnimationControllerFake->ResetAnimationState();

  if (ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance()) {
    if (CharacterBeatUIController* solo = manager->CharacterBeatPlayOnly.get()) {
      if (solo != this) {
        HeadphonePlayAloneEvent();
      } else {
        // isPlayAlone was cleared above, so the flip gives true and matches the solo the manager
        // still records for this slot.
        isPlayAlone = !isPlayAlone;
        if (headphoneIconImg) headphoneIconImg->sprite = isPlayAlone ? headphoneOffSprite : headphoneOnSprite;
      }
    }
  }
  UpdateBadge();
  if (Korvel::VibrationManager* vibration = Korvel::VibrationManager::Instance())
    vibration->Vibrate(Korvel::HapticType::Medium);
}

void CharacterBeatUIController::EffectUnselectBeat() {
  if (controlObj) controlObj->SetActive(false);
  SetColors(kOpaqueWhite, kClearGrey);
  UpdateBadge();
  if (characterSpineRect) {
    Tween::Kill(characterSpineRect->gameObject());
    // From -150 to -1000 is 850 units, so at 4000 units per second the drop lasts about 0.21
    // seconds. The skeleton is swapped only at the bottom, and the default figure then rises to
    // the rest height.
    Tween::AnchorPosY(*characterSpineRect, kAwayY, kMoveSpeed)
        .SetSpeedBased()
        .SetEase(Tween::Ease::Linear)
        .OnComplete([this] {
          ReturnToDefaultSkeleton();
          SetColors(kOpaqueWhite, kClearGrey);
          if (characterSpineRect)
            Tween::AnchorPosY(*characterSpineRect, kRestY, kMoveSpeed).SetSpeedBased().SetEase(Tween::Ease::OutBack);
        });
  }
  if (Korvel::VibrationManager* vibration = Korvel::VibrationManager::Instance())
    vibration->Vibrate(Korvel::HapticType::Medium);
}

void CharacterBeatUIController::ReturnToDefaultSkeleton() {
  GameConfig* config = GameConfig::Instance();
  auto table = config ? config->CharacterResourceData.Get() : nullptr;
  auto data = table ? table->DefaultDataAsset.Get() : nullptr;
  if (data) {
    const std::vector<std::string> skin{"default"};
    if (spineUIAnimationController) spineUIAnimationController->ChangeSkeletonDataAsset(data, skin);
    if (spineUIAnimationControllerFake) spineUIAnimationControllerFake->ChangeSkeletonDataAsset(data, skin);
  }
  // The swap cleared the tracks; the name remembered from before must not keep "idle" from playing again.
  if (spineUIAnimationController) spineUIAnimationController->ResetAnimationState();
  if (spineUIAnimationControllerFake) spineUIAnimationControllerFake->ResetAnimationState();
  // The state is already Idle here, so the flag is needed to get past ChangeState's same-state
  // return and play idle on the new skeleton.
  if (currentState == State::Idle) ChangeState(State::Idle, true);
}

// ---- the loop ----

void CharacterBeatUIController::RestartBeat() {
  if (!HaveBeat() || isPlayingBeat) return;
  StopBeat();
  if (audioObjectController) {
    audioObjectController->SetLoop(true);
    audioObjectController->ShotAudioClip(LoopSound(), -1, 1.0f);
  }
  // Playing is entered once and left alone on later bars, so the dance runs on while the sound
  // restarts.
  if (currentState != State::Playing) ChangeState(State::Playing);
}

void CharacterBeatUIController::StopBeat() {
  isPlayingBeat = false;
  if (audioObjectController) audioObjectController->ClearAudioClip();
}

// ---- animation ----

void CharacterBeatUIController::ChangeState(CharacterBeatState state, bool isLoop) {
  // isLoop forces the step to run again in the same state. None and WaitingDrop are only recorded;
  // they have no step.
  if (!isLoop && state == currentState) return;
  currentState = state;
  if (state == State::Playing)
    PlayingStep();
  else if (state == State::Idle)
    IdleStep();
}

void CharacterBeatUIController::PlayingStep() {
  // An idle still waiting out its delay would otherwise replace the dance up to a second later.
  StopCoroutine(idle_);
  const char* dance = Look(GameData::stateSelect).animation;
  if (!dance) return;
  // The grey copy dances with the main one, so a muted character keeps moving.
  if (spineUIAnimationController) spineUIAnimationController->SetAnimationLoopSame(dance, true, 1);
  if (spineUIAnimationControllerFake) spineUIAnimationControllerFake->SetAnimationLoopSame(dance, true, 1);
}

void CharacterBeatUIController::IdleStep() {
  // Drops an earlier wait, so at most one idle is pending. An inactive slot stays marked Idle but
  // starts no animation.
  StopCoroutine(idle_);
  if (!isActiveAndEnabled()) return;
  idle_ = StartCoroutine(IdleAfterDelay());
}

Engine::Routine CharacterBeatUIController::IdleAfterDelay() {
  co_await Engine::WaitForSeconds{Korvel::Random::Range(0.0f, 1.0f)};
  if (spineUIAnimationController) spineUIAnimationController->SetAnimation("idle", true, 1);
  if (spineUIAnimationControllerFake) spineUIAnimationControllerFake->SetAnimation("idle", true, 1);
}

// ---- mute and solo ----

void CharacterBeatUIController::SoundBtnClick() {
  // A plain flip, which other methods use as a setter: they first store the opposite of the mute
  // they want and then call this, so icon, sound, colours and badge change together. To end up
  // muted, they store false and the flip makes it true.
  isMute = !isMute;
  if (soundIconImg) soundIconImg->sprite = isMute ? soundOffSprite : soundOnSprite;
  if (audioObjectController) audioObjectController->SetMute(isMute);
  ApplyMuteLook();
  UpdateBadge();
}

void CharacterBeatUIController::ApplyMuteLook() {
  if (isMute)
    SetColors(kClearWhite, kOpaqueGrey);
  else
    SetColors(kOpaqueWhite, kClearGrey);
}

void CharacterBeatUIController::HeadphoneBtnClick() {
  isPlayAlone = !isPlayAlone;
  if (headphoneIconImg) headphoneIconImg->sprite = isPlayAlone ? headphoneOffSprite : headphoneOnSprite;
  // The flip in SoundBtnClick turns this into unmuted, so the slot is audible both when its solo
  // starts and when it ends.
  isMute = true;
  SoundBtnClick();
  if (ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance()) {
    if (manager->CharacterBeatPlayOnly.alive()) {
      // With A soloing, a press on B makes B the solo directly, while a second press on A leaves
      // none.
      const bool wasSolo = manager->CharacterBeatPlayOnly.get() == this;
      manager->CharacterBeatPlayOnly = (isPlayAlone && !wasSolo) ? this : nullptr;
    } else if (isPlayAlone) {
      manager->CharacterBeatPlayOnly = this;
    }
  }
  UpdateBadge();
  // Posted after the manager's solo is updated, because the other slots read it to decide whether
  // to mute.
  EventDispatcher::PostEvent(EventID::HeadphonePlayAlone, this, {this});
}

void CharacterBeatUIController::HeadphonePlayAloneEvent() {
  if (!HaveBeat()) return;
  isPlayAlone = false;
  if (headphoneIconImg) headphoneIconImg->sprite = headphoneOnSprite;
  ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance();
  // A living solo gives false here, which SoundBtnClick flips to muted; with no solo left it gives
  // true and ends audible. Mutes set by hand before the solo are therefore not restored.
  isMute = !(manager && manager->CharacterBeatPlayOnly.alive());
  SoundBtnClick();
}

void CharacterBeatUIController::XBtnClick() { CheckSelectBeat(nullptr); }

void CharacterBeatUIController::SetMixState(bool mute, bool solo) {
  if (!HaveBeat()) return;
  isPlayAlone = solo;
  if (headphoneIconImg) headphoneIconImg->sprite = solo ? headphoneOffSprite : headphoneOnSprite;
  // Stored reversed for the flip below. isPlayAlone is already set, so the badge drawn there is
  // right.
  isMute = !mute;
  SoundBtnClick();
  ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance();
  if (manager && solo) manager->CharacterBeatPlayOnly = this;
  // Only the slot that holds the solo clears it: restoring slot 1 with solo and then slot 2
  // without leaves slot 1 as the solo.
  if (manager && !solo && manager->CharacterBeatPlayOnly.get() == this) manager->CharacterBeatPlayOnly = nullptr;
}

void CharacterBeatUIController::OnPointerDownMainClick(Engine::UI::PointerEventData&) { CheckSelectBeat(nullptr); }

// ---- looks ----

void CharacterBeatUIController::SetColors(Korvel::Color32 main, Korvel::Color32 fake) {
  if (spineUIAnimationController) spineUIAnimationController->SetColor(main);
  if (spineUIAnimationControllerFake) spineUIAnimationControllerFake->SetColor(fake);
}

void CharacterBeatUIController::UpdateBadge() {
  if (!stateBadgeImg) return;
  SpritePtr badge;
  // Solo wins over mute, and with no badge to show the image is hidden as well.
  if (HaveBeat()) badge = isPlayAlone ? soloBadgeSprite : isMute ? mutedBadgeSprite : nullptr;
  stateBadgeImg->sprite = badge;
  stateBadgeImg->gameObject()->SetActive(badge != nullptr);
}

void CharacterBeatUIController::SetSelected(bool selected) {
  if (selectionObj) selectionObj->SetActive(selected);
}

}  // namespace Thrumbo
