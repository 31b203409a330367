#pragma once
// GuessVoiceGameMenu — the voice quiz's screen: the quiz menu (QuizGameMenu) with the question's sound
// panel, its bar and its own audio source (with a visualizer over it), and a native-ad frame shown until
// the answer phase. AnswerVoiceSlotController is the quiz's answer card.
//
//   ShowQuestion()                         the answer bar full
//   SetupUIFirstWaitAnswer()               also: the sound bar stopped and empty, the sound panel hidden,
//                                          the native-ad frame shown
//   SetupUIStartWaitAnswer(time, sound)    the sound panel shown, its bar fills over `time` (linear), the
//                                          sound plays, the count-in hidden
//   SetupUICanAnswer(time)                 the native-ad frame and sound panel hidden; the answer phase
//   StopCountdown()                        also: the sound bar and the sound stopped
#include "Audio/AudioNames.h"
#include "Canvas/SingletonUI.h"
#include "Quiz/AnswerSlotController.h"
#include "Quiz/QuizGameMenu.h"

namespace Korvel::Audio {
class AudioObjectController;
}

namespace GuessVoice {

class AnswerVoiceSlotController : public Quiz::AnswerSlotController {};

class GuessVoiceGameMenu : public Korvel::UIManager::SingletonUI<GuessVoiceGameMenu, Quiz::QuizGameMenu> {
 public:
  Engine::Ref<Engine::UI::Image> fillAudioQuestionImg;
  Engine::Ref<Korvel::Audio::AudioObjectController> audioObjectController;
  Engine::Ref<Engine::GameObject> audioBgObj;
  Engine::Ref<Engine::GameObject> nativePubScaleObj;

  void ShowQuestion();
  void SetupUIFirstWaitAnswer() override;
  void SetupUIStartWaitAnswer(float timeAudio, Korvel::Audio::eSoundName soundName);
  void SetupUICanAnswer(float time);
  void StopCountdown() override;

 private:
  Tween::Handle soundTween_;
};

}  // namespace GuessVoice
