// A fresh start through the splash scene: the characters the shipped remote defaults mark as free are
// unlocked, each in its own mode, once the remote values have arrived.
#include <gtest/gtest.h>

#include <vector>

#include "FirebaseServices/RemoteRecords.h"
#include "Foundation/DontDestroy.h"
#include "GameData/TablesFixture.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Scenes/SplashScene.h"

namespace TablesTests {
namespace {

// The free ids of a shipped default list, read here from the table itself.
template <class Config>
std::vector<int> FreeIdsOf(const char* file) {
  auto json = Engine::Resources::LoadJson(file);
  Config config;
  if (!json || !Engine::Json::TryRead(*json, config)) return {};
  std::vector<int> ids;
  for (const auto& item : config.listItemBeatCharacter)
    if (item.RewardAdCount <= 0 && item.Id >= 0 && item.Id < 20) ids.push_back(item.Id);
  return ids;
}

class SplashFreeCharacterTest : public TablesTest {};

TEST_F(SplashFreeCharacterTest, AFreshProfileHasTheDefaultsFreeCharactersUnlockedAfterStartUp) {
  const auto normal = FreeIdsOf<ItemBeatCharacterConfig>("RemoteDefaults/ItemBeatCharacterConfig");
  const auto horror = FreeIdsOf<ItemBeatHorrorCharacterConfig>("RemoteDefaults/ItemBeatHorrorCharacterConfig");
  ASSERT_FALSE(normal.empty());
  ASSERT_FALSE(horror.empty());
  ASSERT_NE(normal, horror) << "the two lists differ, so a mix-up would show";

  Thrumbo::RegisterSplashScene();
  Engine::SceneManager::LoadScene("SPL");
  ASSERT_TRUE(FramesUntilRemoteData(120));
  Frame();

  GameConfig* config = GameConfig::Instance();
  ASSERT_NE(config, nullptr);
  ASSERT_NE(config->gameObject()->parent(), nullptr);
  EXPECT_NE(config->gameObject()->parent()->GetComponent<DontDestroy>(), nullptr) << "a service object";
  GameData* profile = GameData::Instance();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->ListCharacterBeatUnlockedID(), normal);
  EXPECT_EQ(profile->ListCharacterBeatHorrorUnlockedID(), horror);
}

}  // namespace
}  // namespace TablesTests
