/*
 * Answers id lookups for the emoji questions and builds the table through the shared table loader,
 * from a path or from JSON.
 */
#include "Quiz/GuessEmoji/GuessEmojiQuestionData.h"

#include "GameData/detail/TableLoader.h"

namespace GuessEmoji {

THRUMBO_RECORD(GuessEmojiQuestionData, ListGuessEmojiQuestionInfo)

const GuessEmojiQuestionInfo* GuessEmojiQuestionData::GetQuestionInfo(int index) const {
  // The pointer leads into this table's own dictionary, so it must not outlive the table.
  // ContainsKey comes first so that an unknown id gives null.
  return ListGuessEmojiQuestionInfo.ContainsKey(index) ? &ListGuessEmojiQuestionInfo[index] : nullptr;
}

std::vector<int> GuessEmojiQuestionData::Keys() const { return ListGuessEmojiQuestionInfo.Keys(); }

std::shared_ptr<const GuessEmojiQuestionData> GuessEmojiQuestionData::Load(const std::string& path) {
  return GameTables::detail::LoadTable<GuessEmojiQuestionData>(path);
}

std::shared_ptr<const GuessEmojiQuestionData> GuessEmojiQuestionData::FromJson(const nlohmann::json& json,
                                                                               const std::string& source) {
  return GameTables::detail::ReadTable<GuessEmojiQuestionData>(json, source);
}

}  // namespace GuessEmoji
