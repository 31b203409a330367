/*
 * Shows one picker item and runs its unlock through a rewarded ad. ItemUnlocked and ItemRewardAd
 * decide both the marks and whether a request is made; they are read from the profile and the
 * config, or set directly when a reward arrives. The ad's answer may come much later, when the
 * item or the manager is already gone, so the closing handler looks both up again. While a request
 * is open, IsWatingShowAd on the manager holds back the automatic ad and the rating popup.
 */
#include "Beat/SelectBeatItemUIController.h"

#include "Ads/API.h"
#include "Analytics/TrackingManagerCustom.h"
#include "Beat/GameManager.h"
#include "Beat/ThrumboBeatGameManager.h"
#include "GameData/CharacterResourceData.h"
#include "GameData/GameConfig.h"
#include "GameData/GameData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/UI.h"

namespace Thrumbo {

using ButtonName = TrackingManagerCustomIds::ButtonName;
using ScreenName = TrackingManagerCustomIds::ScreenName;

void SelectBeatItemUIController::Start() {
  // Without the wired_ check a second Start would add a second listener, and one tap would ask for
  // two ads. A missing button leaves wired_ false, so a later Start can still connect it.
  if (wired_ || !mainBtn) return;
  wired_ = true;
  mainBtn->onClick.AddListener([this] { MainBtnClick(); });
}

void SelectBeatItemUIController::Init(int index, const ::CharacterResourceInfo* info) {
  Index = index;
  CharacterResourceInfo = info;
  if (!info) Engine::Log::Warning(Engine::Log::Format("SelectBeatItem: character {0} has no table entry", index));
  RefreshUnlockState();
}

void SelectBeatItemUIController::RefreshUnlockState() {
  const GameData* profile = GameData::Instance();
  // Without a profile the item counts as locked, and without a config it has no ad mark.
  // UnlockWithAd then refuses it, so a tap does nothing.
  ItemUnlocked = profile && profile->CheckCharacterBeatUnlock(Index, GameManager::gameModeSelect);
  const GameConfig* config = GameConfig::Instance();
  ItemRewardAd = config && config->IsCharacterBeatRewardAd(Index, GameManager::gameModeSelect);
  UpdateUI();
}

void SelectBeatItemUIController::UpdateUI() {
  if (iconAdObj) iconAdObj->SetActive(ItemRewardAd);
  if (lockObj) lockObj->SetActive(!ItemUnlocked);
  if (!iconImg) return;
  if (!CharacterResourceInfo) {
    // No entry, no icon: the empty frame shows that this item is not a character.
    iconImg->sprite = nullptr;
    iconImg->color = {1, 1, 1, 0};
    return;
  }
  switch (GameData::stateSelect) {
    case StateGame::ChristmasHorror:
    case StateGame::Horror:
      iconImg->sprite = CharacterResourceInfo->IconSelectBeatHorror.Get();
      break;
    case StateGame::Nomal:
    case StateGame::Christmas:
      iconImg->sprite = CharacterResourceInfo->IconSelectBeat.Get();
      break;
    case StateGame::Home:
      break;
  }
}

void SelectBeatItemUIController::SelectBeatItem(bool select) {
  IsSelected = select;
  // An item without an entry keeps the transparent colour from UpdateUI; white here would show an
  // empty image.
  if (iconImg && CharacterResourceInfo)
    iconImg->color = select ? Engine::Color{kSelectedGrey, kSelectedGrey, kSelectedGrey, 1} : Engine::Color{1, 1, 1, 1};
}

void SelectBeatItemUIController::MainBtnClick() {
  if (IsDraging) return;
  UnlockWithAd({});
}

void SelectBeatItemUIController::UnlockWithAd(Action callback) {
  // In these cases the callback is dropped without being called, so a caller must not count on an
  // answer.
  if (!CharacterResourceInfo || ItemUnlocked || !ItemRewardAd) return;
  ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance();
  // Set before the request goes out, because the handler may run inside the request itself and
  // must be the one to clear it last.
  if (manager) manager->IsWatingShowAd = true;
  const auto button = GameManager::gameModeSelect == AnalyticID::GameModeName::beat_normal
                          ? ButtonName::BtnUnlockBeatAdNormal
                          : ButtonName::BtnUnlockBeatAdHorror;
  // A Ref and not a bare `this`: the handler can then see that the item has gone while the ad was
  // showing.
  Engine::Ref<SelectBeatItemUIController> self(this);
  auto onClosed = [self, callback = std::move(callback)](bool rewarded) {
    SelectBeatItemUIController* item = self.get();
    ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance();
    if (!item || !rewarded) {
      // The flag is cleared without a reward too; left set, it would stop the automatic ad's
      // countdown and keep the rating popup away.
      if (manager) manager->IsWatingShowAd = false;
      return;
    }
    if (manager) {
      manager->CheckWaitTimeAutoShowInter();  // an ad was just watched: a full period before the next
      manager->IsWatingShowAd = false;
    }
    // The item is unlocked, redrawn and stored before the callback runs, so a callback that places
    // the character finds it unlocked.
    item->ItemUnlocked = true;
    item->ItemRewardAd = false;
    item->UpdateUI();
    const auto mode = GameManager::gameModeSelect;
    if (GameData* profile = GameData::Instance()) profile->UnlockCharacterBeat(item->Index, mode);
    if (callback) callback();
    TrackingManagerCustom::TrackingUnlockBeat(item->Index, mode);
  };
  // onClosed is moved in one branch at most, so the last branch still holds a usable handler and
  // ends the request through the usual path.
  if (RewardedAd) {
    RewardedAd(std::move(onClosed), button);
  } else if (API* api = API::IsInstanceValid() ? API::Instance() : nullptr) {
    api->ShowReward(Korvel::Ads::AdCallback(std::move(onClosed)), button);
  } else {
    Engine::Log::Warning("SelectBeatItem: no ad facade; the character stays locked");
    onClosed(false);
  }
  // Reported once per request whatever its result, also when no ad could be asked for.
  TrackingManagerCustom::TrackingGameScreenButtonClick(ButtonName::BtnSelectBeatAd, ScreenName::None, ScreenName::None,
                                                       0, "None", 0);
}

void SelectBeatItemUIController::SetHighlighted(bool on) {
  if (highlightObj) highlightObj->SetActive(on);
}

}  // namespace Thrumbo
