#pragma once
// ButtonScaler — a button's press-and-release scale effect and its click sound. Sits on the button.
//
//   press     scale to endScale in 0.05 s, linear, on real time (menus keep working while the game is
//             paused); with useAudio, the ButtonClick effect at volume 1 when there is an audio manager
//   release   back to startScale in 0.1 s, linear, real time; no sound
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/UI/EventHandlers.h"

class ButtonScaler : public Engine::Component,
                     public Engine::UI::IPointerDownHandler,
                     public Engine::UI::IPointerUpHandler {
 public:
  static constexpr float kPressSeconds = 0.05f;
  static constexpr float kReleaseSeconds = 0.1f;

  Engine::Vec3 startScale{1, 1, 1};
  Engine::Vec3 endScale{0.9f, 0.9f, 1};
  bool useAudio = true;
  bool useScaleEffect = true;

  void OnPointerDown(Engine::UI::PointerEventData& data) override;
  void OnPointerUp(Engine::UI::PointerEventData& data) override;

 protected:
  // The click sound; through the audio manager when one exists, else silent.
  virtual void PlayClickSound();
};
