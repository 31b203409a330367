/*
 * Plays reward effects: icons fly from a start to a counter and add their share on arrival, and a
 * label shows spending or earning. A UI flight passes from its entry method through Fly into a
 * shared Flight, then to Begin, which updates the profile and opens the panel, to the Launches
 * coroutine, to Launch for one icon and to Land when its tween ends. Coroutine and tween callbacks
 * share the Flight, which keeps it alive between frames. World-space sprites take a shorter path
 * without panel, profile or worths. Pooled icons are held through Refs, since they may be gone
 * when a tween ends.
 */
#include "Effects/AddItemEffectManager.h"

#include <algorithm>
#include <cmath>

#include "Audio/AudioManager.h"
#include "Audio/VibrationManager.h"
#include "Canvas/CanvasManager.h"
#include "Foundation/EventDispatcher.h"
#include "Foundation/Pooling/PoolingManager.h"
#include "Foundation/Random.h"
#include "GameData/GameData.h"
#include "GameData/LayerName.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Tween/Create.h"
#include "Platform/Tween/Manager.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/UI/Camera.h"
#include "Platform/UI/UITweens.h"

namespace Korvel::UIManager {

using Engine::Vec3;
using ObjectPool::ePoolName;
using ObjectPool::PoolingManager;

// Everything one flight needs after its entry method has returned. Fly fills it by position, so
// the order of the fields here and the order of its list must change together.
struct AddItemEffectManager::Flight {
  ItemResourceType type = ItemResourceType::None;
  int value = 0;
  int amountItem = 0;
  float startScale = 1, endScale = 1, startAngle = 0, endAngle = 0, timeBetween = 0.1f, timeMove = 1;
  bool startFadeIn = false, effectItemDone = true, canSetData = true;
  TypeEffect typeEffect = TypeEffect::Type1;
  Callback callbackOne, callback;
  bool withPanel = true;
  Engine::Ref<Engine::GameObject> start;  // null: the reward panel
  Engine::Ref<Engine::GameObject> end;    // null: the kind's counter
  // Filled in by Begin, one entry per icon; its size decides how many icons Launches sends.
  std::vector<int> worths;
};

namespace {

// Singletons reached quietly: an effect plays on without sound, vibration or profile.
template <class T>
T* Quiet() {
  // Searches again on each call, so a manager that appears or goes away between two icons is
  // noticed. The result may be null and callers must test it.
  return Engine::FindObjectOfType<T>();
}

Vec3 PositionOf(Engine::GameObject* object) {
  // No object means the origin, so a missing start or counter still gives the tweens a point to
  // work with.
  if (!object) return {};
  // A layout rectangle writes its transform when its layout resolves; resolve it before reading.
  if (auto* rect = object->GetComponent<Engine::UI::RectTransform>()) (void)rect->rect();
  return object->transform().position();
}

void PlaySound(Audio::eSoundName name) {
  if (auto* audio = Quiet<Audio::AudioManager>()) audio->Shot(name);
}

void VibrateSmall() {
  if (auto* vibration = Quiet<VibrationManager>()) vibration->Vibrate(HapticType::Small);
}

}  // namespace

// Splits a reward into whole shares that add up to it exactly. There are never more icons than
// units, and the last one takes the remainder: 10 over 3 icons gives 3, 3, 4, while 2 over 5 icons
// gives 1, 1. A reward or count of zero or less gives an empty list.
std::vector<int> AddItemEffectManager::IconWorths(int value, int amountItem) {
  std::vector<int> worths;
  const int amount = std::min(amountItem, value);
  if (value <= 0 || amount <= 0) return worths;
  worths.assign(static_cast<size_t>(amount), value / amount);
  worths.back() += value % amount;
  return worths;
}

// Unpacks the event's loose parameters: type, text, spend flag. Each one may be missing or empty
// and then keeps the default of SpendPayload; one of the wrong type does the same but logs a
// warning, so a bad parameter does not cost the others.
AddItemEffectManager::SpendPayload AddItemEffectManager::ReadSpendPayload(const EventParams& params) {
  SpendPayload p;
  auto mistyped = [](const char* what) {
    Engine::Log::Warning(Engine::Log::Format("AddItemEffectManager: ShowSpendItemUI's {0} has the wrong type", what));
  };
  if (params.size() > 0 && params[0].has_value()) {
    // The pointer form of any_cast returns null on a mismatch where the value form would throw. It
    // matches exact types only, which is why a plain int needs its own branch.
    if (const auto* t = std::any_cast<ItemResourceType>(&params[0]))
      p.type = *t;
    else if (const auto* i = std::any_cast<int>(&params[0]))
      p.type = static_cast<ItemResourceType>(*i);
    else
      mistyped("item type");
  }
  if (params.size() > 1 && params[1].has_value()) {
    if (const auto* s = std::any_cast<std::string>(&params[1]))
      p.value = *s;
    else if (const auto* c = std::any_cast<const char*>(&params[1]))
      p.value = *c ? *c : "";
    else
      mistyped("text");
  }
  if (params.size() > 2 && params[2].has_value()) {
    if (const auto* b = std::any_cast<bool>(&params[2]))
      p.isSpend = *b;
    else
      mistyped("isSpend");
  }
  return p;
}

void AddItemEffectManager::Awake() {
  SingletonBehaviour::Awake();
  // The base Awake can leave this object no longer alive; setting up data and listeners would then
  // be pointless.
  if (!IsAlive()) return;
  if (!itemResourceData) itemResourceData = ItemResourceData::Load("ItemResourceData");
  if (!canvas) canvas = GetComponent<Engine::UI::Canvas>();
  // Kept as members because OnDisable has to hand RemoveListener the same callbacks that OnEnable
  // registered.
  spendListener_ = EventCallback(this, &AddItemEffectManager::OnShowSpendItemUI);
  canvasListener_ = EventCallback(this, &AddItemEffectManager::OnUpdateCanvas);
}

void AddItemEffectManager::OnEnable() {
  // The flag pairs registration with removal, so a repeated enable does not register twice and one
  // event does not show two labels.
  if (listening_) return;
  EventDispatcher::RegisterListener(EventID::ShowSpendItemUI, spendListener_);
  EventDispatcher::RegisterListener(EventID::UpdateCanvas, canvasListener_);
  listening_ = true;
  // The scene's canvas may have changed while this object was disabled and heard no events, so it
  // catches up here.
  FollowSceneCanvas();
}

void AddItemEffectManager::OnDisable() {
  if (!listening_) return;
  EventDispatcher::RemoveListener(EventID::ShowSpendItemUI, spendListener_);
  EventDispatcher::RemoveListener(EventID::UpdateCanvas, canvasListener_);
  listening_ = false;
}

void AddItemEffectManager::OnShowSpendItemUI(Engine::Component*, const EventParams& params) {
  const SpendPayload p = ReadSpendPayload(params);
  ShowSpendItemUI(p.type, p.value, p.isSpend);
}

void AddItemEffectManager::OnUpdateCanvas() { FollowSceneCanvas(); }

// Copies the render mode and camera of the scene's canvas, so that icons and counters share one
// space. It runs on enable and on each UpdateCanvas event.
void AddItemEffectManager::FollowSceneCanvas() {
  Engine::UI::Canvas* own = canvas.get();
  if (!own) return;
  // Start from a plain overlay without a camera. This stays in force if no scene canvas is found,
  // and it clears a camera left from an earlier scene.
  own->renderMode = Engine::UI::RenderMode::ScreenSpaceOverlay;
  own->worldCamera = nullptr;
  auto* manager = Quiet<CanvasManager>();
  if (!manager) return;
  Engine::UI::Canvas* scene = manager->canvas.get();
  if (!scene) scene = manager->GetComponent<Engine::UI::Canvas>();
  if (scene) {
    own->renderMode = scene->renderMode;
    own->worldCamera = scene->worldCamera;
  }
  own->sortingLayerName = std::string(LayerName::UI);
  // The order is set even when the manager has no canvas to copy; only a missing manager leaves
  // the sorting as it was.
  own->sortingOrder = 1;
}

const ItemResourceInfo* AddItemEffectManager::InfoOf(ItemResourceType type) const {
  return itemResourceData ? itemResourceData->GetItemResourceInfo(type) : nullptr;
}

// Factor from the distances written in Launch to units of this canvas: 1 on a world-space canvas,
// else the main camera's pixels per unit. At 100 pixels per unit, the jump height of 3 becomes
// 300. worldUnit serves when there is no main camera.
float AddItemEffectManager::Unit() const {
  const Engine::UI::Canvas* own = canvas.get();
  if (own && own->renderMode == Engine::UI::RenderMode::WorldSpace) return 1;
  if (Engine::UI::Camera* camera = Engine::UI::Camera::main()) return camera->pixelsPerUnit();
  return worldUnit;
}

Vec3 AddItemEffectManager::CounterPosition(ItemResourceType type) const {
  // The first entry of the kind that still has its rectangle wins; one with an empty reference is
  // passed over, so a later entry can match.
  for (const auto& entry : listPosShowItemEffect)
    if (entry.itemResourceType == type && entry.rectrans) return PositionOf(entry.rectrans->gameObject());
  return {};
}

// ---- UI flights ----

namespace {
Engine::GameObject* ObjectOf(Engine::Transform* transform) { return transform ? &transform->gameObject() : nullptr; }
}  // namespace

// The four entry methods differ only in what they fix for Fly. This one shows the reward panel,
// leaves from its place and flies to the kind's counter.
void AddItemEffectManager::ShowItemsUI(ItemResourceType itemType, int valueReward, int amountItem, float startScale,
                                       float endScale, float startAngle, float endAngle, float timeBetween,
                                       float timeMove, bool startFadeIn, Callback callbackOne, Callback callback,
                                       bool effectItemDone, bool canSetData, TypeEffect typeEffect) {
  Fly(true, nullptr, nullptr, itemType, valueReward, amountItem, startScale, endScale, startAngle, endAngle,
      timeBetween, timeMove, startFadeIn, std::move(callbackOne), std::move(callback), effectItemDone, canSetData,
      typeEffect);
}

// No panel here: the icons leave from the given transform. A null one falls back to the reward
// panel's place in Launches.
void AddItemEffectManager::ShowItemsUIWithStartPos(ItemResourceType itemType, Engine::Transform* startPosTrans,
                                                   int valueReward, int amountItem, float startScale, float endScale,
                                                   float startAngle, float endAngle, float timeBetween, float timeMove,
                                                   bool startFadeIn, Callback callbackOne, Callback callback,
                                                   bool effectItemDone, bool canSetData, TypeEffect typeEffect) {
  Fly(false, startPosTrans, nullptr, itemType, valueReward, amountItem, startScale, endScale, startAngle, endAngle,
      timeBetween, timeMove, startFadeIn, std::move(callbackOne), std::move(callback), effectItemDone, canSetData,
      typeEffect);
}

// Shows the panel but flies to a given target in place of the counter. The movement is fixed to
// Type1.
void AddItemEffectManager::ShowItemsUIWithEndPos(ItemResourceType itemType, Engine::Transform* endPosTrans,
                                                 int valueReward, int amountItem, float startScale, float endScale,
                                                 float startAngle, float endAngle, float timeBetween, float timeMove,
                                                 bool startFadeIn, Callback callbackOne, Callback callback,
                                                 bool effectItemDone, bool canSetData) {
  Fly(true, nullptr, endPosTrans, itemType, valueReward, amountItem, startScale, endScale, startAngle, endAngle,
      timeBetween, timeMove, startFadeIn, std::move(callbackOne), std::move(callback), effectItemDone, canSetData,
      TypeEffect::Type1);
}

// Both ends are given and there is no panel. A null end falls back to the kind's counter.
void AddItemEffectManager::ShowItemsUIWithPos(ItemResourceType itemType, Engine::Transform* startTrans,
                                              Engine::Transform* endTrans, int valueReward, int amountItem,
                                              float startScale, float endScale, float startAngle, float endAngle,
                                              float timeBetween, float timeMove, bool startFadeIn, Callback callbackOne,
                                              Callback callback, bool effectItemDone, bool canSetData,
                                              TypeEffect typeEffect) {
  Fly(false, startTrans, endTrans, itemType, valueReward, amountItem, startScale, endScale, startAngle, endAngle,
      timeBetween, timeMove, startFadeIn, std::move(callbackOne), std::move(callback), effectItemDone, canSetData,
      typeEffect);
}

void AddItemEffectManager::Fly(bool withPanel, Engine::Transform* start, Engine::Transform* end,
                               ItemResourceType itemType, int valueReward, int amountItem, float startScale,
                               float endScale, float startAngle, float endAngle, float timeBetween, float timeMove,
                               bool startFadeIn, Callback callbackOne, Callback callback, bool effectItemDone,
                               bool canSetData, TypeEffect typeEffect) {
  // The list is positional: callbackOne runs per landed icon, callback once at the end, and since
  // both have the same type, swapping them would still compile. The worths start empty for Begin
  // to fill.
  Begin(std::make_shared<Flight>(Flight{itemType,
                                        valueReward,
                                        amountItem,
                                        startScale,
                                        endScale,
                                        startAngle,
                                        endAngle,
                                        timeBetween,
                                        timeMove,
                                        startFadeIn,
                                        effectItemDone,
                                        canSetData,
                                        typeEffect,
                                        std::move(callbackOne),
                                        std::move(callback),
                                        withPanel,
                                        ObjectOf(start),
                                        ObjectOf(end),
                                        {}}));
}

void AddItemEffectManager::Begin(const std::shared_ptr<Flight>& flight) {
  // Nothing to give: the flight is dropped before it is counted, and neither callback will run.
  if (flight->value <= 0) return;
  ++countShowUI;
  flight->worths = IconWorths(flight->value, flight->amountItem);

  // The real total rises by the full value at once, before the first icon moves, so it does not
  // depend on the animation finishing. The Fake totals follow icon by icon in Land. With
  // canSetData false this step is skipped, while Land still raises the Fake totals.
  if (flight->canSetData) {
    if (auto* profile = Quiet<GameData>()) {
      if (flight->type == ItemResourceType::Coin)
        profile->SetCoin(profile->Coin() + flight->value);
      else if (flight->type == ItemResourceType::Diamond)
        profile->SetDiamond(profile->Diamond() + flight->value);
      EventDispatcher::PostEvent(EventID::UpdateData, this);
    }
  }

  ItemShowUIController* panel = nullptr;
  if (flight->withPanel) {
    auto* pools = Quiet<PoolingManager>();
    Engine::GameObject* at = posRewardUI ? posRewardUI->gameObject() : nullptr;
    if (pools) panel = pools->GetObject<ItemShowUIController>(ePoolName::ItemRewardUIShow, at, PositionOf(at));
    if (panel) {
      if (auto* rect = panel->rectTrans.get()) rect->SetAnchoredPosition({0, 0});
      panel->transform().localPosition.z = 0;
      // Starts flat so that the tween below can open it to full size.
      panel->transform().localScale = {0, 0, 1};
      panel->gameObject()->SetAsLastSibling();
      panel->SetItem(InfoOf(flight->type));
      if (auto* skeleton = panel->iconSkeleton.get()) skeleton->gameObject()->SetActive(false);
      // Tested after SetItem, which is given this reward's data; an image without a sprite is
      // switched off.
      if (auto* img = panel->displayImage.get()) img->SetEnabled(img->sprite != nullptr);
      if (auto* text = panel->valueText.get()) text->text.clear();
      Engine::Ref<AddItemEffectManager> self(this);
      Engine::Ref<ItemShowUIController> panelRef(panel);
      // The icons wait for the panel: their coroutine starts only when this 0.2 s tween completes.
      // Unscaled time lets it run while the game is paused with a time scale of 0. Both Refs are
      // needed because manager or panel may be gone by then.
      Tween::Scale(panel->transform(), Vec3{1, 1, 1}, 0.2f)
          .SetEase(Tween::Ease::OutQuad)
          .SetUnscaledTime()
          .OnComplete([self, panelRef, flight] {
            if (self) self->StartCoroutine(self->Launches(flight, panelRef.get()));
          });
      // The tween above starts the coroutine; falling through would launch the same icons a second
      // time.
      return;
    }
    Engine::Log::Warning("AddItemEffectManager: no reward panel to show; the icons leave from its place");
  }
  // Reached when no panel was asked for or none could be had. Launches then has nothing to close.
  StartCoroutine(Launches(flight, nullptr));
}

// Sends the icons one after another, waits for a fixed time, closes the panel and reports the end.
// The Flight comes in by value so that the coroutine holds its own share of it across the waits.
Engine::Routine AddItemEffectManager::Launches(std::shared_ptr<Flight> flight, ItemShowUIController* panel) {
  // Wrapped before the first wait, because a raw pointer could not tell later whether the panel
  // still exists.
  Engine::Ref<ItemShowUIController> panelRef(panel);
  Vec3 start;
  // The start is read once, so the whole series leaves from one place even if that object moves
  // meanwhile.
  if (flight->start)
    start = PositionOf(flight->start.get());
  else if (posRewardUI)
    start = PositionOf(posRewardUI->gameObject());
  for (int i = 0; i < static_cast<int>(flight->worths.size()); ++i) {
    Launch(flight, i, start);
    co_await Engine::WaitForSecondsRealtime{flight->timeBetween};
  }
  // A fixed tail, not a count of landings. Five icons at 0.1 s apart take 0.5 s, so the end comes
  // at 1.5 s, just after the last icon, sent at 0.4 s with a timeMove of 1, lands at 1.4 s. Type2
  // gets a longer tail; it has an extra 0.2 s burst before the arc. A longer timeMove does not
  // move this end.
  co_await Engine::WaitForSecondsRealtime{flight->typeEffect == TypeEffect::Type2 ? 2.0 : 1.0};

  Engine::Ref<AddItemEffectManager> self(this);
  auto finish = [self, flight, panelRef] {
    if (ItemShowUIController* p = panelRef.get()) p->ReturnToPool();
    // Clamped because StopAll may have set the count to 0 while the closing tween was still
    // running.
    if (self) self->countShowUI = std::max(0, self->countShowUI - 1);
    if (flight->callback) flight->callback();
  };
  if (ItemShowUIController* p = panelRef.get()) {
    Tween::Scale(p->transform(), Vec3{0, 0, 1}, 0.2f)
        .SetEase(Tween::Ease::InOutBack)
        .SetUnscaledTime()
        .OnComplete(finish);
  } else {
    finish();
  }
}

// Sends icon number i on its way. The start is a copy, so the scatter added here does not build up
// from one icon to the next.
void AddItemEffectManager::Launch(const std::shared_ptr<Flight>& flight, int i, Vec3 start) {
  auto* pools = Quiet<PoolingManager>();
  if (!pools) {
    Engine::Log::Warning("AddItemEffectManager: no PoolingManager in the scene; the icon's worth lands at once");
    // No icon can be shown, but its share must still arrive, or the shown total would stay below
    // the reward. The same holds when the pool gives no icon.
    Land(flight, nullptr, flight->worths[static_cast<size_t>(i)]);
    return;
  }
  const float u = Unit();
  Vec3 via = start;
  float fadeIn = 0.5f;
  float randomX = 0;
  // Type1 scatters the start a little and dips through a point 0.5 to 1 unit below it. Type2
  // bursts to a point up to 1.5 units away on each axis and fades in faster. Type3 goes straight
  // into its jump and needs no point between.
  switch (flight->typeEffect) {
    case TypeEffect::Type1:
      start.x += Random::Range(-0.2f, 0.2f) * u;
      start.y += Random::Range(-0.5f, 0.5f) * u;
      via = start + Vec3{Random::Range(-1.0f, 1.0f) * u, Random::Range(-1.0f, -0.5f) * u, 0};
      break;
    case TypeEffect::Type2:
      randomX = Random::Range(-1.5f, 1.5f);
      via = start + Vec3{randomX * u, Random::Range(-1.5f, 1.5f) * u, 0};
      fadeIn = 0.1f;
      break;
    case TypeEffect::Type3:
      break;
  }

  Engine::GameObject* under = canvasUI ? canvasUI->gameObject() : nullptr;
  auto* icon = pools->GetObject<ItemShowUIController>(ePoolName::ItemShowUI, under, start,
                                                      Vec3{flight->startScale, flight->startScale, 1},
                                                      Vec3{0, 0, flight->startAngle});
  const int worth = flight->worths[static_cast<size_t>(i)];
  if (!icon) {
    Land(flight, nullptr, worth);
    return;
  }
  icon->transform().localPosition.z = 0;
  // Each new icon goes before its siblings, so it is drawn behind those sent earlier.
  icon->gameObject()->SetAsFirstSibling();
  icon->SetItem(InfoOf(flight->type));
  if (auto* text = icon->valueText.get()) text->text.clear();
  if (auto* img = icon->displayImage.get(); img && flight->startFadeIn && icon->PictureShown()) {
    // Made transparent before the tween starts, so the icon does not flash at full strength first.
    img->color.a = 0;
    Tween::Fade(*img, 1, fadeIn).SetEase(Tween::Ease::Linear).SetUnscaledTime();
  }
  Engine::Transform& t = icon->transform();
  // Speed-based, so 100 is a rate and not a duration: a larger turn takes longer. The scale tween
  // on the next line has a plain duration of 1 s. Either may outlast the flight, which is why Land
  // kills them.
  Tween::Rotate(t, flight->endAngle, 100).SetSpeedBased().SetEase(Tween::Ease::Linear).SetUnscaledTime();
  Tween::Scale(t, Vec3{flight->endScale, flight->endScale, 1}, 1).SetEase(Tween::Ease::Linear).SetUnscaledTime();

  // The target is read once at launch; a counter that moves afterwards is not followed.
  const Vec3 end = flight->end ? PositionOf(flight->end.get()) : CounterPosition(flight->type);
  Engine::Ref<AddItemEffectManager> self(this);
  Engine::Ref<ItemShowUIController> iconRef(icon);
  // Runs when the movement ends. The worth is copied in, and both Refs are checked: without the
  // manager nothing lands, without the icon its worth still does.
  auto land = [self, flight, iconRef, worth] {
    if (self) self->Land(flight, iconRef.get(), worth);
  };
  switch (flight->typeEffect) {
    case TypeEffect::Type1:
      Tween::Path(t, {via, end}, flight->timeMove).SetEase(animationCurveUI).SetUnscaledTime().OnComplete(land);
      PlaySound(Audio::eSoundName::CoinMove);
      break;
    case TypeEffect::Type2: {
      // The side point bends the arc: 2 units off the middle of the line, on the side of the burst.
      const Vec3 mid = (via + end) * 0.5f;
      const Engine::Vec2 d{end.x - via.x, end.y - via.y};
      const float len = std::sqrt(d.x * d.x + d.y * d.y);
      // Turns the line by 90 degrees and scales it to length 1. From via (0, 0) to end (4, 0) the
      // normal is (0, 1) and the middle (2, 0), so with u = 1 the side point is (2, 2), or (2, -2)
      // for a burst to the left. If both points coincide, a fixed direction avoids dividing by
      // zero.
      const Engine::Vec2 normal = len > 0 ? Engine::Vec2{-d.y / len, d.x / len} : Engine::Vec2{1, 0};
      const float side = (randomX < 0 ? -2.0f : 2.0f) * u;
      const Vec3 sidePoint{mid.x + normal.x * side, mid.y + normal.y * side, mid.z};
      const float timeMove = flight->timeMove;
      // Two tweens in a row: the burst to via, then the arc, which is built only when the burst is
      // done. The icon is looked up again in between, as it may have gone.
      Tween::Move(t, via, 0.2f)
          .SetEase(Tween::Ease::OutBack)
          .SetUnscaledTime()
          .OnComplete([iconRef, sidePoint, end, timeMove, land] {
            if (ItemShowUIController* ic = iconRef.get())
              Tween::Path(ic->transform(), {sidePoint, end}, timeMove)
                  .SetEase(Tween::Ease::InBack)
                  .SetUnscaledTime()
                  .OnComplete(land);
          });
      PlaySound(Audio::eSoundName::CoinMove);
      break;
    }
    case TypeEffect::Type3:
      Tween::Jump(t, end, 3 * u, 1, flight->timeMove).SetEase(Tween::Ease::InBack).SetUnscaledTime().OnComplete(land);
      break;
  }
}

// Books one icon's worth and sees the icon off. The icon may be null, in which case only the
// numbers, callback, sound and vibration happen.
void AddItemEffectManager::Land(const std::shared_ptr<Flight>& flight, ItemShowUIController* icon, int worth) {
  // The worths add up to the flight's value, so a reward of 10 raises the Fake total by 3, 3 and
  // 4. Kinds other than coin and diamond have no such total here.
  if (auto* profile = Quiet<GameData>()) {
    if (flight->type == ItemResourceType::Diamond)
      profile->DiamondFake += worth;
    else if (flight->type == ItemResourceType::Coin)
      profile->CoinFake += worth;
  }
  // Posted after the Fake total has changed, so listeners that read it get the new number.
  EventDispatcher::PostEvent(EventID::UpdateData, this);
  if (flight->callbackOne) flight->callbackOne();
  if (icon) {
    icon->ShowEndEffect();
    // Ends a spin or growth that is still running. It has to come before the tweens below, or it
    // would stop those as well.
    Tween::Kill(icon->gameObject());
    Engine::UI::Image* img = icon->displayImage.get();
    if (flight->effectItemDone && img && icon->PictureShown()) {
      Engine::Ref<ItemShowUIController> iconRef(icon);
      Tween::Scale(icon->transform(), 1.2f, 0.5f).SetEase(Tween::Ease::Linear).SetUnscaledTime();
      // The fade decides when the icon goes back; returning it earlier would cut off the fade and
      // could hand out an icon still being tweened.
      Tween::Fade(*img, 0, 0.5f).SetEase(Tween::Ease::Linear).SetUnscaledTime().OnComplete([iconRef] {
        if (ItemShowUIController* ic = iconRef.get()) ic->ReturnToPool();
      });
    } else {
      // With no end effect wanted or no picture to fade, the icon goes straight back to the pool.
      icon->ReturnToPool();
    }
  }
  PlaySound(flight->type == ItemResourceType::Diamond ? Audio::eSoundName::CollectDiamond
                                                      : Audio::eSoundName::CollectCoin);
  VibrateSmall();
}

// ---- world-space icons ----

void AddItemEffectManager::ShowItemsSpriteToPos(ItemResourceType itemType, Engine::Transform* startPosTrans,
                                                Engine::Transform* endPosTrans, int amount, float startScale,
                                                float endScale, float startAngle, float endAngle, float timeBetween,
                                                float timeMove, Callback callbackOne, Callback callback) {
  // Filled by name, unlike in Fly. The value and worths stay at their defaults because this path
  // pays nothing into the profile.
  auto f = std::make_shared<Flight>();
  f->type = itemType;
  f->amountItem = amount;
  f->startScale = startScale;
  f->endScale = endScale;
  f->startAngle = startAngle;
  f->endAngle = endAngle;
  f->timeBetween = timeBetween;
  f->timeMove = timeMove;
  f->callbackOne = std::move(callbackOne);
  f->callback = std::move(callback);
  f->start = ObjectOf(startPosTrans);
  f->end = ObjectOf(endPosTrans);
  StartCoroutine(SpriteLaunches(std::move(f)));
}

// The world-space counterpart of Launches. It waits in scaled time, so it stops with a paused
// game, and reads both ends again for each icon, so later icons follow objects that have moved.
Engine::Routine AddItemEffectManager::SpriteLaunches(std::shared_ptr<Flight> flight) {
  for (int i = 0; i < flight->amountItem; ++i) {
    // The pause lies between icons only: three icons at 0.1 s leave at 0, 0.1 and 0.2 s.
    if (i > 0) co_await Engine::WaitForSeconds{flight->timeBetween};
    auto* pools = Quiet<PoolingManager>();
    const Vec3 start = flight->start ? flight->start->transform().position() : Vec3{};
    const Vec3 end = flight->end ? flight->end->transform().position() : Vec3{};
    auto* icon = pools ? pools->GetObject<ItemShowSpriteController>(ePoolName::ItemShowSprite, nullptr, start,
                                                                    Vec3{flight->startScale, flight->startScale, 1},
                                                                    Vec3{0, 0, flight->startAngle})
                       : nullptr;
    // An icon that cannot be had is skipped together with its callbackOne; the rest of the series
    // goes on.
    if (!icon) continue;
    icon->SetItem(InfoOf(flight->type));
    Engine::Transform& t = icon->transform();
    Tween::Scale(t, Vec3{flight->endScale, flight->endScale, 1}, 1).SetSpeedBased().SetEase(Tween::Ease::Linear);
    Tween::Rotate(t, flight->endAngle, 100).SetSpeedBased().SetEase(Tween::Ease::Linear);
    // Swings out 2 to 3 units to the right first, whichever side the target is on.
    const Vec3 via{start.x + Random::Range(2.0f, 3.0f), start.y + Random::Range(-0.5f, 0.5f), start.z};
    Engine::Ref<ItemShowSpriteController> iconRef(icon);
    const float grown = flight->endScale + 0.5f;
    const ItemResourceType type = flight->type;
    Callback one = flight->callbackOne;
    // Everything needed on arrival is copied into the callback, so it depends on neither the
    // manager nor the coroutine, which may have ended by then.
    Tween::Path(t, {via, end}, flight->timeMove).SetEase(animationCurveSprite).OnComplete([iconRef, grown, type, one] {
      if (one) one();
      if (ItemShowSpriteController* ic = iconRef.get()) {
        // Clears leftover scale and spin tweens before the end effect grows the icon, from an
        // endScale of 1 to 1.5 for instance.
        Tween::Kill(ic->gameObject());
        Tween::Scale(ic->transform(), Vec3{grown, grown, 1}, 0.5f).SetEase(Tween::Ease::Linear);
        if (Engine::UI::SpriteRenderer* r = ic->displayImage.get()) {
          Tween::To(
              r->gameObject(), [r] { return r->color.a; }, [r](float a) { r->color.a = a; }, 0.0f, 0.5f)
              .SetEase(Tween::Ease::Linear)
              .OnComplete([iconRef] {
                if (ItemShowSpriteController* done = iconRef.get()) done->ReturnToPool();
              });
        } else {
          ic->ReturnToPool();
        }
      }
      PlaySound(type == ItemResourceType::Diamond ? Audio::eSoundName::CollectDiamond : Audio::eSoundName::CollectCoin);
      VibrateSmall();
    });
  }
  // Runs once the last icon has been sent, not when it lands; code that needs the arrivals should
  // use callbackOne.
  if (flight->callback) flight->callback();
}

// ---- the floating label ----

void AddItemEffectManager::ShowSpendItemUI(ItemResourceType type, const std::string& value, bool isSpend) {
  ItemSpendShowUIController* label = nullptr;
  for (const auto& entry : listPosShowItemSpendEffect)
    if (entry.itemResourceType == type && entry.rectrans) {
      label = entry.rectrans.get();
      break;
    }
  // A kind without a label shows nothing and stays silent as well.
  if (!label) return;
  const ItemResourceInfo* info = InfoOf(type);
  // A kind without data still shows its text, only without an icon.
  label->Show(info ? info->icon.Get() : nullptr, value, isSpend);
  PlaySound(isSpend ? Audio::eSoundName::SpendCoin : Audio::eSoundName::EarnCoin);
}

// Ends the launches still to come. Tweens already running are not touched, so icons in the air
// still land.
void AddItemEffectManager::StopAll() {
  StopAllCoroutines();
  // Reset by hand because the stopped coroutines will no longer reach the step that lowers the
  // count.
  countShowUI = 0;
}

}  // namespace Korvel::UIManager
