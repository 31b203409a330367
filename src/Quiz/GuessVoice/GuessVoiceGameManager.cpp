/*
 * Adds a sound to the quiz core's question sequence. SetUpStart finds the voice table,
 * ShowQuestion looks up the current entry, and QuestionPhase plays its sound through the menu and
 * holds the sequence until it is over. Only then does the core call OpenAnswerPhase, which makes
 * the cards tappable.
 */
#include "Quiz/GuessVoice/GuessVoiceGameManager.h"

#include "Audio/AudioManager.h"
#include "GameData/GameConfig.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Log.h"
#include "Quiz/GuessVoice/GuessVoiceGameMenu.h"

namespace GuessVoice {

using Korvel::Audio::AudioManager;
using Korvel::Audio::eSoundName;

GuessVoiceGameManager* GuessVoiceGameManager::Instance() {
  return dynamic_cast<GuessVoiceGameManager*>(QuizGameManager::Instance());
}

GuessVoiceGameMenu* GuessVoiceGameManager::VoiceMenu() const {
  if (GuessVoiceGameMenu::IsInstanceValid() || Engine::FindObjectOfType<GuessVoiceGameMenu>())
    return GuessVoiceGameMenu::Instance();
  return nullptr;
}

Quiz::QuizGameMenu* GuessVoiceGameManager::Menu() const { return VoiceMenu(); }

void GuessVoiceGameManager::SetUpStart() {
  // A table set beforehand wins over the configuration's. It must be in place before the base
  // set-up, which already calls ShowQuestion for the first question.
  if (!voiceTable) {
    GameConfig* config =
        GameConfig::IsInstanceValid() || Engine::FindObjectOfType<GameConfig>() ? GameConfig::Instance() : nullptr;
    if (config) voiceTable = config->GuessVoiceQuestionData.Get();
  }
  if (!voiceTable) Engine::Log::Error("GuessVoice: no voice question table; the questions play no sound");
  QuizGameManager::SetUpStart();
}

void GuessVoiceGameManager::ShowQuestion() {
  currentGuessEmojiQuestionInfo = voiceTable ? voiceTable->GetQuestionInfo(CurrentId()) : nullptr;
  if (GuessVoiceGameMenu* menu = VoiceMenu()) menu->ShowQuestion();
}

float GuessVoiceGameManager::SoundLength(eSoundName sound) const {
  AudioManager* audio =
      AudioManager::IsInstanceValid() || Engine::FindObjectOfType<AudioManager>() ? AudioManager::Instance() : nullptr;
  // eSoundName::None and a missing audio manager both end in a null clip, so they take the same
  // silent path as a sound without a clip.
  Engine::AudioClipPtr clip = audio && sound != eSoundName::None ? audio->GetAudioClip(sound, 0) : nullptr;
  if (!clip) {
    Engine::Log::Warning(
        Engine::Log::Format("GuessVoice: no clip for the sound {0}; the question is silent", Engine::EnumName(sound)));
    return 0;
  }
  return static_cast<float>(clip->length());
}

Engine::Routine GuessVoiceGameManager::QuestionPhase() {
  const GuessVoiceQuestionInfo* info = voiceTable ? voiceTable->GetQuestionInfo(CurrentId()) : nullptr;
  const eSoundName sound = info ? info->SoundName : eSoundName::None;
  const float length = SoundLength(sound);
  if (GuessVoiceGameMenu* menu = VoiceMenu()) menu->SetupUIStartWaitAnswer(length, sound);
  // The wait matches the clip because the menu gets the same length for its bar. A 3 s clip opens
  // the answer phase after about 4 s, a missing one after about 1 s.
  co_await Engine::WaitForSeconds{length};
  co_await Engine::WaitForSeconds{1};
}

void GuessVoiceGameManager::OpenAnswerPhase() {
  if (GuessVoiceGameMenu* menu = VoiceMenu()) menu->SetupUICanAnswer(maxTimeQuestion);
}

}  // namespace GuessVoice
