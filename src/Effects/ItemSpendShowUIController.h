#pragma once
// ItemSpendShowUIController — the small label that floats up beside a counter when a resource is spent
// or earned (not pooled: one per kind, placed by the scene).
//
//   canvasGroup (its opacity), iconImg, valueTxt, childRect (the inner rectangle that moves)
//   Show(icon, value, isSpend)   icon and text, pure red when spending, pure green when earning; fades in
//                                over 0.25 s while the inner rectangle rises to y = −100 (out-back, 0.5 s),
//                                then fades out over 0.5 s after a 1 s pause
//   hiding it stops its tweens and puts the inner rectangle back at (0, 0)
#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"

namespace Korvel::UIManager {

class ItemSpendShowUIController : public Engine::Component {
 public:
  static constexpr Engine::Color kSpendColor{1, 0, 0, 1};
  static constexpr Engine::Color kEarnColor{0, 1, 0, 1};

  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Ref<Engine::UI::Image> iconImg;
  Engine::Ref<Engine::UI::Text> valueTxt;
  Engine::Ref<Engine::UI::RectTransform> childRect;

  void Show(std::shared_ptr<const Engine::UI::Sprite> icon, const std::string& value, bool isSpend);
  void StopTweens();

  void OnDisable() override;
};

}  // namespace Korvel::UIManager
