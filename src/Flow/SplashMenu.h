#pragma once
// SplashMenu — the splash scene's loading screen: "LOADING n%" and a bar, counting up at 20 percent a
// second of real time, so it always takes about five seconds whatever the game's time scale.
//
//   loadingFillImage / loadingFillImageRect   the bar's fill and its rectangle (width follows the percent)
//   percentTxt                                 the "LOADING n%" text
//   sizeOfFillImage                            the full bar's size, taken when the screen is made
//   loadingEffectDone                          false until the count has reached 100 (the splash waits on it)
//   UpdatePercent(p)   p clamped to 100; the bar closes half its remaining gap to p% of the full width
//   SetPercentTxt(v)   "LOADING {0}%"
// The count is rounded to whole numbers (halves to even) before it is shown.
#include <string>

#include "Canvas/BaseUI.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

class SplashMenu : public Korvel::UIManager::BaseUI {
 public:
  static constexpr float kSpeed = 20.0f;  // percent per real second

  Engine::Ref<Engine::UI::Image> loadingFillImage;
  Engine::Ref<Engine::UI::RectTransform> loadingFillImageRect;
  Engine::Ref<Engine::UI::Text> percentTxt;
  Engine::Vec2 sizeOfFillImage{0, 0};
  static inline bool loadingEffectDone = false;

  void SetPercentTxt(const std::string& value);
  void UpdatePercent(float percent);
  float percent() const { return percent_; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void FakeLoadingStart();
  float percent_ = 0;
  bool running_ = false;
};
