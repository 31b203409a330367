#pragma once
// CharacterBeatUIController — one place on the beat stage: empty, or holding the character dragged onto
// it from the picker. An occupied slot shows the character's skeleton in the theme's skin, plays its loop
// through its own audio object, and shows its mute, solo and remove buttons.
//
// Slots never start a loop on their own: every StartBeatFrame of the beat manager restarts every occupied
// slot's loop from its beginning (a bar-long loop restarted at its bar is not heard: the mixer continues it
// untouched), and a newly placed character waits silently for the next bar unless it started the clock.
//
//   HaveBeat()                  a character stands here
//   CheckSelectBeat(item)       place (an empty slot only) or, with null, remove (an occupied slot only)
//   RestartBeat() / StopBeat()  the bar restart of the loop / stop the loop
//   ChangeState(state, isLoop)  the animation state (Playing: the theme's dance; Idle: "idle" after a random
//                               0–1 s, so idle slots breathe out of step)
//   SoundBtnClick()             mute toggle: the grey copy shows while muted
//   HeadphoneBtnClick()         solo toggle: every other occupied slot muted while this one solos
//   HeadphonePlayAloneEvent()   another slot's solo changed: mute while a solo exists, else audible
//   XBtnClick() / OnPointerDownMainClick()   remove the character
//   SetMixState(mute, solo)     an occupied slot takes a remembered or shared state as it stands (icons,
//                               look, the loop's mute, the manager's solo slot), without touching the others
//   Look(theme)                 the theme's loop choice, skin and dance
//
// Bus: StartBeatFrame, ReplayAllBeatFrame, RemoveAllBeat, HeadphonePlayAlone and CheckPlayOnly while enabled.
// Desktop additions: a state badge (crossed speaker while muted, star while soloing) so states read without
// colour, and a selection frame for keyboard play.
#include <memory>
#include <string>

#include "Animation/Color32.h"
#include "Audio/AudioNames.h"
#include "Foundation/EventCallback.h"
#include "GameData/StateGame.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Engine::UI {
class Button;
class EventTrigger;
class Image;
class PointerEventData;
class RectTransform;
class Sprite;
}  // namespace Engine::UI
namespace Korvel::Audio {
class AudioObjectController;
}
namespace Korvel::SpineAnimation {
class SpineUIAnimationController;
}
struct CharacterResourceInfo;

namespace Thrumbo {

class SelectBeatItemUIController;

class CharacterBeatUIController : public Engine::Component {
 public:
  enum class CharacterBeatState { None = 0, Idle = 1, Playing = 2, WaitingDrop = 3 };
  using SpritePtr = std::shared_ptr<const Engine::UI::Sprite>;

  struct ThemeLook {
    bool horrorLoop;  // audioBeatHorrorName, else audioBeatName
    const char* skin;
    const char* animation;  // null: the playing step does nothing
  };
  static ThemeLook Look(StateGame theme);

  static constexpr Korvel::Color32 kOpaqueWhite{255, 255, 255, 255};
  static constexpr Korvel::Color32 kClearWhite{255, 255, 255, 0};
  static constexpr Korvel::Color32 kClearGrey{100, 100, 100, 0};
  static constexpr Korvel::Color32 kOpaqueGrey{100, 100, 100, 255};
  static constexpr float kRestY = -150;      // the skeletons' container at rest (anchored y)
  static constexpr float kAwayY = -1000;     // where it drops to when the character leaves
  static constexpr float kMoveSpeed = 4000;  // units per second, both ways

  Engine::Ref<Korvel::Audio::AudioObjectController> audioObjectController;
  Engine::Ref<Korvel::SpineAnimation::SpineUIAnimationController> spineUIAnimationController;
  Engine::Ref<Korvel::SpineAnimation::SpineUIAnimationController> spineUIAnimationControllerFake;
  Engine::Ref<Engine::UI::RectTransform> characterSpineRect;
  Engine::Ref<Engine::UI::EventTrigger> mainEventTrigger;
  Engine::Ref<Engine::GameObject> controlObj;
  Engine::Ref<Engine::UI::Button> soundBtn;
  Engine::Ref<Engine::UI::Image> soundIconImg;
  SpritePtr soundOnSprite, soundOffSprite;
  Engine::Ref<Engine::UI::Button> headphoneBtn;
  Engine::Ref<Engine::UI::Image> headphoneIconImg;
  SpritePtr headphoneOnSprite, headphoneOffSprite;
  Engine::Ref<Engine::UI::Button> xBtn;
  Engine::Ref<Engine::UI::Image> xIconImg;
  // Desktop additions (may be unset).
  Engine::Ref<Engine::UI::Image> stateBadgeImg;
  SpritePtr mutedBadgeSprite, soloBadgeSprite;
  Engine::Ref<Engine::GameObject> selectionObj;

  CharacterBeatState currentState = CharacterBeatState::None;
  Engine::Ref<SelectBeatItemUIController> currentSelectBeatItemUI;
  bool isPlayingBeat = false;
  bool isMute = false;
  bool isPlayAlone = false;

  bool HaveBeat() const { return currentSelectBeatItemUI.alive(); }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void CheckSelectBeat(SelectBeatItemUIController* item);
  void RestartBeat();
  void StopBeat();
  void ChangeState(CharacterBeatState state, bool isLoop = false);
  void SoundBtnClick();
  void HeadphoneBtnClick();
  void HeadphonePlayAloneEvent();
  void XBtnClick();
  void SetMixState(bool mute, bool solo);
  void OnPointerDownMainClick(Engine::UI::PointerEventData& data);
  void EffectSelectBeat();
  void EffectUnselectBeat();
  void WatingDropState() {}

  // Keyboard play: the selection frame.
  void SetSelected(bool selected);

 private:
  const CharacterResourceInfo* Info() const;
  Korvel::Audio::eSoundName LoopSound() const;
  void PlayingStep();
  void IdleStep();
  Engine::Routine IdleAfterDelay();
  void ApplyMuteLook();
  void UpdateBadge();
  void SetColors(Korvel::Color32 main, Korvel::Color32 fake);
  void ReturnToDefaultSkeleton();

  void OnStartBeatFrame();
  void OnReplayAllBeatFrame();
  void OnRemoveAllBeat();
  void OnHeadphonePlayAlone(Engine::Component* sender, const Korvel::EventParams& params);
  void OnCheckPlayOnly(Engine::Component* sender, const Korvel::EventParams& params);

  Engine::Coroutine idle_;
  bool listening_ = false;
};

}  // namespace Thrumbo
