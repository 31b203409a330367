#pragma once
// Canvas — the root of a tree of UI objects, and how it meets the screen.
//
//   renderMode        ScreenSpaceOverlay: drawn last, over everything, in screen pixels;
//                     ScreenSpaceCamera: screen pixels too, drawn over the world pass but under overlays;
//                     WorldSpace: its rectangle lives in world units and is drawn through the camera
//   sortingLayerName  the drawing layer (SortingLayer.h): later layers draw on top within a pass
//   sortingOrder      higher draws later (on top) and is hit first, among canvases of the same pass and layer
//   overrideSorting   a nested canvas with this set is drawn and hit as a canvas of its own
//   scaleFactor()     screen pixels per canvas unit; a CanvasScaler on the same object sets it
//   SetScaleFactor(s) for canvases without a scaler
//   rootCanvas(), isRootCanvas()
//   ApplyRootRect()   screen-space roots: size = screen / scale factor, centred, scaled (the walk and any
//                     rectangle query call it, so the canvas follows the screen without a frame passing)
//
// A canvas adds a RectTransform to its object when it has none.
#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/UI/Behaviour.h"

namespace Engine::UI {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
 public:
  BehaviourKind kind() const override { return BehaviourKind::Canvas; }

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool overrideSorting = false;
  float planeDistance = 100;
  Ref<Camera> worldCamera;

  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float s) { scaleFactor_ = s > 0 ? s : 1.0f; }
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The canvas whose draw batch this canvas belongs to: itself when root or overriding sorting.
  bool drawsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
  RectTransform* rectTransform();
  void ApplyRootRect();

  void Awake() override;
  void OnDestroy() override;

 private:
  float scaleFactor_ = 1.0f;
  RectTransform* rect_ = nullptr;
};

}  // namespace Engine::UI
