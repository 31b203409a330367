/*
 * Assembles in code the objects that the reward effects and the audio visualizer copy, and reads
 * the curves and colours they use. Each builder in the anonymous namespace takes a root, attaches
 * its components and wires the controller's references to them. RegisterEffectTemplates gives
 * those builders to the resource store by name, and BuildItemEffectLayer calls it before it
 * creates the manager. The two loaders fall back to defaults when their JSON is absent, so a
 * missing file does not stop a scene from being built.
 */
#include "Effects/EffectTemplates.h"

#include <mutex>

#include "Audio/VisualizerObjectController.h"
#include "Canvas/ScreenKit.h"
#include "Effects/AddItemEffectManager.h"
#include "Effects/ItemShowSpriteController.h"
#include "Effects/ItemShowUIController.h"
#include "Effects/ItemSpendShowUIController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Skeleton/UISkeleton.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/WorldRenderer.h"

namespace Korvel::UIManager {
namespace {

constexpr Engine::Vec2 kIconBox{72, 72};
constexpr Engine::Vec2 kPanelBox{260, 260};

// The parts both UI icon templates share: the picture, an animated icon beside it (hidden until a kind
// with skeleton data needs it) and an empty value label.
void FillIcon(Engine::GameObject& root, Engine::Vec2 box, Engine::UI::Image* picture) {
  // The root must already carry its RectTransform, because rectTrans is looked up on it here; both
  // callers add one first.
  auto* icon = root.AddComponent<ItemShowUIController>();
  icon->rectTrans = root.GetComponent<Engine::UI::RectTransform>();
  icon->displayImage = picture;
  Engine::UI::RectTransform* skeletonRect = Thrumbo::Kit::Box(&root, {.name = "IconSkeleton", .box = box});
  auto* skeleton = skeletonRect->gameObject()->AddComponent<Skeletal::UISkeleton>();
  skeleton->raycastTarget = false;
  skeleton->startingAnimation = "idle";
  skeleton->startingLoop = true;
  // The idle loop runs on real time, as the UI flights do, so it keeps moving when game time is
  // paused.
  skeleton->unscaledTime = true;
  skeletonRect->gameObject()->SetActive(false);
  icon->iconSkeleton = skeleton;
  // The label hangs below the centre in proportion to the box: a 72 box puts it at y = -43.2 and
  // 144 wide, a 120 box at y = -72 and 240 wide.
  icon->valueText =
      Thrumbo::Kit::Label(&root, {.name = "Value", .size = 28, .at = {0, -box.y * 0.6f}, .box = {box.x * 2, 40}});
}

void BuildItemShowUI(Engine::GameObject& root) {
  auto* rect = root.AddComponent<Engine::UI::RectTransform>();
  rect->SetSizeDelta(kIconBox);
  // Here the picture sits on the root itself, while the reward panel keeps it on a child, so code
  // reaching it must go through displayImage.
  auto* picture = root.AddComponent<Engine::UI::Image>();
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  FillIcon(root, kIconBox, picture);
}

void BuildItemRewardUIShow(Engine::GameObject& root) {
  auto* rect = root.AddComponent<Engine::UI::RectTransform>();
  rect->SetSizeDelta(kPanelBox);
  Thrumbo::Kit::Panel(&root, {.name = "Glow",
                              .art = "Panels/RewardPanel",
                              .fallback = Thrumbo::Kit::kCream,
                              .raycast = false,
                              .box = kPanelBox});
  Engine::UI::Image* picture = Thrumbo::Kit::Icon(&root, {.name = "Icon", .box = {120, 120}});
  // The box passed on is the picture's 120, not the panel's 260, so an animated icon takes the
  // same space as the picture it replaces.
  FillIcon(root, {120, 120}, picture);
}

void BuildItemShowSprite(Engine::GameObject& root) {
  auto* renderer = root.AddComponent<Engine::UI::SpriteRenderer>();
  renderer->sortingLayerName = "UI";
  auto* icon = root.AddComponent<ItemShowSpriteController>();
  icon->displayImage = renderer;
}

void BuildVisualizerBar(Engine::GameObject& root) {
  auto* rect = root.AddComponent<Engine::UI::RectTransform>();
  rect->SetSizeDelta({10, 14});
  auto* image = root.AddComponent<Engine::UI::Image>();
  image->sprite = Thrumbo::Kit::Art("Panels/VisualizerBar");
  // Slicing depends on a sprite's borders, so without the art the image keeps its default type.
  if (image->sprite) image->type = Engine::UI::Image::Type::Sliced;
  image->raycastTarget = false;
  auto* bar = root.AddComponent<Audio::VisualizerObjectController>();
  bar->MainRect = rect;
  bar->MainImg = image;
}

// Keys keep their order in the array. Entries that are not objects are skipped and absent fields
// count as 0, so {"time": 1, "value": 1} becomes a key with both slopes flat; anything but an
// array gives a default curve.
Tween::Curve ReadCurve(const nlohmann::json& keys) {
  std::vector<Tween::CurveKey> out;
  if (!keys.is_array()) return {};
  for (const auto& k : keys) {
    if (!k.is_object()) continue;
    out.push_back({k.value("time", 0.0f), k.value("value", 0.0f), k.value("inSlope", 0.0f), k.value("outSlope", 0.0f)});
  }
  return Tween::Curve(std::move(out));
}

}  // namespace

void RegisterEffectTemplates() {
  // Every layer build comes through here, so the flag limits registration to the first call.
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Resources::RegisterTemplate("Pooling/ItemRewardUIShow", BuildItemRewardUIShow);
    Engine::Resources::RegisterTemplate("Pooling/ItemShowUI", BuildItemShowUI);
    Engine::Resources::RegisterTemplate("Pooling/ItemShowSprite", BuildItemShowSprite);
    Engine::Resources::RegisterTemplate(kVisualizerBarTemplate, BuildVisualizerBar);
  });
}

