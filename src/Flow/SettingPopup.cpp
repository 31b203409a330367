/*
 * Shows the profile's music, sound and vibration settings as rows and flips one of them per click.
 * A click writes the inverted value to the profile, hands music and sound on to the audio manager,
 * redraws the row from the profile and then reports itself. The popup keeps no copy of the
 * settings, so a redraw shows what the profile holds. Closing ends in one handler, reached through
 * the animator's end callback or directly when there is no animator.
 */
#include "Flow/SettingPopup.h"

#include "Audio/AudioManager.h"
#include "Canvas/PopupAnimatorController.h"
#include "Flow/FlowAds.h"
#include "Flow/FlowTracking.h"
#include "Flow/HomeMenu.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

using Korvel::Audio::AudioManager;

namespace {

GameData* Profile() { return GameData::Instance(); }

}  // namespace

// The platform comes in as an argument, so the result depends on the arguments alone: "1.2.3" with
// build "45" gives "Version 1.2.3(45)", and the same pair with iOS true gives "Version 1.2.3".
std::string SettingPopup::VersionText(const std::string& version, const std::string& buildVersion, bool iOS) {
  std::string text = "Version " + version;
  if (!iOS && buildVersion != "0") text += Engine::Log::Format("({0})", buildVersion);
  return text;
}

void SettingPopup::Awake() {
  // A reference that is already set is kept; the lookup only fills an empty one.
  if (!popupAnimatorController) popupAnimatorController = GetComponent<Korvel::UIManager::PopupAnimatorController>();
}

void SettingPopup::Start() {
  // With an animator present, CloseBtnClick only starts the animation, so this binding is what
  // gets the popup popped.
  if (popupAnimatorController) popupAnimatorController->SetEventEndAnimClosePopup([this] { EventEndAnimClosePopup(); });
  if (musicBtn) musicBtn->onClick.AddListener([this] { MusicBtnClick(); });
  if (soundBtn) soundBtn->onClick.AddListener([this] { SoundBtnClick(); });
  if (vibrationBtn) vibrationBtn->onClick.AddListener([this] { VibrationBtnClick(); });
  if (closeBtn) closeBtn->onClick.AddListener([this] { CloseBtnClick(); });
  UpdateVersionTxt();
  if (GameData::stateSelect != StateGame::Home && content && tfHorizontal) {
    // Anchors and pivot go first because the anchored position is measured relative to them.
    content->SetAnchors(tfHorizontal->anchorMin(), tfHorizontal->anchorMax());
    content->SetPivot(tfHorizontal->pivot());
    content->SetAnchoredPosition(tfHorizontal->anchoredPosition());
  }
}

void SettingPopup::OnEnable() {
  if (popupAnimatorController) popupAnimatorController->OpenAnimator(true);
  // Settings changed elsewhere are not pushed to the rows, so each showing reads them again.
  UpdateUIMusicBtn();
  UpdateUISoundBtn();
  UpdateUIVibrationBtn();
}

void SettingPopup::Row(bool on, Engine::UI::Image* icon, const SpritePtr& onSprite, const SpritePtr& offSprite,
                       Engine::UI::Image* bg, Engine::UI::Text* title) {
  if (icon) {
    icon->sprite = on ? onSprite : offSprite;
    // The native size comes from the sprite, so an icon left without one keeps its current size.
    if (icon->sprite) icon->SetNativeSize();
  }
  if (bg) bg->sprite = on ? bgOnSprite : bgOffSprite;
  if (title) title->text = on ? "ON" : "OFF";
}

void SettingPopup::UpdateUIMusicBtn() {
  GameData* profile = Profile();
  // With no profile the row shows as off.
  Row(profile && profile->Music(), musicIconImg.get(), musicOnSprite, musicOffSprite, musicBgImg.get(),
      musicTitleTxt.get());
}

void SettingPopup::UpdateUISoundBtn() {
  GameData* profile = Profile();
  Row(profile && profile->SoundFX(), soundIconImg.get(), soundOnSprite, soundOffSprite, soundBgImg.get(),
      soundTitleTxt.get());
}

void SettingPopup::UpdateUIVibrationBtn() {
  GameData* profile = Profile();
  Row(profile && profile->Vibrate(), vibrationIconImg.get(), vibrationOnSprite, vibrationOffSprite,
      vibrationBgImg.get(), vibrationTitleTxt.get());
}

void SettingPopup::MusicBtnClick() {
  GameData* profile = Profile();
  // Without a profile the click changes nothing and is not reported.
  if (!profile) return;
  // Read once before writing, so the profile and the audio manager receive the same value.
  const bool on = !profile->Music();
  profile->SetMusic(on);
  if (AudioManager* audio = AudioManager::Instance()) audio->SetMusic(on);
  UpdateUIMusicBtn();
  FlowTracking::ButtonClick(FlowTracking::Button::BtnMusicSetting, FlowTracking::Screen::None,
                            FlowTracking::Screen::None);
}

void SettingPopup::SoundBtnClick() {
  GameData* profile = Profile();
  if (!profile) return;
  const bool on = !profile->SoundFX();
  profile->SetSoundFX(on);
  if (AudioManager* audio = AudioManager::Instance()) audio->SetSFX(on);
  UpdateUISoundBtn();
  FlowTracking::ButtonClick(FlowTracking::Button::BtnSoundSetting, FlowTracking::Screen::None,
                            FlowTracking::Screen::None);
}

void SettingPopup::VibrationBtnClick() {
  GameData* profile = Profile();
  if (!profile) return;
  profile->SetVibrate(!profile->Vibrate());
  UpdateUIVibrationBtn();
  FlowTracking::ButtonClick(FlowTracking::Button::BtnVibrationSetting, FlowTracking::Screen::None,
                            FlowTracking::Screen::None);
}

void SettingPopup::CloseBtnClick() {
  if (popupAnimatorController) {
    popupAnimatorController->CloseAnimator(true);
  } else {
    EventEndAnimClosePopup();
  }
}

void SettingPopup::EventEndAnimClosePopup() {
  // What follows the pop uses static calls only and touches no member of this popup.
  Pop();
  FlowTracking::ButtonClick(FlowTracking::Button::BtnClose, FlowTracking::Screen::None,
                            FlowTracking::Screen::PopupSetting);
  if (HomeMenu::IsInstanceValid()) FlowAds::ShowNativeBanner();
}

void SettingPopup::UpdateVersionTxt() {
  if (!versionTxt) return;
  versionTxt->text = VersionText(Engine::Application::version(), FlowAds::BuildVersion(),
                                 Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer);
}
