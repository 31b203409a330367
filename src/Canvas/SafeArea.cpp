/*
 * Maps the platform's safe rectangle onto the panel's anchors. Awake finds the panel and applies
 * the area once; Update then polls, and Refresh passes on only real changes, judged against the
 * Last fields.
 */
#include "Canvas/SafeArea.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/RectTransform.h"

void SafeArea::Awake() {
  Panel = GetComponent<Engine::UI::RectTransform>();
  if (!Panel) {
    Engine::Log::Error("Cannot apply safe area - no RectTransform found on " + gameObject()->name());
    Engine::Destroy(gameObject());
    return;
  }
  Refresh();
}

void SafeArea::Update() { Refresh(); }

Engine::Rect SafeArea::GetSafeArea() const { return Engine::Screen::safeArea(); }

void SafeArea::Refresh() {
  if (!Panel) return;
  Engine::Rect area = GetSafeArea();
  int w = Engine::Screen::width(), h = Engine::Screen::height();
  Engine::ScreenOrientation orientation = Engine::Screen::orientation();
  // Skips setting the anchors again on frames where nothing moved.
  if (area == LastSafeArea && w == LastScreenWidth && h == LastScreenHeight && orientation == LastOrientation) return;
  LastScreenWidth = w;
  LastScreenHeight = h;
  LastOrientation = orientation;
  ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(Engine::Rect r) {
  // Stored before the overrides below because Refresh compares it with the platform's raw
  // rectangle; a widened copy could differ every frame.
  LastSafeArea = r;
  float w = float(Engine::Screen::width()), h = float(Engine::Screen::height());
  if (!ConformX) {
    r.x = 0;
    r.width = w;
  }
  if (!ConformY) {
    r.y = 0;
    r.height = h;
  }
  if (w > 0 && h > 0 && Panel) {
    // On a 1000x2000 screen, a safe rectangle at y 100 with height 1800 gives vertical anchors
    // 0.05 and 0.95.
    Engine::Vec2 min{r.x / w, r.y / h};
    Engine::Vec2 max{(r.x + r.width) / w, (r.y + r.height) / h};
    // A rectangle giving a negative anchor is ignored and the panel keeps its previous anchors.
    if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) {
      Panel->SetAnchorMin(min);
      Panel->SetAnchorMax(max);
    }
  }
  if (Logging) {
    Engine::Log::Info(
        Engine::Log::Format("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                            gameObject()->name(), r.x, r.y, r.width, r.height, w, h));
  }
}
