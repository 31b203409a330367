/*
 * Maps the world plane z = 0 to screen pixels with a single scale for both projections. Both point
 * conversions use the same matrix, one of them inverted, so they agree with each other.
 */
#include "Platform/UI/Camera.h"

#include <cmath>

#include "Platform/Engine/Find.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"

namespace Engine::UI {

float Camera::aspect() const { return Screen::height() > 0 ? float(Screen::width()) / float(Screen::height()) : 1.0f; }

float Camera::pixelsPerUnit() const {
  float halfHeight = orthographicSize;
  if (!orthographic) {
    float distance = std::abs(transform().position().z);
    // A camera practically on the plane would give no height, so 10 units stand in. At distance 10
    // and 60 degrees, half the height is 5.77 units, or about 93.5 pixels per unit on a 1080-pixel
    // screen.
    if (distance < 1e-3f) distance = 10.0f;
    halfHeight = distance * std::tan(fieldOfView * 0.5f * kDeg2Rad);
  }
  if (halfHeight <= 1e-6f) return 1.0f;
  return float(Screen::height()) / (2.0f * halfHeight);
}

Affine2D Camera::WorldToScreenMatrix() const {
  float ppu = pixelsPerUnit();
  Vec2 camera = transform().position().xy();
  Vec2 half{Screen::width() * 0.5f, Screen::height() * 0.5f};
  // screen = (world − camera) × ppu + half screen, turned against the camera's own rotation.
  Affine2D toView = Affine2D::TRS({0, 0}, -transform().rotationZ(), {1, 1}) * Affine2D::TRS(-camera, 0, {1, 1});
  return Affine2D::TRS(half, 0, {ppu, ppu}) * toView;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToScreenMatrix().Apply(world.xy()); }

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  Vec2 w = WorldToScreenMatrix().Inverse().Apply(screen);
  // The camera's depth plays no part; the answer lies on z = 0.
  return {w.x, w.y, 0};
}

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (c->gameObject()->tag == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

}  // namespace Engine::UI
