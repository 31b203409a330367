/*
 * Makes the one animation state machine that all popups share and builds the object tree it
 * animates. The clips find their targets by path, so the names and nesting made in BuildPopupShell
 * have to match the paths used in Clip.
 */
#include "Scenes/Templates/PopupAnimation.h"

#include "Canvas/CanvasManager.h"
#include "Canvas/PopupAnimatorController.h"
#include "Canvas/ScreenKit.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/AnimatorController.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

namespace Thrumbo::Templates {
namespace {

using Engine::UI::AnimationClip;
using Engine::UI::AnimatorCondition;
using Engine::UI::AnimProperty;
using Mode = Engine::UI::AnimatorCondition::Mode;

// The path "Content" is the panel made by BuildPopupShell and must change with its name; the empty
// path is the animator's own object, whose CanvasGroup carries the fade. The dim layer therefore
// fades but never shrinks away from the screen edges.
std::shared_ptr<const AnimationClip> Clip(const char* name, float fromScale, float toScale, float fromAlpha,
                                          float toAlpha, float seconds, const char* startEvent, const char* endEvent) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  const auto smooth = Engine::UI::AnimationCurve::Interpolation::Smooth;
  clip->Curve("Content", AnimProperty::LocalScaleX, {{0, fromScale}, {seconds, toScale}}, smooth)
      .Curve("Content", AnimProperty::LocalScaleY, {{0, fromScale}, {seconds, toScale}}, smooth)
      .Curve("", AnimProperty::GroupAlpha, {{0, fromAlpha}, {seconds, toAlpha}})
      .Event(0, startEvent)
      .Event(seconds, endEvent);
  return clip;
}

std::shared_ptr<const Engine::UI::AnimatorController> MakeController() {
  auto c = std::make_shared<Engine::UI::AnimatorController>();
  c->AddBool("open").AddBool("close");
  c->AddState("Idle", nullptr);
  c->AddState("Open", Clip("PopupOpen", kPopupStartScale, 1, 0, 1, kOpenSeconds, "StartEventAnimOpenPopup",
                           "EndEventAnimOpenPopup"));
  c->AddState("Close", Clip("PopupClose", 1, kPopupStartScale, 1, 0, kCloseSeconds, "StartEventAnimClosePopup",
                            "EndEventAnimClosePopup"));
  const AnimatorCondition open{"open", Mode::If}, close{"close", Mode::If};
  const AnimatorCondition notOpen{"open", Mode::IfNot}, notClose{"close", Mode::IfNot};
  // Set one boolean at a time: with both on, Open leads to Close and Close straight back to Open.
  // An open popup stays in Open while "open" is on, and needs both off to reach Idle.
  c->AddTransition("Idle", "Open", {open});
  c->AddTransition("Idle", "Close", {close});
  c->AddTransition("Open", "Close", {close});
  c->AddTransition("Close", "Open", {open});
  c->AddTransition("Open", "Idle", {notOpen, notClose});
  c->AddTransition("Close", "Idle", {notOpen, notClose});
  return c;
}

}  // namespace

// Built on the first call and then shared; being const, it cannot be altered by one popup for the
// others.
std::shared_ptr<const Engine::UI::AnimatorController> PopupController() {
  static const std::shared_ptr<const Engine::UI::AnimatorController> shared = MakeController();
  return shared;
}

// The root must come without a RectTransform, as one is added here. Dim, Content and BlockClick
// are made in that order, so the blocker, once on, lies over the panel's buttons.
Engine::UI::RectTransform* BuildPopupShell(Engine::GameObject& root, const std::string& art, Engine::Vec2 size) {
  auto* rect = root.AddComponent<Engine::UI::RectTransform>();
  rect->Stretch();
  root.AddComponent<Engine::UI::CanvasGroup>();

  // The backdrop takes every click that misses the panel, so nothing beneath the popup reacts.
  Kit::Panel(&root, {.name = "Dim", .art = "Panels/Dim", .fallback = Kit::kDim, .stretch = true});

  Engine::UI::Image* panel = Kit::Panel(&root, {.name = "Content", .art = art, .fallback = Kit::kCream, .box = size});

  // Invisible, but it still takes the pointer.
  Engine::UI::Image* blocker =
      Kit::Panel(&root, {.name = "BlockClick", .color = Engine::Color::Clear(), .stretch = true});
  blocker->gameObject()->SetActive(false);

  auto* animator = root.AddComponent<Engine::UI::Animator>();
  animator->controller = PopupController();
  auto* popup = root.AddComponent<Korvel::UIManager::PopupAnimatorController>();
  popup->animator = animator;
  popup->blockClickObj = blocker->gameObject();
  popup->mainContentRect = panel->rectTransform();
  return panel->rectTransform();
}

}  // namespace Thrumbo::Templates
