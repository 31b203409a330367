/*
 * Fits the canvas scaler and the camera to the screen's shape. ChangeAll stores the screen aspect
 * and picks the orientation, ChangeScaler sets a first match value from them, and
 * FixCamSizeFollowScreen then refines camera size and match from the Resolutions table, so the
 * order matters. Update compares the camera's aspect with the stored one to decide when to run it
 * all again.
 */
#include "Canvas/CanvasFollowDevice.h"

#include <cmath>

#include "Foundation/EventDispatcher.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/Camera.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/RectTransform.h"

using Engine::UI::CanvasScaler;

void CanvasFollowDevice::Start() {
  if (changeStart) {
    ChangeAll();
    return;
  }
  // Not fitted at start: only a later change of the screen's shape re-fits.
  if (!cam) cam = Engine::UI::Camera::main();
  int h = Engine::Screen::height();
  aspect = h > 0 ? float(Engine::Screen::width()) / float(h) : 1.0f;
}

// With no camera the test fails and ChangeAll runs, which also looks for the main camera again.
void CanvasFollowDevice::Update() {
  if (cam && std::abs(cam->aspect() - aspect) <= kRefitAspect) return;
  ChangeAll();
}

void CanvasFollowDevice::ChangeAll() {
  if (!mainRect) mainRect = GetComponent<Engine::UI::RectTransform>();
  if (!scaler) scaler = GetComponent<CanvasScaler>();
  if (!cam) cam = Engine::UI::Camera::main();

  int w = Engine::Screen::width(), h = Engine::Screen::height();
  aspect = h > 0 ? float(w) / float(h) : 1.0f;
  // A square screen gives exactly 1 and counts as landscape.
  IsInvert = aspect < 1.0f;

  Engine::Vec2 reference = IsInvert ? Engine::Vec2{1080, 1920} : Engine::Vec2{1920, 1080};
  if (scaler) {
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    scaler->referenceResolution = reference;
  }
  refAspect = reference.x / reference.y;
  ChangeScaler();
  FixCamSizeFollowScreen();
}

void CanvasFollowDevice::ChangeScaler() {
  // Narrower than the reference: keep its width on screen; wider: keep its height.
  if (scaler) scaler->matchWidthOrHeight = aspect < refAspect ? 0.0f : 1.0f;
}

void CanvasFollowDevice::FixCamSizeFollowScreen() {
  if (!isActiveAndEnabled() || !cam) return;
  AspectCam = cam->aspect();
  // The table is searched by long side over short: a portrait camera at 0.5 is looked up as 2.0.
  if (IsInvert && AspectCam > 0) AspectCam = 1.0f / AspectCam;

  int last = int(Resolutions.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    // The last row is paired with itself, so it can match closely but never start an
    // interpolation. An aspect that fits no row or gap keeps the current camera size and
    // ChangeScaler's match.
    int j = i < last ? i + 1 : last;
    float here = Resolutions[i].AspectCam, next = Resolutions[j].AspectCam;
    if (std::abs(AspectCam - here) < kExactAspect) {
      ApplyRow(i);
      break;
    }
    // The walk goes on after an interpolation: a later row close enough still applies exactly.
    if (here < AspectCam && AspectCam < next) ApplyBetween(i, j, (AspectCam - here) / (next - here));
  }
  Korvel::EventDispatcher::PostEvent(Korvel::EventID::ChangeCamera, this);
}

void CanvasFollowDevice::ApplyRow(int i) {
  const ResolutionInfor& row = Resolutions[i];
  if (changeCamSize && cam) {
    currentIndexCam = i;
    if (cam->orthographic) {
      cam->orthographicSize = row.CamSize;
    } else {
      cam->fieldOfView = row.PerspectiveSize;
    }
  }
  if (changeCanvasScaler && scaler) scaler->matchWidthOrHeight = row.Match;
}

// t is the share of the way from row i to row j, strictly between 0 and 1: aspect 1.6 between rows
// at 1.5 and 2.0 gives 0.2, so camera sizes 5 and 6 yield 5.2.
void CanvasFollowDevice::ApplyBetween(int i, int j, float t) {
  const ResolutionInfor& a = Resolutions[i];
  const ResolutionInfor& b = Resolutions[j];
  if (changeCamSize && cam) {
    currentIndexCam = i;
    if (cam->orthographic) {
      cam->orthographicSize = a.CamSize + t * (b.CamSize - a.CamSize);
    } else {
      cam->fieldOfView = a.PerspectiveSize + t * (b.PerspectiveSize - a.PerspectiveSize);
    }
  }
  if (changeCanvasScaler && scaler) scaler->matchWidthOrHeight = a.Match;
}
