#pragma once
// GameBeatMenu — the beat stage's screen: the slots, the picker of every character, the bar progress, the
// replay (clear the stage), back-home, settings and tutorial buttons, and the "SHOW AD AFTER" overlay. It
// themes the stage for the selected mode and visual theme when it starts.
//
//   Start()                     buttons, the theme's background and tints, the picker (one item per
//                               character in index order, from selectBeatItemTemplate), mode decorations,
//                               then the native banner, collapsed (the standard banner where there is none)
//   CountdownEffectEnduraceReplayImg(active, time)   active: the bar drains from full to empty over `time`
//                               (linear); inactive: stopped and emptied, so a silent stage reads empty
//   ActiveShowAdLoadingObj(on) / SetShowAdLoadingTxt(text)   the ad overlay
//   EnableGridLayout(on)        the picker grid's layout on or off
//   IsFullCharacterBeat()       every slot 0 … n−1 holds a character
//   ReplayBeatBtnClick()        clears the stage (RemoveAllBeat on the bus); with the remote InterResetBeat
//                               after an interstitial ("reset_beat"), once it has closed, shown or not
//   BackHomeBtnClick()          home; with InterGameBeatBackHome after an interstitial
//                               ("game_beat_back_home"), whose showing stops the automatic countdown
//   SettingBtnClick() / HowToPlayBtnClick() (nothing) / TutorialBtnClick()
//   Every button reports its press (TrackingGameScreenButtonClick). Once the remote lists are in, the
//   free characters of the mode are unlocked and the picker takes its marks again.
//   SlotUnderPointer(hits, dragged)   the slot of the first hit that is not the dragged object
//
// Keyboard play (BeatKeyboardPlay on the same object): 1–7 select a slot, M mutes it, S solos it, Delete
// removes its character; arrows move through the picker and Enter places the highlighted character.
#include <string>
#include <vector>

#include "Beat/CharacterBeatUIController.h"
#include "Beat/SelectBeatItemUIController.h"
#include "Beat/TypeBackGround.h"
#include "Canvas/SingletonUI.h"
#include "Foundation/Dict.h"
#include "Platform/Engine/Math.h"
#include "Platform/UI/PointerEventData.h"

namespace Engine::UI {
class Button;
class GridLayoutGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace Thrumbo {

class GameBeatMenu : public Korvel::UIManager::SingletonUI<GameBeatMenu> {
 public:
  // Theme tints: the progress frame and the bottom bar.
  static constexpr Engine::Color kEnduranceNormal = Engine::Color::FromBytes(189, 0, 254, 255);
  static constexpr Engine::Color kBotNormal{0.141f, 0.373f, 0.537f, 1};
  static constexpr Engine::Color kEnduranceHorror{0, 0.960784f, 1, 1};
  static constexpr Engine::Color kBotHorror{0.149f, 0.0078f, 0.0078f, 1};

  Engine::Ref<Engine::UI::Button> replayBeatBtn, backHomeBtn, settingBtn, howToPlaybtn, btnTutorial;
  Engine::Ref<Engine::UI::Image> enduraceReplayImg;
  std::string selectBeatItemTemplate;  // template name of one picker item
  Engine::Ref<Engine::GameObject> posSpawnSelectBeatItem;
  Engine::Ref<Engine::UI::GridLayoutGroup> gridLayoutGroup;
  Korvel::Helper::Dict<int, Engine::Ref<SelectBeatItemUIController>> listSelectBeatItemControl;
  Korvel::Helper::Dict<int, Engine::Ref<CharacterBeatUIController>> listCharacterBeatUIControl;
  std::vector<Engine::Ref<Engine::GameObject>> normalObj, horrorObj;
  Engine::Ref<Engine::GameObject> showAdLoadingObj;
  Engine::Ref<Engine::GameObject> objTutorial;
  Engine::Ref<Engine::UI::Text> showAdLoadingTxt;
  Engine::Ref<Engine::UI::Image> img_Endurance;
  Engine::Ref<Engine::UI::Image> img_Bot;
  std::vector<Engine::Ref<TypeBackGround>> typebackGround;

  void Start() override;
  void Init(const Korvel::UIManager::UIArgs& args) override;

  void CountdownEffectEnduraceReplayImg(bool active, float time);
  void ActiveShowAdLoadingObj(bool active);
  void SetShowAdLoadingTxt(const std::string& text);
  void EnableGridLayout(bool enable);
  bool IsFullCharacterBeat() const;

  void ReplayBeatBtnClick();
  void BackHomeBtnClick();
  void SettingBtnClick();
  void HowToPlayBtnClick() {}
  void TutorialBtnClick();

  static CharacterBeatUIController* SlotUnderPointer(const std::vector<Engine::UI::RaycastResult>& hits,
                                                     const Engine::GameObject* dragged);

 private:
  void ShowThemeBackground();
  void TintByTheme();
  void BuildPicker();
  void ShowModeDecorations();
  Engine::Routine RefreshFreeCharacters();
};

}  // namespace Thrumbo
