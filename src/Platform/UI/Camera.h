#pragma once
// Camera — the scene camera: how world units meet the screen. World-space renderers (sprites, world
// skeletons, world-space canvases) are drawn through it, beneath the screen-space canvases.
//
//   orthographic, orthographicSize     half the visible height in world units (default 5)
//   fieldOfView                        perspective: vertical angle in degrees; the plane z = 0 is shown
//                                      at the camera's distance from it
//   aspect()                           screen width / height
//   backgroundColor                    what the frame is cleared to
//   Camera::main()                     the enabled camera tagged "MainCamera", else the first enabled one
//   WorldToScreenMatrix()              world (x, y) → screen pixels (origin bottom-left, y up)
//   WorldToScreenPoint / ScreenToWorldPoint
//   pixelsPerUnit()                    screen pixels per world unit on the plane z = 0
#include "Platform/Engine/Math.h"
#include "Platform/UI/Behaviour.h"

namespace Engine::UI {

class Camera : public Behaviour {
 public:
  BehaviourKind kind() const override { return BehaviourKind::Camera; }
  bool orthographic = true;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  int depth = 0;

  float aspect() const;
  float pixelsPerUnit() const;
  Affine2D WorldToScreenMatrix() const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec2 screen) const;

  static Camera* main();
};

}  // namespace Engine::UI
