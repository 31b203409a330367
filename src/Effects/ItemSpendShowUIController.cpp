/*
 * Drives one reusable label through a fade-in, a pause and a fade-out while its inner rectangle
 * slides. Show and OnDisable both go through StopTweens, so no tween from an earlier run acts on
 * the label's next one.
 */
#include "Effects/ItemSpendShowUIController.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Manager.h"
#include "Platform/UI/UITweens.h"

namespace Korvel::UIManager {

void ItemSpendShowUIController::StopTweens() {
  // The UI shortcuts target the objects the components sit on.
  if (Engine::UI::CanvasGroup* g = canvasGroup.get()) Tween::Kill(g->gameObject());
  if (Engine::UI::RectTransform* r = childRect.get()) Tween::Kill(r->gameObject());
}

void ItemSpendShowUIController::Show(std::shared_ptr<const Engine::UI::Sprite> icon, const std::string& value,
                                     bool isSpend) {
  if (!Engine::IsAlive(gameObject())) return;
  gameObject()->SetActive(true);
  if (Engine::UI::Image* img = iconImg.get()) img->sprite = std::move(icon);
  if (Engine::UI::Text* txt = valueTxt.get()) {
    txt->text = value;
    txt->color = isSpend ? kSpendColor : kEarnColor;
  }
  // A second Show during the first one's 1 s pause would otherwise still be faded out on the old
  // schedule.
  StopTweens();
  Engine::UI::RectTransform* child = childRect.get();
  if (child) child->SetAnchoredPosition({0, 0});
  Engine::UI::CanvasGroup* group = canvasGroup.get();
  // Without a canvasGroup the slide is skipped too, and the label stays at (0, 0).
  if (!group) return;
  group->alpha = 0;
  // The fade-out is created only when the fade-in completes: in by 0.25 s, waiting until 1.25 s,
  // gone by about 1.75 s.
  Tween::Fade(*group, 1, 0.25f).SetEase(Tween::Ease::Linear).OnComplete([group] {
    Tween::Fade(*group, 0, 0.5f).SetEase(Tween::Ease::Linear).SetDelay(1.0f);
  });
  if (child) Tween::AnchorPos(*child, {0, -100}, 0.5f).SetEase(Tween::Ease::OutBack);
}

void ItemSpendShowUIController::OnDisable() {
  // Tweens stop first, so none can move the rectangle after it is put back.
  StopTweens();
  if (Engine::UI::RectTransform* child = childRect.get()) child->SetAnchoredPosition({0, 0});
}

}  // namespace Korvel::UIManager