AddItemEffectManager* BuildItemEffectLayer() {
  RegisterEffectTemplates();
  Engine::GameObject* go = Engine::GameObject::Create("ItemEffect");
  go->layer = 5;  // the UI layer
  auto* canvas = go->AddComponent<Engine::UI::Canvas>();
  canvas->sortingOrder = 1;
  // Scaled as the scenes' canvases are, so icons keep their size beside the counters they fly to.
  auto* scaler = go->AddComponent<Engine::UI::CanvasScaler>();
  scaler->uiScaleMode = Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  auto* manager = go->AddComponent<AddItemEffectManager>();
  // These references are set after AddComponent returns, so manager code that runs during that
  // call finds them still unset.
  manager->canvas = canvas;
  manager->canvasUI = Thrumbo::Kit::Box(go, {.name = "Flying", .stretch = true});
  manager->posRewardUI = Thrumbo::Kit::Box(go, {.name = "RewardPlace", .box = {10, 10}});
  LoadEffectCurves(*manager);
  return manager;
}

ItemSpendShowUIController* BuildSpendLabel(Engine::GameObject* parent, const std::string& name, Engine::Vec2 anchor,
                                           Engine::Vec2 at) {
  using namespace Thrumbo::Kit;
  Engine::UI::RectTransform* root = Box(parent, {.name = name, .anchor = anchor, .at = at, .box = {200, 64}});
  auto* group = root->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
  // The label starts invisible through its group, which covers the whole subtree; the contents sit
  // under a separate child, so they can be moved without touching the root's placement.
  group->alpha = 0;
  group->blocksRaycasts = false;
  Engine::UI::RectTransform* child = Box(root->gameObject(), {.name = "Child", .box = {200, 64}});
  Panel(child->gameObject(), {.name = "Back",
                              .art = "Panels/SpendLabel",
                              .fallback = Color{0.12f, 0.10f, 0.18f, 0.8f},
                              .raycast = false,
                              .box = {200, 64}});
  Engine::UI::Image* icon = Icon(child->gameObject(), {.name = "Icon", .at = {-62, 0}, .box = {44, 44}});
  Engine::UI::Text* value = Label(child->gameObject(), {.name = "Value", .size = 34, .at = {22, 0}, .box = {130, 56}});
  auto* label = root->gameObject()->AddComponent<ItemSpendShowUIController>();
  label->canvasGroup = group;
  label->iconImg = icon;
  label->valueTxt = value;
  label->childRect = child;
  return label;
}

void LoadEffectCurves(AddItemEffectManager& manager) {
  auto json = Engine::Resources::LoadJson("Effects/ItemEffectCurves");
  if (!json || !json->is_object()) return;  // the store has logged a missing file; linear flights then
  // An absent key yields a null value, which ReadCurve turns into a default curve, so one curve
  // can be missing without affecting the other.
  manager.animationCurveUI = ReadCurve(json->value("animationCurveUI", nlohmann::json()));
  manager.animationCurveSprite = ReadCurve(json->value("animationCurveSprite", nlohmann::json()));
}

Engine::Gradient LoadVisualizerGradient() {
  Engine::Gradient gradient;
  auto json = Engine::Resources::LoadJson("Effects/VisualizerGradient");
  if (!json) return gradient;
  std::string error;
  // A parse failure is logged with its reason and not passed on; the caller still receives a
  // gradient.
  if (!Engine::Gradient::FromJson(*json, gradient, &error))
    Engine::Log::Error(Engine::Log::Format("Effects/VisualizerGradient: {0}", error));
  return gradient;
}

}  // namespace Korvel::UIManager
