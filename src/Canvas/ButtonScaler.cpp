/*
 * Answers a button's press and release with short scale tweens, and the press with a click sound
 * too.
 */
#include "Canvas/ButtonScaler.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"

#if __has_include("Audio/AudioManager.h")
#include "Audio/AudioManager.h"
// Set only when the audio header can be included; without it PlayClickSound compiles to an empty
// body and the scale effect still works.
#define THRUMBO_HAS_AUDIO_MANAGER 1
#endif

void ButtonScaler::OnPointerDown(Engine::UI::PointerEventData&) {
  if (useScaleEffect) Tween::Scale(transform(), endScale, kPressSeconds).SetEase(Tween::Ease::Linear).SetUnscaledTime();
  if (useAudio) PlayClickSound();
}

// Goes to the fixed startScale, not to the size the button had before the press.
void ButtonScaler::OnPointerUp(Engine::UI::PointerEventData&) {
  if (useScaleEffect)
    Tween::Scale(transform(), startScale, kReleaseSeconds).SetEase(Tween::Ease::Linear).SetUnscaledTime();
}

void ButtonScaler::PlayClickSound() {
#ifdef THRUMBO_HAS_AUDIO_MANAGER
  // IsInstanceValid first: a scene without audio stays silent instead of logging on every tap.
  if (Korvel::Audio::AudioManager::IsInstanceValid() || Engine::FindObjectOfType<Korvel::Audio::AudioManager>())
    Korvel::Audio::AudioManager::Instance()->Shot(Korvel::Audio::eSoundName::ButtonClick, 1.0f);
#endif
}
