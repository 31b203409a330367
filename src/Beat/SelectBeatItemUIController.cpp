#include "Beat/SelectBeatItemUIController.h"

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

void SelectBeatItemUIController::Start() {
  if (wired_ || !mainBtn) return;
  wired_ = true;
  mainBtn->onClick.AddListener([this] { MainBtnClick(); });
}

void SelectBeatItemUIController::Init(int index, const ::CharacterResourceInfo* info) {
  Index = index;
  CharacterResourceInfo = info;
  const GameData* profile = GameData::Instance();
  ItemUnlocked = profile && profile->CheckCharacterBeatUnlock(index, GameManager::gameModeSelect);
  const GameConfig* config = GameConfig::Instance();
  ItemRewardAd = config && config->IsCharacterBeatRewardAd(index, GameManager::gameModeSelect);
  if (!info) Engine::Log::Warning(Engine::Log::Format("SelectBeatItem: character {0} has no table entry", index));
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
    case StateGame::Horror: iconImg->sprite = CharacterResourceInfo->IconSelectBeatHorror.Get(); break;
    case StateGame::Nomal:
    case StateGame::Christmas: iconImg->sprite = CharacterResourceInfo->IconSelectBeat.Get(); break;
    case StateGame::Home: break;
  }
}

void SelectBeatItemUIController::SelectBeatItem(bool select) {
  IsSelected = select;
  if (iconImg && CharacterResourceInfo)
    iconImg->color = select ? Engine::Color{kSelectedGrey, kSelectedGrey, kSelectedGrey, 1} : Engine::Color{1, 1, 1, 1};
}

void SelectBeatItemUIController::MainBtnClick() {
  if (IsDraging) return;
  UnlockWithAd({});
}

void SelectBeatItemUIController::UnlockWithAd(Action callback) {
  if (!CharacterResourceInfo || ItemUnlocked || !ItemRewardAd) return;
  ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance();
  if (manager) manager->IsWatingShowAd = true;
  const auto button = GameManager::gameModeSelect == AnalyticID::GameModeName::beat_normal
                          ? ButtonName::BtnUnlockBeatAdNormal
                          : ButtonName::BtnUnlockBeatAdHorror;
  Engine::Ref<SelectBeatItemUIController> self(this);
  auto onClosed = [self, callback = std::move(callback)](bool rewarded) {
    SelectBeatItemUIController* item = self.get();
    ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance();
    if (manager) manager->IsWatingShowAd = false;
    if (!item || !rewarded) return;
    item->ItemUnlocked = true;
    item->ItemRewardAd = false;
    item->UpdateUI();
    if (GameData* profile = GameData::Instance())
      profile->UnlockCharacterBeat(item->Index, GameManager::gameModeSelect);
    if (callback) callback();
  };
  if (RewardedAd) RewardedAd(std::move(onClosed), button);
  else onClosed(false);
}

void SelectBeatItemUIController::SetHighlighted(bool on) {
  if (highlightObj) highlightObj->SetActive(on);
}

}  // namespace Thrumbo
