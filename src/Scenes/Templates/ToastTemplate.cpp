// The toast item and the layer its items stack in.
#include "Canvas/ScreenKit.h"
#include "Canvas/ToastDisplayItemController.h"
#include "Canvas/ToastMgr.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/AnimatorController.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Scenes/Templates/ScreenTemplates.h"

namespace Thrumbo::Templates {
namespace {

// Shared by the item, its panel, its text box and the layer's width, so a change here resizes them
// together.
constexpr Engine::Vec2 kToastSize{700, 120};
// Points in time on the clip, in seconds, not durations: the fade-in ends at 0.2, full opacity
// lasts until 1.8, and the fade-out takes the 0.3 seconds up to 2.1.
constexpr float kToastIn = 0.2f, kToastHold = 1.8f, kToastOut = 2.1f;

// The controller is built on first use and then shared by every toast item. It is handed out as
// const because a change would reach all of them.
std::shared_ptr<const Engine::UI::AnimatorController> ToastController() {
  static const auto shared = [] {
    using Engine::UI::AnimProperty;
    auto clip = std::make_shared<Engine::UI::AnimationClip>();
    clip->name = "Toast";
    // The empty path means the object that holds the Animator, which is also where BuildToastItem
    // puts the CanvasGroup. The scale has no key after 0.2 seconds and stays at 1, while the
    // Disable event fires just as the alpha reaches 0.
    clip->Curve("", AnimProperty::GroupAlpha, {{0, 0}, {kToastIn, 1}, {kToastHold, 1}, {kToastOut, 0}})
        .Curve("", AnimProperty::LocalScaleX, {{0, 0.8f}, {kToastIn, 1}},
               Engine::UI::AnimationCurve::Interpolation::Smooth)
        .Curve("", AnimProperty::LocalScaleY, {{0, 0.8f}, {kToastIn, 1}},
               Engine::UI::AnimationCurve::Interpolation::Smooth)
        .Event(kToastOut, "Disable");
    auto c = std::make_shared<Engine::UI::AnimatorController>();
    c->AddTrigger(ToastDisplayItemController::kOpenTrigger);
    // Idle plays no clip, and the open trigger is its only way out.
    c->AddState("Idle", nullptr);
    c->AddState("Show", clip);
    const Engine::UI::AnimatorCondition open{ToastDisplayItemController::kOpenTrigger};
    c->AddTransition("Idle", "Show", {open});
    c->AddTransition("Show", "Show", {open});  // a reused item starts its toast over
    return std::shared_ptr<const Engine::UI::AnimatorController>(c);
  }();
  return shared;
}

}  // namespace

void BuildToastItem(Engine::GameObject& root) {
  auto* rect = root.AddComponent<Engine::UI::RectTransform>();
  rect->SetSizeDelta(kToastSize);
  auto* group = root.AddComponent<Engine::UI::CanvasGroup>();
  group->blocksRaycasts = false;  // a toast never swallows a tap meant for the screen beneath
  Kit::Panel(&root, {.name = "Panel",
                     .art = "Panels/Toast",
                     .fallback = Engine::Color{0.12f, 0.10f, 0.18f, 0.88f},
                     .box = kToastSize});
  // The text box is 60 narrower than the toast, 640 against 700, which keeps long messages off the
  // panel's edges.
  Engine::UI::Text* text = Kit::Label(&root, {.name = "Text", .size = 38, .box = {kToastSize.x - 60, kToastSize.y}});
  auto* animator = root.AddComponent<Engine::UI::Animator>();
  animator->controller = ToastController();
  animator->updateMode = Engine::UI::Animator::UpdateMode::UnscaledTime;  // toasts also show over a paused game
  auto* item = root.AddComponent<ToastDisplayItemController>();
  item->animator = animator;
  item->rectTransform = rect;
  item->canvasGroup = group;
  item->toastText = text;
}

ToastMgr* BuildToastLayer(Engine::GameObject* parent) {
  // Anchor and pivot are both at the top centre, so the layer hangs 40 below the parent's top
  // edge. Items are 120 high and 16 apart: four take 528 of the 600, a fifth would need 664.
  Engine::UI::RectTransform* rect = Kit::Box(
      parent, {.name = "Toasts", .anchor = {0.5f, 1}, .at = {0, -40}, .box = {kToastSize.x, 600}, .pivot = {0.5f, 1}});
  auto* layout = rect->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
  layout->spacing = 16;
  layout->childAlignment = Engine::UI::TextAnchor::UpperCenter;
  // Without forced expansion the items stay packed at the top instead of being spread over the
  // whole layer.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  auto* toasts = rect->gameObject()->AddComponent<ToastMgr>();
  toasts->posSpawnToast = rect->gameObject();
  // This is a template name, so RegisterScreenTemplates must have run before the first toast is
  // made.
  toasts->itemTemplate = kToastItem;
  return toasts;
}

}  // namespace Thrumbo::Templates
