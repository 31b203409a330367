#include "Platform/Desktop/ButtonDump.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "Platform/Engine/Find.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"

namespace Engine::Desktop {
namespace {

std::string PathOf(const GameObject* object) {
  std::string path = object->name();
  for (const GameObject* p = object->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

long Round(float v) { return std::lround(v); }

}  // namespace

std::string ButtonDumpText(Vec2 windowSize) {
  const float screenW = float(Screen::width()), screenH = float(Screen::height());
  // Screen pixels (y up) → window pixels (y down), the inverse of what the input script does with taps.
  const float sx = screenW > 0 ? windowSize.x / screenW : 1.0f;
  const float sy = screenH > 0 ? windowSize.y / screenH : 1.0f;
  std::ostringstream out;
  out << "# window " << Round(windowSize.x) << "x" << Round(windowSize.y)
      << ": centre x y, left top width height (window pixels, y down), interactable, path\n";
  for (UI::Button* button : FindObjectsOfType<UI::Button>()) {
    auto* rect = button->gameObject()->GetComponent<UI::RectTransform>();
    if (!rect) continue;
    Vec2 c[4];
    rect->GetWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec2& p : c) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    const float left = minX * sx, right = maxX * sx;
    const float top = (screenH - maxY) * sy, bottom = (screenH - minY) * sy;
    out << Round((left + right) / 2) << ' ' << Round((top + bottom) / 2) << ' ' << Round(left) << ' ' << Round(top)
        << ' ' << Round(right - left) << ' ' << Round(bottom - top) << ' ' << (button->IsInteractable() ? 1 : 0) << ' '
        << PathOf(button->gameObject()) << '\n';
  }
  return out.str();
}

bool WriteButtonDump(const std::string& path, Vec2 windowSize) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file << ButtonDumpText(windowSize);
  if (!file) {
    Log::Error(Log::Format("Button dump: '{0}' could not be written", path));
    return false;
  }
  Log::Info(Log::Format("Button dump written to {0}", path));
  return true;
}

}  // namespace Engine::Desktop
