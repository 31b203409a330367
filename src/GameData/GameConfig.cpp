/*
 * Fills the game's table references from the "GameConfig" resource, then unlocks the characters
 * that cost no ads. Awake claims the singleton slot and reads the references; Start launches a
 * coroutine that waits for the remote values and the profile before handling both modes. The
 * remote lists say what a character costs, the character table which ids exist, and the profile
 * what is already unlocked. IsCharacterBeatRewardAd answers from the same remote lists and
 * profile.
 */
#include "GameData/GameConfig.h"

#include <string>
#include <vector>

#include "FirebaseServices/FirebaseRemote.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

using Korvel::FirebaseService::FirebaseRemote;

namespace {

// The references as the "GameConfig" table names them; its constants are the code's and are not read.
struct GameConfigReferences {
  std::string CharacterResourceData;
  std::string GuessEmojiQuestionData;
  std::string GuessVoiceQuestionData;
};
THRUMBO_RECORD(GameConfigReferences, CharacterResourceData, GuessEmojiQuestionData, GuessVoiceQuestionData)

template <class T>
void SetIfUnset(AssetRef<T>& ref, const std::string& path) {
  // A reference that already has a path or an asset wins over the table, and an empty path in the
  // table changes nothing.
  if (!ref.IsSet() && !path.empty()) ref = AssetRef<T>(path);
}

const std::vector<ItemBeatCharacter>& RemoteList(const FirebaseRemote& remote, AnalyticID::GameModeName mode) {
  // Every mode other than beat_normal gets the horror list.
  if (mode == AnalyticID::GameModeName::beat_normal) return remote.GetItemBeatCharacterConfig().listItemBeatCharacter;
  return remote.GetItemBeatHorrorCharacterConfig().listItemBeatCharacter;
}

bool RemoteValuesAndProfileReady() {
  // Both are needed: the unlock pass reads the remote lists and writes to the profile.
  return FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire) && GameData::allDataLoaded;
}

}  // namespace

void GameConfig::Awake() {
  SingletonBehaviour::Awake();
  // The base Awake destroys a duplicate's object, so a second instance stops here without reading
  // the table.
  if (!IsAlive()) return;
  ReadReferences();
}

void GameConfig::ReadReferences() {
  std::optional<nlohmann::json> table = Engine::Resources::LoadJson("GameConfig");
  if (!table) return;  // the store has said why
  GameConfigReferences refs;
  std::string error;
  if (!Engine::Json::TryRead(*table, refs, &error)) {
    Engine::Log::Error("GameConfig: the table's references cannot be read: " + error);
    return;
  }
  SetIfUnset(CharacterResourceData, refs.CharacterResourceData);
  SetIfUnset(GuessEmojiQuestionData, refs.GuessEmojiQuestionData);
  SetIfUnset(GuessVoiceQuestionData, refs.GuessVoiceQuestionData);
}

void GameConfig::Start() { StartCoroutine(UnlockFreeCharacterBeats()); }

Engine::Routine GameConfig::UnlockFreeCharacterBeats() {
  co_await Engine::WaitUntil{&RemoteValuesAndProfileReady};
  CheckCharacterBeatUnlock(GameModeName::beat_normal);
  CheckCharacterBeatUnlock(GameModeName::beat_horror);
}

void GameConfig::CheckCharacterBeatUnlock(GameModeName mode) {
  FirebaseRemote* remote = FirebaseRemote::Instance();
  GameData* profile = GameData::Instance();
  // The member of the same name hides the class here, hence the leading "::". Holding the shared
  // pointer keeps the table alive through the loop.
  std::shared_ptr<const ::CharacterResourceData> characters = CharacterResourceData.Get();
  if (!remote || !profile) return;  // Instance has logged the missing one
  if (!characters) {
    Engine::Log::Error("GameConfig: no character table; no free character unlocked for " + Engine::EnumName(mode));
    return;
  }
  for (const ItemBeatCharacter& item : RemoteList(*remote, mode)) {
    // A count of 0 or less means free. An item with count 0 is unlocked if the table has its id;
    // one with count 2 is skipped, as is an id the table lacks.
    if (item.RewardAdCount > 0 || !characters->GetCharacterResourceInfo(item.Id)) continue;
    // Already unlocked: left alone, so a later start rewrites no file.
    if (!profile->CheckCharacterBeatUnlock(item.Id, mode)) profile->UnlockCharacterBeat(item.Id, mode);
  }
}

bool GameConfig::IsCharacterBeatRewardAd(int id, GameModeName mode) const {
  FirebaseRemote* remote = FirebaseRemote::Instance();
  GameData* profile = GameData::Instance();
  if (!remote || !profile) return false;
  // The first entry with this id decides: count 2 and still locked gives true, count 0 or already
  // unlocked gives false. An id not in the list gives false too.
  for (const ItemBeatCharacter& item : RemoteList(*remote, mode))
    if (item.Id == id) return !profile->CheckCharacterBeatUnlock(id, mode) && item.RewardAdCount > 0;
  return false;
}
