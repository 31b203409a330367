#pragma once
// CanvasFollowDevice — fits a canvas's scaler and the scene camera to the device's aspect ratio, from a
// table of known device aspects. Sits on the canvas object.
//
//   ChangeAll()                reference 1920 × 1080 landscape / 1080 × 1920 portrait, scale with screen
//                              size, match width when the screen is narrower than the reference, else height;
//                              then FixCamSizeFollowScreen
//   ChangeScaler()             only that match rule, against the stored aspects
//   FixCamSizeFollowScreen()   walks Resolutions with the camera's long/short aspect: a row within 0.05
//                              applies exactly (camera size or field of view, and Match) and ends the walk;
//                              between two rows the size is interpolated and Match taken from the lower row.
//                              Posts ChangeCamera. Does nothing when disabled or without a camera
//   CurrentIndexCam(), Scaler(), Aspect()
//
// Runs ChangeAll on its first frame (changeStart), and again in any later frame unless the camera's aspect
// is within 0.01 of the stored one (so a resized window re-fits before it is drawn). Without a camera it
// re-runs every frame; that only sets the scaler.
#include <vector>

#include "Canvas/ResolutionInfor.h"
#include "Platform/Engine/Component.h"

namespace Engine::UI {
class Camera;
class CanvasScaler;
class RectTransform;
}  // namespace Engine::UI

class CanvasFollowDevice : public Engine::Component {
 public:
  static constexpr float kExactAspect = 0.05f;  // a row this close applies exactly
  static constexpr float kRefitAspect = 0.01f;  // a camera aspect change below this keeps the fit

  Engine::Ref<Engine::UI::RectTransform> mainRect;
  Engine::Ref<Engine::UI::CanvasScaler> scaler;
  Engine::Ref<Engine::UI::Camera> cam;  // the main camera when not set
  float aspect = 1.0f;
  float refAspect = 16.0f / 9.0f;
  int currentIndexCam = 0;
  float AspectCam = 1.0f;
  bool changeStart = true;
  bool changeCamSize = true;
  bool changeCanvasScaler = true;
  bool IsInvert = false;
  std::vector<ResolutionInfor> Resolutions = DefaultResolutions();

  int CurrentIndexCam() const { return currentIndexCam; }
  Engine::UI::CanvasScaler* Scaler() const { return scaler.get(); }
  float Aspect() const { return aspect; }

  void ChangeAll();
  void ChangeScaler();
  void FixCamSizeFollowScreen();

  void Start() override;
  void Update() override;

 private:
  void ApplyRow(int i);
  void ApplyBetween(int i, int j, float t);
};
