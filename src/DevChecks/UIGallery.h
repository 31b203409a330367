#pragma once
// UIGallery — the UI toolkit's visual check (`thrumbo --scene UIGallery`), written with the screen kit: one
// canvas with every widget (filled images at several amounts, text styles, a button, a draggable tile that
// snaps back, a grid, a masked scroll area, a state-machine driven panel, a tweens panel: a punch, a shake,
// a path and a jump) over a camera with world-space sprites.
//
//   BuildGallery()              creates the camera and the canvas in the active scene
//   RegisterGalleryTemplate()   the same as the template "UIGallery" (Resources::Instantiate)
//   GalleryLayout               where the widgets are, in canvas units (1280 x 720 reference, origin
//                               bottom-left), for checks that look at a picture of it
//   GalleryTweens               the timings of the tween demos, for checks that follow them
#include "Platform/Engine/Math.h"

namespace Thrumbo::DevChecks {

struct GalleryLayout {
  static constexpr Engine::Vec2 kReference{1280, 720};
  static constexpr Engine::Rect kButton{60, 320, 240, 70};
  static constexpr Engine::Color kButtonColor{0.95f, 0.55f, 0.12f, 1};
  static constexpr Engine::Rect kDragItem{340, 320, 90, 90};
  static constexpr Engine::Rect kDropSlot{470, 310, 110, 110};
  static constexpr Engine::Rect kGrid{40, 40, 270, 230};
  static constexpr Engine::Rect kTweens{330, 40, 270, 230};
  static constexpr Engine::Rect kScrollView{660, 40, 280, 340};
  static constexpr Engine::Rect kPanelArea{980, 40, 260, 340};
};

struct GalleryTweens {
  static constexpr float kPunchSeconds = 0.35f;  // a click punches the button's scale for this long
  static constexpr float kShakeEvery = 2.5f;     // the tile shakes once in every period, at its end
  static constexpr float kShakeSeconds = 0.6f;
  static constexpr float kPathSeconds = 4;     // one lap of the marker's loop
  static constexpr float kJumpSeconds = 1.2f;  // two hops one way, then the same back
  static constexpr float kJumpPower = 45;      // canvas units above the ground line
};

void BuildGallery();
void RegisterGalleryTemplate();

}  // namespace Thrumbo::DevChecks
