/*
 * Runs a timed count to 100 and shows it as a text and a bar width; the count follows the clock,
 * not the progress of any load. Awake records the bar's full width, which every later update
 * scales, and Update raises the shared loadingEffectDone flag that ends the count.
 */
#include "Flow/SplashMenu.h"

#include <algorithm>
#include <cmath>

#include "Flow/ModeSelect.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace {

// Whole numbers print without a fraction ("37"), anything else as it is.
std::string PlainNumber(float value) {
  if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
  return Engine::Log::detail::ToText(value);
}

// The process-wide flow state: the loading flag and the chosen mode.
const int kReset = Engine::Runtime::AddResetHook("Scene flow", Engine::Runtime::kResetServices, [] {
  SplashMenu::loadingEffectDone = false;
  Flow::gameModeSelect = AnalyticID::GameModeName::beat_normal;
});

}  // namespace

void SplashMenu::Awake() {
  loadingEffectDone = false;
  if (!loadingFillImageRect && loadingFillImage) loadingFillImageRect = loadingFillImage->rectTransform();
  if (loadingFillImageRect) {
    // The full size must be read before the next line sets the width to 0, or every later target
    // width would be 0.
    sizeOfFillImage = loadingFillImageRect->sizeDelta();
    loadingFillImageRect->SetSizeDelta({0, sizeOfFillImage.y});
  }
}

void SplashMenu::Start() { FakeLoadingStart(); }

void SplashMenu::FakeLoadingStart() {
  percent_ = 0;
  UpdatePercent(0);
  running_ = true;
}

void SplashMenu::Update() {
  if (!running_) return;
  // Tested before the count is advanced, so the flag goes up one frame after the count has reached
  // 100.
  if (percent_ >= 100) {
    loadingEffectDone = true;
    running_ = false;
    return;
  }
  percent_ += kSpeed * static_cast<float>(Engine::Time::unscaledDeltaTime());
  UpdatePercent(std::nearbyint(percent_));  // the default rounding mode: halves to the even neighbour
}

void SplashMenu::UpdatePercent(float percent) {
  percent = std::min(percent, 100.0f);
  if (loadingFillImageRect) {
    Engine::Vec2 size = loadingFillImageRect->sizeDelta();
    float target = sizeOfFillImage.x * percent / 100.0f;
    // With a full width of 600 and a bar at 200, 50 percent gives a target of 300 and a new width
    // of 250.
    loadingFillImageRect->SetSizeDelta({size.x + (target - size.x) * 0.5f, size.y});
  }
  SetPercentTxt(PlainNumber(percent));
}

void SplashMenu::SetPercentTxt(const std::string& value) {
  if (percentTxt) percentTxt->text = Engine::Log::Format("LOADING {0}%", value);
}
