#pragma once
// AddItemEffectManager — the reward effect: a panel pops up, item icons fly from it to the kind's counter
// and the shown balance (the profile's CoinFake / DiamondFake) ticks up as each lands; and the small
// spend/earn label beside a counter. A scene singleton with its own overlay canvas; the icons are pooled.
//
// Flights (value ≤ 0: nothing at all). amount = min(amountItem, value) icons fly, `timeBetween` apart; each
// is worth ⌊value / amount⌋ and the last also carries value mod amount, so the counter reaches +value
// exactly when the last lands. With canSetData the stored Coin or Diamond rises by value at once (other
// kinds: nothing) and UpdateData is posted. Per landing: the shown balance of Coin or Diamond rises by the
// icon's worth, UpdateData, callbackOne, CollectDiamond for diamonds and CollectCoin otherwise, a Small
// vibration. After the last launch: 2 s for Type2, else 1 s; then the panel closes and `callback` runs.
//   ShowItemsUI(type, value, amountItem, ...)                 panel at posRewardUI → the kind's counter
//   ShowItemsUIWithStartPos(type, startPosTrans, ...)         that object → the kind's counter, no panel
//   ShowItemsUIWithEndPos(type, endPosTrans, ...)             panel → that object, always Type1
//   ShowItemsUIWithPos(type, startTrans, endTrans, ...)       object → object, no panel
//   ShowItemsSpriteToPos(type, start, end, amount, ...)       world-space icons on game time (no counter)
//   ShowSpendItemUI(type, value, isSpend)                     the kind's floating label (none: nothing)
//   StopAll()                                                 cancels every running effect sequence
// The bus event ShowSpendItemUI carries (type, text, isSpend); missing or mistyped entries take 0, "" and
// true (a mistyped one is logged) and nothing is read past the end.
//
// Flight shapes (UI flights on real time): Type1 scatters the start, curves through a random via point
// along a Catmull-Rom path eased by animationCurveUI; Type2 bursts to a random via point in 0.2 s
// (out-back) then arcs through a side point 2 units off the line to the counter (in-back); Type3 jumps
// (height 3, in-back). Distances are in world units of the scene camera (its pixels per unit; worldUnit
// pixels without a camera). A kind with no counter flies to the world origin.
//
// On UpdateCanvas the overlay canvas takes the scene CanvasManager's render mode and camera, the sorting
// layer "UI" and order 1, so it draws over the scene's screens. Frame thread only.
#include <functional>
#include <memory>
#include <vector>

#include "Effects/ItemEffectTypes.h"
#include "Effects/ItemShowSpriteController.h"
#include "Effects/ItemShowUIController.h"
#include "Effects/ItemSpendShowUIController.h"
#include "Foundation/EventCallback.h"
#include "Foundation/SingletonBehaviour.h"
#include "GameData/ItemResourceData.h"
#include "Platform/Tween/Curve.h"
#include "Platform/UI/Canvas.h"

namespace Korvel::UIManager {

class AddItemEffectManager : public SingletonBehaviour<AddItemEffectManager> {
 public:
  using Callback = std::function<void()>;

  std::shared_ptr<const ItemResourceData> itemResourceData;  // loaded from the store when not set
  Engine::Ref<Engine::UI::Canvas> canvas;
  Engine::Ref<Engine::UI::RectTransform> canvasUI;
  Engine::Ref<Engine::UI::RectTransform> posRewardUI;
  std::vector<PositionShowItemEffect> listPosShowItemEffect;
  Tween::Curve animationCurveSprite;
  Tween::Curve animationCurveUI;
  int countShowUI = 0;
  std::vector<PositionShowItemSpendEffect> listPosShowItemSpendEffect;
  float worldUnit = 100;  // pixels per distance unit when the scene has no camera

