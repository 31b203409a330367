// The splash scene's service objects: a headless start on an empty data folder.
#include <gtest/gtest.h>

#include "Foundation/Dispatcher.h"
#include "Foundation/DontDestroy.h"
#include "GameData/ProfileFixture.h"
#include "Platform/Engine/Scene.h"
#include "Scenes/SplashScene.h"

namespace {

// Adds nothing of its own; a separate class gives these tests their own suite name on the shared
// profile set-up.
class SplashSceneTest : public TestSupport::ProfileTest {};

TEST_F(SplashSceneTest, FiveFramesOnAnEmptyFolderLeaveTheFortyDefaultFiles) {
  // Registration comes first, because LoadScene below knows the scene just by the name "SPL".
  Thrumbo::RegisterSplashScene();
  Engine::SceneManager::LoadScene("SPL");
  Frames(5);

  EXPECT_TRUE(GameData::allDataLoaded);
  EXPECT_EQ(DatFileCount(), 40);
  // Stored decodes the file with the fixture's own XOR, so this checks the bytes on disk and not
  // the profile's memory.
  EXPECT_EQ(Stored("GDPR"), R"({"value":true})");

  GameData* profile = GameData::Instance();
  ASSERT_NE(profile, nullptr);
  // The parent, and not the profile's own object, carries DontDestroy; the dispatcher below must
  // hang under the same one.
  Engine::GameObject* root = profile->gameObject()->parent();
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->GetComponent<DontDestroy>(), nullptr) << "the profile hangs under the keep-alive root";
  EXPECT_EQ(root->scene(), Engine::SceneManager::KeepAliveScene());
  ASSERT_NE(Korvel::Dispatcher::Current(), nullptr);
  EXPECT_EQ(Korvel::Dispatcher::Current()->gameObject()->parent(), root);
}

}  // namespace
