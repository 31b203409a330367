#pragma once
// CanvasManager — the UI stack of a scene: screens pushed and popped by name, drawn in three layers.
// A scene singleton living on the scene's canvas; callers reach it through CanvasManager::Instance().
//
//   Push(name, args)        shows a screen of that name on top of its layer and answers it: the hidden
//                           instance hidden last if there is one, else a new copy of its template. Never
//                           looks at showing instances, so pushing twice shows two. Init(args) runs each time
//   Pop(ui)                 hides that instance and keeps it for reuse
//   Pop(name)               closes the oldest showing instance of the name, through its own Pop()
//   Pop(type)               for every name, closes the oldest showing instance of that layer
//   FindEnabling(name)      the oldest showing instance of the name, or null
//   IsShowing(name) / IsHaveUIShowing(type)
//   GotoTop(ui)             draws the instance above the rest of its layer
//   SetFullRect(object)     stretches the object's rectangle over its parent
//   UpdateKey()             name → template from the attached list (Serializers)
//   UpdateUIAsset(name)     makes a name known, from "CanvasPrefTable" when the attached list lacks it
//
// Creation (Awake) builds the layer objects "Menu", "Popup", "AlwaysOnTop" under the canvas; the first
// frame pushes the start screens in order (None skipped) and then posts UpdateCanvas on the event bus.
// Showing = the instance's object is active. Instances are never destroyed by the stack; they go with the
// scene. Every pushed name must be in the attached list or the resource table; one that is in neither
// (or whose template is not registered) cannot be pushed: Push answers null, logged once per name.
// Frame thread only; a screen's creation, showing and hiding steps run inside Push and Pop.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Canvas/BaseUI.h"
#include "Canvas/CanvasPrefAssets.h"
#include "Foundation/SingletonBehaviour.h"
#include "Platform/Engine/GameObject.h"

namespace Engine::UI {
class Canvas;
class CanvasScaler;
}  // namespace Engine::UI

namespace Korvel::UIManager {

class CanvasManager : public SingletonBehaviour<CanvasManager> {
 public:
  Engine::Ref<Engine::UI::Canvas> canvas;               // from the same object when not set
  Engine::Ref<Engine::UI::CanvasScaler> canvasScaler;   // likewise
  std::shared_ptr<const CanvasPrefAssets> Serializers;  // may be null
  std::vector<eUIName> startMenu;                       // set by the scene before the first frame

  // Every instance ever made per name, in creation order (never shrinks).
  std::map<eUIName, std::vector<Engine::Ref<BaseUI>>> ListUI;
  // Hidden instances per name, waiting for reuse; the back is the top (hidden last).
  std::map<eUIName, std::vector<Engine::Ref<BaseUI>>> DictUIDisabled;
  std::map<eUIType, Engine::Ref<Engine::GameObject>> DictMenu;
  std::map<eUIName, std::string> DictUIPref;  // name → template
  std::map<eUIName, eUIType> DictUIType;

  float aspect() const { return aspect_; }  // screen width / height when the manager was made
  const std::vector<eUIName>& StartMenus() const { return startMenu; }

  BaseUI* Push(eUIName identifier, const UIArgs& args = {});
  void Pop(BaseUI* ui);
  void Pop(eUIName identifier);
  void Pop(eUIType identifier);
  BaseUI* FindEnabling(eUIName identifier);
  bool IsShowing(eUIName identifier);
  bool IsHaveUIShowing(eUIType UIType) const;
  void GotoTop(BaseUI* baseUi);
  static void SetFullRect(Engine::GameObject* object);
  void UpdateKey();
  void UpdateUIAsset(eUIName filename);

  void Awake() override;
  void Start() override;

 private:
  void Learn(eUIName name, std::string templateName, eUIType type);
  static bool Showing(const Engine::Ref<BaseUI>& ui);

  float aspect_ = 1.0f;
  std::set<eUIName> unknownLogged_;
};

}  // namespace Korvel::UIManager
