/*
 * Sets up the beat stage's screen and handles its buttons. Start wires the buttons, dresses the
 * stage for the chosen theme and mode, and builds one picker item per character; a coroutine later
 * refreshes their locks. Replay and home pass through a full-screen ad when the remote settings
 * ask for one, and the beat manager is told that an ad is pending. Clearing the stage goes over
 * the event bus, so this code does not empty the slots itself.
 */
#include "Beat/GameBeatMenu.h"

#include "Ads/API.h"
#include "Analytics/TrackingManagerCustom.h"
#include "Beat/ThrumboBeatGameManager.h"
#include "Canvas/CanvasManager.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Flow/SceneLoadManager.h"
#include "Foundation/EventDispatcher.h"
#include "GameData/CharacterResourceData.h"
#include "GameData/GameConfig.h"
#include "GameData/GameData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/UI.h"

namespace Thrumbo {

using Korvel::EventDispatcher;
using Korvel::EventID;
using Korvel::FirebaseService::FirebaseRemote;
using Korvel::UIManager::CanvasManager;
using Korvel::UIManager::eUIName;
using ButtonName = TrackingManagerCustom::ButtonName;
using ScreenName = TrackingManagerCustom::ScreenName;

namespace {

// IsInstanceValid is asked first, so a missing API gives null and callers go on without an ad.
API* Ads() { return API::IsInstanceValid() ? API::Instance() : nullptr; }

Korvel::FirebaseService::ShowAdConfig AdConfig() {
  FirebaseRemote* remote = FirebaseRemote::Instance();
  return remote ? remote->GetShowAdConfig() : Korvel::FirebaseService::ShowAdConfig{};
}

// Callers treat a mode other than beat_normal as horror.
bool NormalMode() { return GameManager::gameModeSelect == AnalyticID::GameModeName::beat_normal; }

void ReportButton(ButtonName button, ScreenName open = ScreenName::None, ScreenName close = ScreenName::None) {
  TrackingManagerCustom::TrackingGameScreenButtonClick(button, open, close, 0, "None", 0);
}

// The acquire load keeps the reads after it from moving ahead of the flag, and allDataLoaded must
// hold too.
bool FreePassReady() {
  return FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire) && GameData::allDataLoaded;
}

}  // namespace

void GameBeatMenu::Start() {
  if (replayBeatBtn) replayBeatBtn->onClick.AddListener([this] { ReplayBeatBtnClick(); });
  if (backHomeBtn) backHomeBtn->onClick.AddListener([this] { BackHomeBtnClick(); });
  if (settingBtn) settingBtn->onClick.AddListener([this] { SettingBtnClick(); });
  if (howToPlaybtn) howToPlaybtn->onClick.AddListener([this] { HowToPlayBtnClick(); });
  if (btnTutorial) btnTutorial->onClick.AddListener([this] { TutorialBtnClick(); });
  ShowThemeBackground();
  TintByTheme();
  BuildPicker();
  ShowModeDecorations();
  // Collapsed: the card fits the room the stage keeps for a banner.
  if (API* api = Ads()) api->ShowNativeBanner(false, true, true);
  // Started after BuildPicker, since it walks the items made there.
  StartCoroutine(RefreshFreeCharacters());
}

// The free-character pass runs once the remote lists are in, which may be after the picker was built (a
// first start straight into the stage): run it for this mode and take the marks again, so a free
// character does not wear its lock until the next entry.
Engine::Routine GameBeatMenu::RefreshFreeCharacters() {
  co_await Engine::WaitUntil{&FreePassReady};
  if (GameConfig* config = GameConfig::Instance()) config->CheckCharacterBeatUnlock(GameManager::gameModeSelect);
  for (const auto& [index, item] : listSelectBeatItemControl)
    if (item) item->RefreshUnlockState();
}

void GameBeatMenu::Init(const Korvel::UIManager::UIArgs& args) { BaseUI::Init(args); }

