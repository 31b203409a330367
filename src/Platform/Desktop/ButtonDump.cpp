/*
 * Lists where buttons and labels sit on the window, as plain text for a file. WriteButtonDump
 * opens the file and streams in what ButtonDumpText builds: a pass over the buttons, then one over
 * the labels, each taking its rectangle from RectOf and its place in the hierarchy from PathOf. An
 * object without a RectTransform is left out. Nothing is kept between calls, so the listing shows
 * the object tree and Screen size at the moment of the call.
 */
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
#include "Platform/UI/Text.h"

namespace Engine::Desktop {
namespace {

std::string PathOf(const GameObject* object) {
  std::string path = object->name();
  // Each ancestor is put in front, so the walk from leaf to root still reads root first: Ok under
  // Panel under Canvas gives Canvas/Panel/Ok.
  for (const GameObject* p = object->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

long Round(float v) { return std::lround(v); }

// An object's rectangle in window pixels (origin top-left, y down).
struct WindowRect {
  float left, top, right, bottom;
  long CentreX() const { return Round((left + right) / 2); }
  long CentreY() const { return Round((top + bottom) / 2); }
};

bool RectOf(const GameObject* object, Vec2 windowSize, WindowRect& out) {
  auto* rect = object->GetComponent<UI::RectTransform>();
  if (!rect) return false;
  const float screenW = float(Screen::width()), screenH = float(Screen::height());
  // Screen pixels (y up) → window pixels (y down), the inverse of what the input script does with taps.
  const float sx = screenW > 0 ? windowSize.x / screenW : 1.0f;
  // A screen with no height yet would divide by zero; a factor of 1 keeps the numbers finite.
  const float sy = screenH > 0 ? windowSize.y / screenH : 1.0f;
  Vec2 c[4];
  rect->GetWorldCorners(c);
  // Minimum and maximum over all four corners, so a rotated rectangle yields its upright bounding
  // box.
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const Vec2& p : c) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // The flip swaps the roles of the y extremes. With a screen 720 high in a window 360 high, maxY
  // 700 becomes top 10 and minY 600 becomes bottom 60.
  out = {minX * sx, (screenH - maxY) * sy, maxX * sx, (screenH - minY) * sy};
  return true;
}

// One line per label: a newline or tab inside the text would start another line or field.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += ' ';
    else
      out += c;
  }
  return out;
}

}  // namespace

std::string ButtonDumpText(Vec2 windowSize) {
  std::ostringstream out;
  out << "# window " << Round(windowSize.x) << "x" << Round(windowSize.y)
      << ": centre x y, left top width height (window pixels, y down), interactable, path\n";
  for (UI::Button* button : FindObjectsOfType<UI::Button>()) {
    WindowRect r;
    if (!RectOf(button->gameObject(), windowSize, r)) continue;
    out << r.CentreX() << ' ' << r.CentreY() << ' ' << Round(r.left) << ' ' << Round(r.top) << ' '
        << Round(r.right - r.left) << ' ' << Round(r.bottom - r.top) << ' ' << (button->IsInteractable() ? 1 : 0) << ' '
        << PathOf(button->gameObject()) << '\n';
  }
  out << "# labels: \"label\", centre x y, path, text (tab-separated)\n";
  for (UI::Text* label : FindObjectsOfType<UI::Text>()) {
    WindowRect r;
    if (!label->enabled() || !RectOf(label->gameObject(), windowSize, r)) continue;
    out << "label\t" << r.CentreX() << '\t' << r.CentreY() << '\t' << PathOf(label->gameObject()) << '\t'
        << OneLine(label->text) << '\n';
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
