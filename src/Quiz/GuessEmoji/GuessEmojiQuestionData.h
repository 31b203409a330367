#pragma once
// GuessEmojiQuestionData — the emoji quiz's question table: character id → two clue pictures and the
// character's picture. Both quizzes draw their questions from this table's keys and fill their answer
// cards with its AnswerSprite pictures, so it holds at least 16 entries, every key also a voice key.
//
//   GuessEmojiQuestionData::Load("GuessEmojiQuestionData")   from Resources/<path>.json; missing or
//                                        malformed: one log line, null
//   FromJson(json, source)               the same from a value in memory (tests); errors name `source`
//   GetQuestionInfo(id)                  the entry, or null when the id is not a key
//   Keys()                               the ids in the table's order
//
// JSON: {"ListGuessEmojiQuestionInfo": {"list": [{"key": id, "value": {"QuestionPart1Sprite": path,
//        "QuestionPart2Sprite": path, "AnswerSprite": path}}]}}
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Foundation/Dict.h"
#include "GameData/AssetRef.h"
#include "Platform/Engine/Json.h"
#include "Platform/UI/Sprite.h"

namespace GuessEmoji {

struct GuessEmojiQuestionInfo {
  AssetRef<Engine::UI::Sprite> QuestionPart1Sprite;
  AssetRef<Engine::UI::Sprite> QuestionPart2Sprite;
  AssetRef<Engine::UI::Sprite> AnswerSprite;
};
THRUMBO_RECORD(GuessEmojiQuestionInfo, QuestionPart1Sprite, QuestionPart2Sprite, AnswerSprite)

class GuessEmojiQuestionData {
 public:
  Korvel::Helper::Dict<int, GuessEmojiQuestionInfo> ListGuessEmojiQuestionInfo;

  const GuessEmojiQuestionInfo* GetQuestionInfo(int index) const;
  std::vector<int> Keys() const;

  static std::shared_ptr<const GuessEmojiQuestionData> Load(const std::string& path);
  static std::shared_ptr<const GuessEmojiQuestionData> FromJson(const nlohmann::json& json, const std::string& source);
};

}  // namespace GuessEmoji
