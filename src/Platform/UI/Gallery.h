#pragma once
// Gallery — the toolkit's visual check, built in code: one canvas with every widget (filled images at
// several amounts, text styles, a button, a draggable item that snaps back, a grid, a masked scroll area,
// a state-machine driven panel) over a camera with world-space sprites.
//
//   BuildGallery()           creates the camera and the canvas in the active scene
//   RegisterGalleryTemplate()   the same as the template "UIGallery" (Resources::Instantiate)
//   GalleryLayout            where the widgets are, in canvas units (1280 x 720 reference, origin
//                            bottom-left), for checks that look at a picture of it
//
// Art comes from Resources/UI and Resources/Fonts when present; otherwise panels are made in code and the
// DejaVu font is looked up among the system's fonts at run time.
#include "Platform/Engine/Math.h"

namespace Engine::UI {

struct GalleryLayout {
  static constexpr Vec2 kReference{1280, 720};
  static constexpr Rect kButton{60, 320, 240, 70};
  static constexpr Color kButtonColor{0.95f, 0.55f, 0.12f, 1};
  static constexpr Rect kDragItem{340, 320, 90, 90};
  static constexpr Rect kDropSlot{470, 310, 110, 110};
  static constexpr Rect kGrid{40, 40, 560, 230};
  static constexpr Rect kScrollView{660, 40, 280, 340};
  static constexpr Rect kPanelArea{980, 40, 260, 340};
};

void BuildGallery();
void RegisterGalleryTemplate();

}  // namespace Engine::UI
