/*
 * Drives the home screen from button click to scene load. Start binds the buttons; a theme card
 * goes through a click method that may show an interstitial first, and then through an action
 * method that blocks clicks, records the mode, asks SceneLoadManager for the scene and reports the
 * button. The voice quiz goes straight to its action. The chosen mode and theme are left in shared
 * state outside this object, where they outlast the home scene.
 */
#include "Flow/HomeMenu.h"

#include "Audio/AudioManager.h"
#include "Canvas/CanvasManager.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Flow/FlowAds.h"
#include "Flow/FlowTracking.h"
#include "Flow/ModeSelect.h"
#include "Flow/Orientation.h"
#include "Flow/SceneLoadManager.h"
#include "Foundation/EventDispatcher.h"
#include "GameData/GameData.h"
#include "Platform/UI/Button.h"

using Korvel::FirebaseService::FirebaseRemote;
using Korvel::UIManager::CanvasManager;
using Korvel::UIManager::eUIName;

namespace {

// False when there is no remote configuration, so the mode then starts without an ad.
bool InterHomeSelectMode() {
  FirebaseRemote* remote = FirebaseRemote::IsInstanceValid() ? FirebaseRemote::Instance() : nullptr;
  return remote && remote->GetShowAdConfig().InterHomeSelectMode;
}

}  // namespace

// Unset button references are skipped, so a layout may leave out cards or buttons.
void HomeMenu::Start() {
  struct Card {
    Engine::Ref<Engine::UI::Button>& button;
    StateGame theme;
    bool horror;
  };
  const Card cards[] = {{playGameBeatBtn, StateGame::Nomal, false},
                        {btnNoenl, StateGame::Christmas, false},
                        {btnHorror, StateGame::Horror, true},
                        {btnHorrorChistmas, StateGame::ChristmasHorror, true}};
  for (const Card& card : cards) {
    if (!card.button) continue;
    // Copied out of the table because the listener runs long after Start has returned and the
    // local array is gone.
    const StateGame theme = card.theme;
    const bool horror = card.horror;
    card.button->onClick.AddListener([this, theme, horror] {
      if (horror) {
        PlayGameBeatHorrorBtnClick();
      } else {
        PlayGameBeatBtnClick();
      }
      // Written after the click method returns, so code running inside that call still sees the
      // earlier theme. Clicking btnHorror, for example, runs PlayGameBeatHorrorBtnClick first and
      // then sets Horror.
      GameData::stateSelect = theme;
    });
  }
  if (guessVoiceBtn) guessVoiceBtn->onClick.AddListener([this] { PlayGameGuessVoiceBtnClickAction(); });
  if (settingBtn) settingBtn->onClick.AddListener([this] { SettingBtnClick(); });

  // Clears the theme left by the last game, since stateSelect is static and survives scene
  // changes.
  GameData::stateSelect = StateGame::Home;
  if (Korvel::Audio::AudioManager* audio = Korvel::Audio::AudioManager::Instance()) {
    audio->PlayMusic(Korvel::Audio::eMusicName::BGM, true);
    audio->Fade(1, 1);
  }
  SetActiveNative(true);
  // A banner still waiting from an earlier run is stopped first, so only one delayed request is
  // pending.
  if (banner_) StopCoroutine(banner_);
  banner_ = StartCoroutine(ShowNativeBannerLater());
}

Engine::Routine HomeMenu::ShowNativeBannerLater() {
  co_await Engine::WaitForSeconds{1};
  FlowAds::ShowNativeBanner();
}

// Remove-ads overrides a request to show: SetActiveNative(true) then switches the frame off, while
// false hides it in either case.
void HomeMenu::SetActiveNative(bool isShow) {
  if (!nativeObj) return;
  nativeObj->SetActive(isShow && !FlowAds::IsRemoveAds());
}

// Announces the change through the event dispatcher as well, so listeners elsewhere can react, and
// then hides this screen's own frame.
void HomeMenu::HideNative() {
  Korvel::EventDispatcher::PostEvent(Korvel::EventID::DisableNativeAdPubScale, this);
  SetActiveNative(false);
}

void HomeMenu::ShowBlocker() {
  if (blockClickObj) blockClickObj->SetActive(true);
}

void HomeMenu::PlayGameBeatBtnClick() {
  Flow::RequestOrientation(Engine::ScreenOrientation::LandscapeLeft);
  HideNative();
  if (InterHomeSelectMode()) {
    // The ad may close after this menu has been destroyed, so the callback holds an engine
    // reference and tests it before calling back. The bool is ignored: the mode starts whether or
    // not an ad was shown.
    Engine::Ref<HomeMenu> self(this);
    FlowAds::ShowHomeSelectInterstitial(this, AnalyticID::LocationTracking::game_beat_normal_home_select, [self](bool) {
      if (self) self->PlayGameBtnClickAction();
    });
  } else {
    PlayGameBtnClickAction();
  }
}

// The mode is recorded before the load is requested, so the new scene can't start with the
// previous choice. Hiding the native frame again covers direct calls to this public method; after
// a card click it is already hidden.
void HomeMenu::PlayGameBtnClickAction() {
  ShowBlocker();
  HideNative();
  Flow::SelectMode(GameModeName::beat_normal);
  if (SceneLoadManager* loader = SceneLoadManager::Instance()) loader->LoadSceneGameBeat(true);
  FlowTracking::ButtonClick(FlowTracking::Button::BtnBeatNormalModeSelect, FlowTracking::Screen::MenuBeatNormal,
                            FlowTracking::Screen::MenuHome);
}

void HomeMenu::PlayGameBeatHorrorBtnClick() {
  HideNative();
  if (InterHomeSelectMode()) {
    Engine::Ref<HomeMenu> self(this);
    // The same flow as the normal entry, but with its own ad location and its own action method.
    FlowAds::ShowHomeSelectInterstitial(this, AnalyticID::LocationTracking::game_beat_horror_home_select, [self](bool) {
      if (self) self->PlayGameHorrorBtnClickAction();
    });
  } else {
    PlayGameHorrorBtnClickAction();
  }
}

// Loads the same scene as the normal entry; only the selected mode tells the two apart.
void HomeMenu::PlayGameHorrorBtnClickAction() {
  ShowBlocker();
  HideNative();
  Flow::SelectMode(GameModeName::beat_horror);
  if (SceneLoadManager* loader = SceneLoadManager::Instance()) loader->LoadSceneGameBeat(true);
  FlowTracking::ButtonClick(FlowTracking::Button::BtnBeatHorrorModeSelect, FlowTracking::Screen::MenuBeatHorror,
                            FlowTracking::Screen::MenuHome);
}

// Has no interstitial step, so the blocker goes up and the load is requested within the click
// itself.
void HomeMenu::PlayGameGuessVoiceBtnClickAction() {
  ShowBlocker();
  HideNative();
  Flow::SelectMode(GameModeName::guess_voice);
  if (SceneLoadManager* loader = SceneLoadManager::Instance()) loader->LoadSceneGameGuessVoice(true);
  FlowTracking::ButtonClick(FlowTracking::Button::BtnGuessVoiceModeSelect, FlowTracking::Screen::MenuGuessVoice,
                            FlowTracking::Screen::MenuHome);
}

void HomeMenu::SettingBtnClick() {
  if (CanvasManager* canvas = CanvasManager::Instance()) canvas->Push(eUIName::SettingPopup);
  FlowTracking::ButtonClick(FlowTracking::Button::BtnSettingHome, FlowTracking::Screen::PopupSetting,
                            FlowTracking::Screen::None);
}