void GameBeatMenu::ShowThemeBackground() {
  // Backgrounds are only switched on here, never off, so those of the other themes have to start
  // inactive.
  for (const auto& background : typebackGround)
    if (background && background->state == GameData::stateSelect) background->gameObject()->SetActive(true);
}

void GameBeatMenu::TintByTheme() {
  switch (GameData::stateSelect) {
    case StateGame::Nomal:
    case StateGame::Christmas:
      if (img_Endurance) img_Endurance->color = kEnduranceNormal;
      if (img_Bot) img_Bot->color = kBotNormal;
      break;
    case StateGame::ChristmasHorror:
    case StateGame::Horror:
      if (img_Endurance) img_Endurance->color = kEnduranceHorror;
      if (img_Bot) img_Bot->color = kBotHorror;
      break;
    // Home has no colours of its own here, so the images keep theirs.
    case StateGame::Home:
      break;
  }
}

void GameBeatMenu::BuildPicker() {
  listSelectBeatItemControl.Clear();
  GameConfig* config = GameConfig::Instance();
  std::shared_ptr<const CharacterResourceData> table = config ? config->CharacterResourceData.Get() : nullptr;
  if (!table) {
    Engine::Log::Error("GameBeatMenu: no character table; the picker stays empty");
    return;
  }
  const int count = static_cast<int>(table->ListCharacterResourceInfo.Count());
  // Ids run from 0 to count - 1 and serve as both table index and list key; with 3 characters the
  // keys are 0, 1 and 2.
  for (int id = 0; id < count; ++id) {
    const CharacterResourceInfo* entry = table->GetCharacterResourceInfo(id);
    Engine::GameObject* copy = Engine::Resources::Instantiate(selectBeatItemTemplate, posSpawnSelectBeatItem.get());
    auto* item = copy ? copy->GetComponent<SelectBeatItemUIController>() : nullptr;
    // The same template serves every id, so a failure ends the build after one error instead of
    // logging one per character.
    if (!item) {
      Engine::Log::Error(
          Engine::Log::Format("GameBeatMenu: picker item template '{0}' made no item", selectBeatItemTemplate));
      return;
    }
    // The entry is a bare pointer from the table, so the item is handed the table as well, before
    // Init runs.
    item->table = table;
    item->Init(id, entry);
    listSelectBeatItemControl.Add(id, item);
  }
}

void GameBeatMenu::ShowModeDecorations() {
  const bool normal = GameManager::gameModeSelect == AnalyticID::GameModeName::beat_normal;
  for (const auto& o : normalObj)
    if (o) o->SetActive(normal);
  for (const auto& o : horrorObj)
    if (o) o->SetActive(!normal);
}

void GameBeatMenu::CountdownEffectEnduraceReplayImg(bool active, float time) {
  if (!enduraceReplayImg) return;
  // Ends the previous countdown, which would otherwise go on changing the fill beside the new one.
  Tween::Kill(enduraceReplayImg->gameObject());
  if (!active) {
    // Stopped means the stage is silent: an empty bar says so (a bar frozen half way would not).
    enduraceReplayImg->SetFillAmount(0);
    return;
  }
  enduraceReplayImg->SetFillAmount(1);
  // The fill falls evenly from 1 to 0: with a time of 8 it stands at 0.5 after 4.
  Tween::FillAmount(*enduraceReplayImg, 0, time).SetEase(Tween::Ease::Linear);
}

void GameBeatMenu::ActiveShowAdLoadingObj(bool active) {
  if (showAdLoadingObj) showAdLoadingObj->SetActive(active);
}

void GameBeatMenu::SetShowAdLoadingTxt(const std::string& text) {
  if (showAdLoadingTxt) showAdLoadingTxt->text = text;
}

void GameBeatMenu::EnableGridLayout(bool enable) {
  if (gridLayoutGroup) gridLayoutGroup->SetEnabled(enable);
}

