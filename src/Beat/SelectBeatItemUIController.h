#pragma once
// SelectBeatItemUIController — one character of the beat picker: its icon, lock mark and ad mark. Its
// draggable child (DragBeatItemController) carries the character onto a slot.
//
//   Init(index, info)         the character index and its table entry (null: an item without an icon
//                             that no slot accepts); unlock and ad marks from the profile and remote lists
//   RefreshUnlockState()      the unlock and ad state read again (after the free-character pass)
//   UpdateUI()                marks and the theme's icon (horror themes: the horror icon; Home: unchanged)
//   SelectBeatItem(select)    on stage (icon greyed) or back in the picker
//   CanDrag()                 not on stage
//   MainBtnClick()            a tap on an ad-locked item asks for the rewarded ad (not while dragging)
//   UnlockWithAd(callback)    the rewarded-ad unlock; on success stored for good, then the callback
//   SetHighlighted(on)        keyboard play: the picker's highlight frame
//
// Rewarded ads go through the ad facade (ShowReward, button BtnUnlockBeatAdNormal or …Horror by mode);
// `RewardedAd`, when set, takes the request instead (tools and tests). Without either the request ends at
// once without a reward (the item stays locked). A reward unlocks for good in the mode (stored), restarts
// the automatic-interstitial period, runs the callback (a drop places the character), then reports
// TrackingUnlockBeat; the request itself reports the BtnSelectBeatAd press.
#include <functional>
#include <memory>

#include "Analytics/TrackingManagerCustomIds.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI
struct CharacterResourceInfo;
class CharacterResourceData;

namespace Thrumbo {

class SelectBeatItemUIController : public Engine::Component {
 public:
  using Action = std::function<void()>;
  using RewardedAdRequest =
      std::function<void(std::function<void(bool rewarded)> onClosed, TrackingManagerCustomIds::ButtonName button)>;
  static inline RewardedAdRequest RewardedAd;

  static constexpr float kSelectedGrey = 0.3529412f;

  Engine::Ref<Engine::UI::Image> iconImg;
  Engine::Ref<Engine::UI::Image> bgImg;
  Engine::Ref<Engine::UI::Button> mainBtn;
  Engine::Ref<Engine::GameObject> iconAdObj;
  Engine::Ref<Engine::GameObject> lockObj;
  const ::CharacterResourceInfo* CharacterResourceInfo = nullptr;  // valid while `table` lives
  std::shared_ptr<const CharacterResourceData> table;
  int Index = -1;
  bool IsSelected = false;
  bool ItemUnlocked = false;
  bool ItemRewardAd = false;
  bool IsDraging = false;
  // Desktop addition (may be unset).
  Engine::Ref<Engine::GameObject> highlightObj;

  bool CanDrag() const { return !IsSelected; }

  void Start() override;
  void Init(int index, const ::CharacterResourceInfo* info);
  void UpdateUI();
  void RefreshUnlockState();  // the unlock and ad marks read again from the profile and remote lists
  void SelectBeatItem(bool select);
  void MainBtnClick();
  void UnlockWithAd(Action callback);
  void SetHighlighted(bool on);

 private:
  bool wired_ = false;
};

}  // namespace Thrumbo
