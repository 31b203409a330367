#pragma once
// HomeMenu — the home screen: four theme cards for the beat stage, the voice-quiz button and settings.
//
//   Start           binds the cards (each starts its mode, then sets the theme), theme Home, the home
//                   music fading in over a second, the native frame, and the native banner a second later
//   playGameBeatBtn → Nomal, btnNoenl → Christmas: the normal entry (PlayGameBeatBtnClick)
//   btnHorror → Horror, btnHorrorChistmas → ChristmasHorror: the horror entry (PlayGameBeatHorrorBtnClick),
//                   so the horror themes play their horror loops on horror-length bars
//   guessVoiceBtn   PlayGameGuessVoiceBtnClickAction
//   settingBtn      SettingBtnClick: pushes SettingPopup (twice pressed, two popups)
//   PlayGameBeatBtnClick / PlayGameBeatHorrorBtnClick   the home-select interstitial when the remote
//                   ShowAdConfig asks for it, then PlayGameBtnClickAction / PlayGameHorrorBtnClickAction:
//                   click blocker on, mode set, "GamePlayBeat" loaded, the button reported
//   SetActiveNative(show)   the native-ad frame, never with remove-ads
// The click blocker stays up until the next scene replaces this one, so one choice starts one load.
#include "Analytics/AnalyticID.h"
#include "Canvas/SingletonUI.h"
#include "Platform/Engine/Object.h"

namespace Engine::UI {
class Button;
}

class HomeMenu : public Korvel::UIManager::SingletonUI<HomeMenu> {
 public:
  using GameModeName = AnalyticID::GameModeName;

  Engine::Ref<Engine::UI::Button> playGameBeatBtn, btnNoenl, btnHorror, btnHorrorChistmas;
  Engine::Ref<Engine::UI::Button> guessVoiceBtn;
  Engine::Ref<Engine::UI::Button> settingBtn;
  Engine::Ref<Engine::GameObject> blockClickObj;
  Engine::Ref<Engine::GameObject> nativeObj;

  void PlayGameBeatBtnClick();
  void PlayGameBtnClickAction();
  void PlayGameBeatHorrorBtnClick();
  void PlayGameHorrorBtnClickAction();
  void PlayGameGuessVoiceBtnClickAction();
  void SettingBtnClick();
  void SetActiveNative(bool isShow);

  void Start() override;

 private:
  void ShowBlocker();
  void HideNative();
  Engine::Routine ShowNativeBannerLater();
  Engine::Coroutine banner_;
};