  void ShowItemsUI(ItemResourceType itemType, int valueReward, int amountItem, float startScale = 1, float endScale = 1,
                   float startAngle = 0, float endAngle = 0, float timeBetween = 0.1f, float timeMove = 1,
                   bool startFadeIn = false, Callback callbackOne = {}, Callback callback = {},
                   bool effectItemDone = true, bool canSetData = true, TypeEffect typeEffect = TypeEffect::Type1);
  void ShowItemsUIWithStartPos(ItemResourceType itemType, Engine::Transform* startPosTrans, int valueReward,
                               int amountItem, float startScale = 1, float endScale = 1, float startAngle = 0,
                               float endAngle = 0, float timeBetween = 0.1f, float timeMove = 1,
                               bool startFadeIn = false, Callback callbackOne = {}, Callback callback = {},
                               bool effectItemDone = true, bool canSetData = true,
                               TypeEffect typeEffect = TypeEffect::Type1);
  void ShowItemsUIWithEndPos(ItemResourceType itemType, Engine::Transform* endPosTrans, int valueReward, int amountItem,
                             float startScale = 1, float endScale = 1, float startAngle = 0, float endAngle = 0,
                             float timeBetween = 0.1f, float timeMove = 1, bool startFadeIn = false,
                             Callback callbackOne = {}, Callback callback = {}, bool effectItemDone = true,
                             bool canSetData = true);
  void ShowItemsUIWithPos(ItemResourceType itemType, Engine::Transform* startTrans, Engine::Transform* endTrans,
                          int valueReward, int amountItem, float startScale = 1, float endScale = 1,
                          float startAngle = 0, float endAngle = 0, float timeBetween = 0.1f, float timeMove = 1,
                          bool startFadeIn = false, Callback callbackOne = {}, Callback callback = {},
                          bool effectItemDone = true, bool canSetData = true,
                          TypeEffect typeEffect = TypeEffect::Type1);
  void ShowItemsSpriteToPos(ItemResourceType itemType, Engine::Transform* startPosTrans, Engine::Transform* endPosTrans,
                            int amount, float startScale = 1, float endScale = 1, float startAngle = 0,
                            float endAngle = 0, float timeBetween = 0.1f, float timeMove = 1, Callback callbackOne = {},
                            Callback callback = {});
  void ShowSpendItemUI(ItemResourceType type, const std::string& value, bool isSpend);
  void StopAll();

  // The bus payload of ShowSpendItemUI, read with count and type checks.
  struct SpendPayload {
    ItemResourceType type = ItemResourceType::None;
    std::string value;
    bool isSpend = true;
  };
  static SpendPayload ReadSpendPayload(const EventParams& params);
  // The icon worths of a flight of `value` over `amountItem` icons (empty for value ≤ 0).
  static std::vector<int> IconWorths(int value, int amountItem);

  void FollowSceneCanvas();
  const ItemResourceInfo* InfoOf(ItemResourceType type) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Flight;
  // Every UI flight: from the reward panel (withPanel) or `start`, to `end` or the kind's counter.
  void Fly(bool withPanel, Engine::Transform* start, Engine::Transform* end, ItemResourceType itemType, int valueReward,
           int amountItem, float startScale, float endScale, float startAngle, float endAngle, float timeBetween,
           float timeMove, bool startFadeIn, Callback callbackOne, Callback callback, bool effectItemDone,
           bool canSetData, TypeEffect typeEffect);
  void Begin(const std::shared_ptr<Flight>& flight);
  Engine::Routine Launches(std::shared_ptr<Flight> flight, ItemShowUIController* panel);
  void Launch(const std::shared_ptr<Flight>& flight, int i, Engine::Vec3 start);
  void Land(const std::shared_ptr<Flight>& flight, ItemShowUIController* icon, int worth);
  Engine::Routine SpriteLaunches(std::shared_ptr<Flight> flight);
  Engine::Vec3 CounterPosition(ItemResourceType type) const;
  float Unit() const;
  void OnShowSpendItemUI(Engine::Component* sender, const EventParams& params);
  void OnUpdateCanvas();

  EventCallback spendListener_;
  EventCallback canvasListener_;
  bool listening_ = false;
};

}  // namespace Korvel::UIManager
