/*
 * Keeps one mix code per theme in the profile's list and finds a theme's code by its first four
 * characters. Remember and Forget both go through Store, which drops the theme's codes and adds
 * the new one if there is one; Recall decodes what it finds.
 */
#include "Beat/StageMemory.h"

#include <algorithm>

#include "Beat/MixCode.h"
#include "GameData/GameData.h"

namespace Thrumbo::StageMemory {
namespace {

// The theme a kept code is for, without judging the rest: a damaged code is simply replaced.
bool ForTheme(const std::string& code, StateGame theme) {
  // An empty mix of the theme is encoded just to get its prefix. A code of four characters or
  // fewer has nothing after the prefix and matches no theme.
  StageMix probe;
  probe.theme = theme;
  return code.size() > 4 && code.compare(0, 4, MixCode::Encode(probe), 0, 4) == 0;
}

void Store(StateGame theme, const std::string* code) {
  GameData* profile = GameData::Instance();
  if (!profile) return;
  std::vector<std::string> kept = profile->BeatStageMix();
  std::erase_if(kept, [theme](const std::string& c) { return ForTheme(c, theme); });
  if (code) kept.push_back(*code);
  // An unchanged list is not handed back to the profile, so forgetting a theme without a code
  // costs no write.
  if (kept == profile->BeatStageMix()) return;
  profile->SetBeatStageMix(std::move(kept));
}

}  // namespace

void Remember(const StageMix& mix) {
  if (mix.Empty()) {
    Store(mix.theme, nullptr);
    return;
  }
  const std::string code = MixCode::Encode(mix);
  Store(mix.theme, &code);
}

std::optional<StageMix> Recall(StateGame theme, int characters) {
  GameData* profile = GameData::Instance();
  if (!profile) return std::nullopt;
  for (const std::string& code : profile->BeatStageMix()) {
    if (!ForTheme(code, theme)) continue;
    auto mix = MixCode::Decode(code, characters);
    // A code that does not decode, or decodes to an empty stage, is passed over and the search
    // goes on.
    if (mix && mix->theme == theme && !mix->Empty()) return mix;
  }
  return std::nullopt;
}

void Forget(StateGame theme) { Store(theme, nullptr); }

}  // namespace Thrumbo::StageMemory
