#pragma once
// SettingPopup — music, sound effects and vibration switches, and the version text; shared by every
// scene (pushed as SettingPopup).
//
//   first frame      end of the close animation → EventEndAnimClosePopup; the rows and close bound; the
//                    version text; in a game scene (theme not Home) the content moves to tfHorizontal
//   each showing     the open animation, then the three rows refreshed from the profile
//   a row            icon on/off sprite (at the sprite's own size), background on/off, title "ON"/"OFF"
//   MusicBtnClick    Music inverted, applied through AudioManager::SetMusic (off: the music group at -80 dB
//                    and MusicVolume stored 0), row refreshed, reported; SoundBtnClick the same with SoundFX
//                    and SetSFX; VibrationBtnClick inverts Vibrate only
//   CloseBtnClick    the close animation; at its end the popup pops, reports BtnClose, and on the home
//                    screen asks for the native banner again
//   UpdateVersionTxt "Version <app version>", followed by "(<build>)" when the settings asset's build
//                    version is not "0" (never on iOS)
#include <memory>
#include <string>

#include "Canvas/BaseUI.h"
#include "Platform/Engine/Object.h"

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Engine::UI
namespace Korvel::UIManager {
class PopupAnimatorController;
}

class SettingPopup : public Korvel::UIManager::BaseUI {
 public:
  using SpritePtr = std::shared_ptr<const Engine::UI::Sprite>;

  Engine::Ref<Korvel::UIManager::PopupAnimatorController> popupAnimatorController;
  Engine::Ref<Engine::UI::Button> musicBtn, soundBtn, vibrationBtn, closeBtn;
  Engine::Ref<Engine::UI::Text> musicTitleTxt, soundTitleTxt, vibrationTitleTxt;
  Engine::Ref<Engine::UI::Image> musicIconImg, soundIconImg, vibrationIconImg;
  Engine::Ref<Engine::UI::Image> musicBgImg, soundBgImg, vibrationBgImg;
  Engine::Ref<Engine::UI::Text> versionTxt;
  SpritePtr musicOnSprite, musicOffSprite, soundOnSprite, soundOffSprite, vibrationOnSprite, vibrationOffSprite;
  SpritePtr bgOnSprite, bgOffSprite;
  Engine::Ref<Engine::UI::RectTransform> content;
  Engine::Ref<Engine::UI::RectTransform> tfHorizontal;

  void Init(const Korvel::UIManager::UIArgs& args) override { BaseUI::Init(args); }

  void MusicBtnClick();
  void SoundBtnClick();
  void VibrationBtnClick();
  void CloseBtnClick();
  void UpdateUIMusicBtn();
  void UpdateUISoundBtn();
  void UpdateUIVibrationBtn();
  void UpdateVersionTxt();
  void EventEndAnimClosePopup();

  // "Version 1.2.3" or "Version 1.2.3(45)".
  static std::string VersionText(const std::string& version, const std::string& buildVersion, bool iOS);

  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void Row(bool on, Engine::UI::Image* icon, const SpritePtr& onSprite, const SpritePtr& offSprite,
           Engine::UI::Image* bg, Engine::UI::Text* title);
};