// Slots are looked up by the keys 0 to count - 1. A missing key, a dead reference or an empty slot
// each means not full; a list without slots counts as full.
bool GameBeatMenu::IsFullCharacterBeat() const {
  const int count = static_cast<int>(listCharacterBeatUIControl.Count());
  for (int i = 0; i < count; ++i) {
    Engine::Ref<CharacterBeatUIController> slot;
    if (!listCharacterBeatUIControl.TryGetValue(i, slot) || !slot || !slot->HaveBeat()) return false;
  }
  return true;
}

void GameBeatMenu::ReplayBeatBtnClick() {
  ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance();
  API* api = Ads();
  if (AdConfig().InterResetBeat && api) {
    // Raised before the ad is requested and lowered in the callback, so the manager can tell an ad
    // is pending for the whole wait.
    if (manager) manager->IsWatingShowAd = true;
    // The stage clears when the ad has closed, shown or not.
    api->ShowFull(Korvel::Ads::AdCallback(this,
                                          [](bool shown) {
                                            // Fetched again, because the manager seen at the press
                                            // may be gone by the time the ad closes.
                                            ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance();
                                            if (manager) {
                                              if (shown) manager->CheckWaitTimeAutoShowInter();
                                              manager->IsWatingShowAd = false;
                                            }
                                            EventDispatcher::PostEvent(EventID::RemoveAllBeat);
                                          }),
                  AnalyticID::LocationTracking::reset_beat, {}, true, true);
  } else {
    EventDispatcher::PostEvent(EventID::RemoveAllBeat);
  }
  ReportButton(ButtonName::BtnReplayBeat);
}

void GameBeatMenu::BackHomeBtnClick() {
  ReportButton(ButtonName::BtnBackHome, ScreenName::MenuHome,
               NormalMode() ? ScreenName::MenuBeatNormal : ScreenName::MenuBeatHorror);
  // Shared by the path with an ad and the one without. It captures nothing, so the ad callback can
  // hold a copy after this method has returned.
  auto goHome = [] {
    if (SceneLoadManager* loader = SceneLoadManager::Instance())
      loader->LoadSceneHome(true, SceneLoadManager::Mode::Single, false, 0);
  };
  API* api = Ads();
  if (!AdConfig().InterGameBeatBackHome || !api) {
    goHome();
    return;
  }
  if (ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance()) manager->IsWatingShowAd = true;
  api->ShowFull(Korvel::Ads::AdCallback(this,
                                        [goHome](bool shown) {
                                          ThrumboBeatGameManager* manager = ThrumboBeatGameManager::Instance();
                                          // Only an ad that was really shown stops the manager's
                                          // wait timer; the way home is taken in both cases.
                                          if (manager && shown) manager->StopWaitTimeAutoShowInter();
                                          goHome();
                                        }),
                AnalyticID::LocationTracking::game_beat_back_home, {}, true, true);
}

void GameBeatMenu::SettingBtnClick() {
  if (CanvasManager* canvas = CanvasManager::Instance()) canvas->Push(eUIName::SettingPopup);
  ReportButton(NormalMode() ? ButtonName::BtnSettingBeatNormal : ButtonName::BtnSettingBeatHorror,
               ScreenName::PopupSetting);
}

void GameBeatMenu::TutorialBtnClick() {
  if (objTutorial) objTutorial->SetActive(true);
}

// The first hit outside the dragged object decides. If that object is not a slot the result is
// null, even when a slot lies behind it.
CharacterBeatUIController* GameBeatMenu::SlotUnderPointer(const std::vector<Engine::UI::RaycastResult>& hits,
                                                          const Engine::GameObject* dragged) {
  for (const auto& hit : hits) {
    const Engine::GameObject* object = hit.gameObject;
    if (!object) continue;
    bool inDragged = false;
    // Walks up the parents, so a child of the dragged object is skipped as well; a null dragged
    // skips nothing.
    for (const Engine::GameObject* o = object; o && !inDragged; o = o->parent()) inDragged = o == dragged;
    if (inDragged) continue;
    return object->GetComponent<CharacterBeatUIController>();
  }
  return nullptr;
}

}  // namespace Thrumbo
