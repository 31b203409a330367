/*
 * Drives the sound panel through a question: reset and hidden at first, shown with a filling bar
 * while the sound plays, hidden again when the cards open. soundTween_ holds the bar's running
 * fill, and each step that resets or ends the bar kills it first.
 */
#include "Quiz/GuessVoice/GuessVoiceGameMenu.h"

#include "Audio/AudioObjectController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITweens.h"

namespace GuessVoice {

void GuessVoiceGameMenu::ShowQuestion() {
  if (countdownTimeFillImg) countdownTimeFillImg->SetFillAmount(1);
}

void GuessVoiceGameMenu::SetupUIFirstWaitAnswer() {
  QuizGameMenu::SetupUIFirstWaitAnswer();
  soundTween_.Kill();
  if (fillAudioQuestionImg) fillAudioQuestionImg->SetFillAmount(0);
  if (nativePubScaleObj) nativePubScaleObj->SetActive(true);
  if (audioBgObj) audioBgObj->SetActive(false);
}

void GuessVoiceGameMenu::SetupUIStartWaitAnswer(float timeAudio, Korvel::Audio::eSoundName soundName) {
  if (audioBgObj) audioBgObj->SetActive(true);
  // A fill still running would go on writing to the bar after the reset to 0.
  soundTween_.Kill();
  if (fillAudioQuestionImg) {
    fillAudioQuestionImg->SetFillAmount(0);
    soundTween_ = Tween::FillAmount(*fillAudioQuestionImg, 1, timeAudio).SetEase(Tween::Ease::Linear);
  }
  // With no sound to play the panel and bar are still shown; only the audio source is left alone.
  if (audioObjectController && soundName != Korvel::Audio::eSoundName::None)
    audioObjectController->ShotAudioClip(soundName, 0, 1);
  ActiveThreeTwoOne(false);
}

void GuessVoiceGameMenu::SetupUICanAnswer(float time) {
  if (nativePubScaleObj) nativePubScaleObj->SetActive(false);
  if (audioBgObj) audioBgObj->SetActive(false);
  OpenAnswerPhase(time);
}

void GuessVoiceGameMenu::StopCountdown() {
  QuizGameMenu::StopCountdown();
  soundTween_.Kill();
  if (audioObjectController) {
    audioObjectController->StopAudioClip();
    audioObjectController->ClearAudioClip();
  }
}

}  // namespace GuessVoice
