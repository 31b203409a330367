/*
 * Keeps a scene's screens in per-name lists and moves them between showing and hidden. Push first
 * makes the name known, then wakes the last hidden instance or instantiates a template under its
 * layer; Pop deactivates an instance and files it in DictUIDisabled for a later Push. ListUI holds
 * showing and hidden ones alike, so the lookups test each object's active state. Awake must build
 * the dictionaries and layers before Start pushes the first screens.
 */
#include "Canvas/CanvasManager.h"

#include "Canvas/CanvasPrefTable.h"
#include "Foundation/EventDispatcher.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/RectTransform.h"

namespace Korvel::UIManager {

void CanvasManager::Awake() {
  SingletonBehaviour::Awake();
  // The base step can leave this object dead; without this exit it would still go on to build
  // layers.
  if (!IsAlive()) return;
  if (!canvas) canvas = GetComponent<Engine::UI::Canvas>();
  if (!canvasScaler) canvasScaler = GetComponent<Engine::UI::CanvasScaler>();

  UpdateKey();
  aspect_ = Engine::Screen::height() > 0 ? float(Engine::Screen::width()) / float(Engine::Screen::height()) : 1.0f;
  if (Serializers) {
    for (const CanvasPrefAssetItem& item : Serializers->uiAsset) {
      DictUIDisabled[item.key] = {};
      ListUI[item.key] = {};
    }
  }

  // One container per layer, in drawing order: later siblings draw over earlier ones, so popups cover
  // menus and the always-on-top layer covers both.
  for (eUIType type : Engine::EnumValues<eUIType>()) {
    Engine::GameObject* layer = Engine::GameObject::Create(std::string(Engine::EnumName(type)), gameObject());
    layer->AddComponent<Engine::UI::RectTransform>();
    layer->transform().localPosition = {0, 0, 0};
    layer->transform().localScale = {1, 1, 1};
    // Needs the RectTransform added above; without one SetFullRect returns and changes nothing.
    SetFullRect(layer);
    DictMenu[type] = layer;
  }
}

void CanvasManager::Start() {
  for (eUIName name : startMenu)
    if (name != eUIName::None) Push(name);
  EventDispatcher::PostEvent(EventID::UpdateCanvas, this);
}

void CanvasManager::UpdateKey() {
  DictUIPref.clear();
  if (!Serializers) return;
  for (const CanvasPrefAssetItem& item : Serializers->uiAsset) {
    // The first entry of a repeated key wins, for template and type alike.
    if (DictUIPref.count(item.key)) continue;
    DictUIPref[item.key] = item.ui;
    DictUIType[item.key] = item.type;
  }
}

// Starts the name with empty lists, which would drop instances already recorded, so UpdateUIAsset
// calls it only for a name without a template entry.
void CanvasManager::Learn(eUIName name, std::string templateName, eUIType type) {
  DictUIPref[name] = std::move(templateName);
  DictUIType[name] = type;
  DictUIDisabled[name] = {};
  ListUI[name] = {};
}

void CanvasManager::UpdateUIAsset(eUIName filename) {
  if (DictUIPref.count(filename)) return;
  std::shared_ptr<const CanvasPrefTable> table = CanvasPrefTable::Load();
  const UISerializer* entry = table ? table->Find(std::string(Engine::EnumName(filename))) : nullptr;
  // A name that cannot be learnt stays unknown, so a template registered later is still found.
  if (!entry || !Engine::Resources::HasTemplate(entry->settingUI.resourcePath)) {
    if (unknownLogged_.insert(filename).second) {
      Engine::Log::Error(Engine::Log::Format(
          "CanvasManager: no screen for {0} (not in the scene's list, or CanvasPrefTable names no registered "
          "template for it)",
          Engine::EnumName(filename)));
    }
    return;
  }
  Learn(filename, entry->settingUI.resourcePath, entry->settingUI.UIType);
}

bool CanvasManager::Showing(const Engine::Ref<BaseUI>& ui) { return ui.alive() && ui->gameObject()->activeSelf(); }

BaseUI* CanvasManager::Push(eUIName identifier, const UIArgs& args) {
  UpdateUIAsset(identifier);
  auto pref = DictUIPref.find(identifier);
  if (pref == DictUIPref.end()) return nullptr;

  std::vector<Engine::Ref<BaseUI>>& hidden = DictUIDisabled[identifier];
  if (!hidden.empty()) {
    Engine::Ref<BaseUI> top = hidden.back();
    // Taken off the list before it is activated, so a push of the same name from its own Init
    // cannot pick this instance again.
    hidden.pop_back();
    if (BaseUI* ui = top.get()) {
      ui->gameObject()->SetActive(true);
      GotoTop(ui);
      ui->Init(args);
      return ui;
    }
    // Destroyed behind the stack's back: make a fresh one instead.
  }

  eUIType type = DictUIType[identifier];
  // Falls back to the manager's own object when the type has no layer.
  Engine::GameObject* layer = DictMenu.count(type) ? DictMenu[type].get() : nullptr;
  Engine::GameObject* copy = Engine::Resources::Instantiate(pref->second, layer ? layer : gameObject());
  // A single-instance screen pushed while one lives removes its own copy as it wakes.
  if (!Engine::IsAlive(copy)) return nullptr;
  BaseUI* ui = copy->GetComponent<BaseUI>();
  if (!ui) {
    Engine::Log::Error(Engine::Log::Format("CanvasManager: template '{0}' of {1} has no screen component", pref->second,
                                           Engine::EnumName(identifier)));
    Engine::Destroy(copy);
    return nullptr;
  }
  // Recorded, named and typed before Init, so an Init that looks the screen up finds it, and one
  // that calls Pop files it under the right name.
  ListUI[identifier].emplace_back(ui);
  ui->uiName = identifier;
  ui->uiType = type;
  GotoTop(ui);
  ui->Init(args);
  return ui;
}

void CanvasManager::Pop(BaseUI* ui) {
  if (!Engine::IsAlive(ui)) return;
  ui->gameObject()->SetActive(false);
  std::vector<Engine::Ref<BaseUI>>& hidden = DictUIDisabled[ui->uiName];
  // Popping a hidden instance again must not queue it twice for reuse.
  for (const Engine::Ref<BaseUI>& h : hidden)
    if (h.get() == ui) return;
  hidden.emplace_back(ui);
}

void CanvasManager::Pop(eUIName identifier) {
  // Goes through the screen's own virtual Pop, so an override runs its closing steps; calling
  // Pop(ui) here would skip them.
  if (BaseUI* ui = FindEnabling(identifier)) ui->Pop();
}

void CanvasManager::Pop(eUIType identifier) {
  // Gather first: a screen's hiding step may push another screen and grow these lists.
  std::vector<Engine::Ref<BaseUI>> closing;
  for (const auto& [name, list] : ListUI) {
    for (const Engine::Ref<BaseUI>& ui : list) {
      if (Showing(ui) && ui->uiType == identifier) {
        closing.push_back(ui);
        // One per name and call: with two copies of one popup and one of another showing, two
        // screens close and one stays.
        break;
      }
    }
  }
  // Each is tested again, since closing one screen may destroy another gathered before.
  for (const Engine::Ref<BaseUI>& ui : closing)
    if (ui.alive()) ui->Pop();
}

BaseUI* CanvasManager::FindEnabling(eUIName identifier) {
  UpdateUIAsset(identifier);
  auto list = ListUI.find(identifier);
  if (list == ListUI.end()) return nullptr;
  // The list is in creation order, so the first hit is the oldest; a screen reused after hiding
  // keeps its old place.
  for (const Engine::Ref<BaseUI>& ui : list->second)
    if (Showing(ui) && ui->uiName == identifier) return ui.get();
  return nullptr;
}

bool CanvasManager::IsShowing(eUIName identifier) { return FindEnabling(identifier) != nullptr; }

// Reads only what has been made already; unlike FindEnabling it never learns a name.
bool CanvasManager::IsHaveUIShowing(eUIType UIType) const {
  for (const auto& [name, list] : ListUI)
    for (const Engine::Ref<BaseUI>& ui : list)
      if (Showing(ui) && ui->uiType == UIType) return true;
  return false;
}

void CanvasManager::GotoTop(BaseUI* baseUi) {
  if (Engine::IsAlive(baseUi)) baseUi->gameObject()->SetAsLastSibling();
}

void CanvasManager::SetFullRect(Engine::GameObject* object) {
  if (!Engine::IsAlive(object)) return;
  auto* rect = object->GetComponent<Engine::UI::RectTransform>();
  if (!rect) return;
  // Anchors on the parent's corners with zero offsets leave no margin: under a 1920 × 1080 parent
  // the rectangle is 1920 × 1080 too.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

}  // namespace Korvel::UIManager
