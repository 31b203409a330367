#pragma once
// GuessVoiceQuestionData — the voice quiz's question table: character id → the sound to play and the
// character's picture. Loaded once from the store and shared read-only.
//
//   GuessVoiceQuestionData::Load("GuessVoiceQuestionData")   from Resources/<path>.json; missing or
//                                        malformed: one log line, null
//   FromJson(json, source)               the same from a value in memory (tests); errors name `source`
//   GetQuestionInfo(id)                  the entry, or null when the id is not a key; valid while the
//                                        table lives
//
// JSON: {"ListGuessVoiceQuestionInfo": {"list": [{"key": id, "value": {"SoundName": n, "AnswerSprite": path}}]}}
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Audio/AudioNames.h"
#include "Foundation/Dict.h"
#include "GameData/AssetRef.h"
#include "Platform/Engine/Json.h"
#include "Platform/UI/Sprite.h"

namespace GuessVoice {

struct GuessVoiceQuestionInfo {
  Korvel::Audio::eSoundName SoundName = Korvel::Audio::eSoundName::None;
  AssetRef<Engine::UI::Sprite> AnswerSprite;
};
THRUMBO_RECORD(GuessVoiceQuestionInfo, SoundName, AnswerSprite)

class GuessVoiceQuestionData {
 public:
  Korvel::Helper::Dict<int, GuessVoiceQuestionInfo> ListGuessVoiceQuestionInfo;

  const GuessVoiceQuestionInfo* GetQuestionInfo(int index) const;

  static std::shared_ptr<const GuessVoiceQuestionData> Load(const std::string& path);
  static std::shared_ptr<const GuessVoiceQuestionData> FromJson(const nlohmann::json& json, const std::string& source);
};

}  // namespace GuessVoice
