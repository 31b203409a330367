/*
 * Answers id lookups for the voice questions and builds their table through the shared table
 * loader, from a path or from JSON.
 */
#include "Quiz/GuessVoice/GuessVoiceQuestionData.h"

#include "GameData/detail/TableLoader.h"

namespace GuessVoice {

THRUMBO_RECORD(GuessVoiceQuestionData, ListGuessVoiceQuestionInfo)

const GuessVoiceQuestionInfo* GuessVoiceQuestionData::GetQuestionInfo(int index) const {
  // The address is that of the entry inside the dictionary, not of a copy, so callers may keep it
  // only while they keep the table.
  return ListGuessVoiceQuestionInfo.ContainsKey(index) ? &ListGuessVoiceQuestionInfo[index] : nullptr;
}

std::shared_ptr<const GuessVoiceQuestionData> GuessVoiceQuestionData::Load(const std::string& path) {
  return GameTables::detail::LoadTable<GuessVoiceQuestionData>(path);
}

std::shared_ptr<const GuessVoiceQuestionData> GuessVoiceQuestionData::FromJson(const nlohmann::json& json,
                                                                               const std::string& source) {
  return GameTables::detail::ReadTable<GuessVoiceQuestionData>(json, source);
}

}  // namespace GuessVoice
