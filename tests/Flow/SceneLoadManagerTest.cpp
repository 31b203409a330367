// The scene loader: one load per scene however often it is asked, preloads held until released, records
// found by containment, unknown names logged and kept, the end delay in real time, and the hook that runs
// before a scene may activate.
#include "FlowFixture.h"

#include "Platform/Engine/Time.h"
#include "Platform/Tween/Create.h"

using namespace FlowTest;

namespace {

// Drives one SceneLoadManager frame by frame through loading, preloading, releasing and unloading,
// starting from the scene TestFirst. SetUp registers three counting scenes after the base fixture
// is ready, and MakeLoader then supplies the loader that each test talks to. A request creates a
// record in listSceneInfo, and the tests reach into that record for its operation and callbacks
// while Frames moves the load along. What happened is read back from the active scene, the build
// counts, the loader's own count of loads and the captured log.
class SceneLoadManagerTest : public FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    for (const char* name : {"TestHome", "TestGamePlayBeat", "TestGamePlayGuessVoice"}) RegisterCountingScene(name);
  }
};

TEST_F(SceneLoadManagerTest, QuickRepeatedRequestsStartOneLoad) {
  MakeLoader();
  Engine::LogCapture log;
  loader->LoadSceneWithName("TestGamePlayBeat");
  loader->LoadSceneWithName("TestGamePlayBeat");  // a double tap in the same frame
  Frames(1);
  loader->LoadSceneWithName("TestGamePlayBeat");  // and one a frame later, while it loads
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "TestGamePlayBeat"; }, 10));
  Frames(3);
  // Two counts are needed: loadsStarted would show a second load that was begun, and Builds a
  // scene that was built twice by any route.
  EXPECT_EQ(loader->loadsStarted(), 1);
  EXPECT_EQ(Builds()["TestGamePlayBeat"], 1);
  EXPECT_EQ(log.Count("Scene TestGamePlayBeat is loading..."), 1);
  EXPECT_TRUE(loader->listSceneInfo.empty()) << "the record goes once its load is done";
  EXPECT_EQ(SceneLoadManager::Instance(), loader) << "the loader survives the change it made";
}

TEST_F(SceneLoadManagerTest, APreloadHoldsAtNinetyPercentUntilReleased) {
  MakeLoader();
  int started = 0, ended = 0;
  // This creates the record before any load is asked for. GetSceneInfo answers null for a name
  // without a record, so the start callback on the next line could not be set without it.
  loader->SetConditionActiveScene("TestHome", false);
  loader->GetSceneInfo("TestHome")->callbackStartLoadScene = [&] { ++started; };
  loader->LoadSceneWithName("TestHome", false);
  // Thirty frames are far more than the released loads in these tests are given, so still being in
  // TestFirst shows the load is held and not merely slow.
  Frames(30);
  EXPECT_EQ(ActiveScene(), "TestFirst");
  EXPECT_EQ(started, 1);
  SceneLoadManager::SceneInfo* info = loader->GetSceneInfo("TestHome");
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->loadingOperation);
  EXPECT_FLOAT_EQ(info->loadingOperation->progress(), 0.9f);
  EXPECT_FALSE(info->loadingOperation->isDone());
  EXPECT_FALSE(info->callbackEndLoadScene) << "a held preload has no end callback yet";

  // Releasing the preload is also what installs the end callback: it was empty two lines above and
  // must be set right after this call, before another frame runs.
  loader->SetActiveScene("TestHome");
  ASSERT_TRUE(info->callbackEndLoadScene);
  // The installed callback is copied and called from the wrapper, because assigning a new one
  // replaces it and the loader's own end step would be lost.
  auto after = info->callbackEndLoadScene;
  info->callbackEndLoadScene = [&, after] {
    ++ended;
    after();
  };
  // The record leaves the list when the load finishes, so info must not be used after this point;
  // the check below asks the loader again by name.
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "TestHome"; }, 5));
  Frames(2);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(loader->GetSceneInfo("TestHome"), nullptr);
  EXPECT_EQ(loader->loadsStarted(), 1);
}

TEST_F(SceneLoadManagerTest, ASecondRequestDuringAPreloadOnlyReleasesIt) {
  MakeLoader();
  loader->LoadSceneWithName("TestHome", false);
  Frames(5);
  // The second request names a scene that already has a held load. It lets that load go on instead
  // of starting another, so both counts stay at 1.
  loader->LoadSceneWithName("TestHome", true);
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "TestHome"; }, 5));
  EXPECT_EQ(loader->loadsStarted(), 1);
  EXPECT_EQ(Builds()["TestHome"], 1);
}

TEST_F(SceneLoadManagerTest, RecordsAreFoundByContainmentAndRemovedFromTheEnd) {
  MakeLoader();
  // The order matters to the cases below: TestGamePlayBeat and TestGamePlayGuessVoice both contain
  // "GamePlay", and Beat is added first.
  for (const char* name : {"TestGamePlayBeat", "TestHome", "TestGamePlayGuessVoice"})
    loader->SetConditionActiveScene(name, false);
  struct Case {
    const char* asked;
    const char* found;  // null: no record
  };
  // A record matches when its scene name contains the text asked for, not the other way round.
  // "Voice" finds TestGamePlayGuessVoice, while "GamePlayBeatX" finds nothing although most of it
  // occurs in TestGamePlayBeat. With several matches the first record wins.
  const Case cases[] = {{"GamePlay", "TestGamePlayBeat"},
                        {"TestGamePlayBeat", "TestGamePlayBeat"},
                        {"Voice", "TestGamePlayGuessVoice"},
                        {"Home", "TestHome"},
                        {"Emoji", nullptr},
                        {"GamePlayBeatX", nullptr}};
  for (const Case& c : cases) {
    SceneLoadManager::SceneInfo* info = loader->GetSceneInfo(c.asked);
    if (!c.found) {
      EXPECT_EQ(info, nullptr) << c.asked;
    } else {
      ASSERT_NE(info, nullptr) << c.asked;
      EXPECT_EQ(info->sceneName, c.found) << c.asked;
    }
  }
  loader->SetConditionActiveScene("GamePlay", false);  // updates the first match, adds nothing
  EXPECT_EQ(loader->listSceneInfo.size(), 3u);

  loader->RemoveSceneInfo("GamePlay");  // the last record containing it
  ASSERT_EQ(loader->listSceneInfo.size(), 2u);
  // Lookup takes the first match but removal takes the last, so "GamePlay" removed
  // TestGamePlayGuessVoice at index 2 and kept the Beat record that GetSceneInfo("GamePlay") had
  // answered. Code that must remove the record it looked up should pass the full scene name.
  EXPECT_EQ(loader->listSceneInfo[0]->sceneName, "TestGamePlayBeat");
  EXPECT_EQ(loader->listSceneInfo[1]->sceneName, "TestHome");
}

TEST_F(SceneLoadManagerTest, AnUnknownSceneIsLoggedAndItsRecordKept) {
  MakeLoader();
  Engine::LogCapture log;
  loader->LoadSceneWithName("TestNoSuchScene");
  Frames(3);
  // The loading message is written even though no load can begin, so that line in the log is no
  // proof of a started load; loadsStarted stays 0 and the kept record has no operation.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Scene TestNoSuchScene is loading..."));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Scene TestNoSuchScene is Null"));
  EXPECT_EQ(ActiveScene(), "TestFirst");
  ASSERT_NE(loader->GetSceneInfo("TestNoSuchScene"), nullptr);
  EXPECT_FALSE(loader->GetSceneInfo("TestNoSuchScene")->loadingOperation);
  EXPECT_EQ(loader->loadsStarted(), 0);
}

TEST_F(SceneLoadManagerTest, TheEndCallbackWaitsTheDelayInRealTime) {
  MakeLoader();
  Engine::Time::SetTimeScale(0);  // a paused game still finishes its loads
  int ended = 0;
  loader->LoadSceneWithName("TestGamePlayBeat", true, Engine::LoadSceneMode::Single, false, 0.5f);
  // The record exists as soon as the request returns, so a callback can still be attached before
  // the first frame.
  loader->GetSceneInfo("TestGamePlayBeat")->callbackEndLoadScene = [&] { ++ended; };
  ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "TestGamePlayBeat"; }, 5, 0.1));
  // Three frames of 0.1 s add 0.3 s, short of the 0.5 s delay; the next three bring it to 0.6 s
  // and the callback has run once. With the time scale at 0, a delay counted in game time would
  // never end.
  Frames(3, 0.1);
  EXPECT_EQ(ended, 0);
  Frames(3, 0.1);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(loader->listSceneInfo.empty());
  Engine::Time::SetTimeScale(1);
}

TEST_F(SceneLoadManagerTest, ATransitionRequestNeverLoads) {
  MakeLoader();
  // The fourth argument marks the request as a transition. Even with activation allowed and five
  // frames to run, the scene is neither built nor made active.
  loader->LoadSceneWithName("TestGamePlayBeat", true, Engine::LoadSceneMode::Single, true);
  Frames(5);
  EXPECT_EQ(ActiveScene(), "TestFirst");
  EXPECT_EQ(Builds()["TestGamePlayBeat"], 0);
}

TEST_F(SceneLoadManagerTest, ReleasingASceneKillsTweensAndResetsTheShownBalances) {
  MakeLoader();
  GameData* profile =
      Engine::GameObject::Create("GameData", DontDestroy::Instance()->gameObject())->AddComponent<GameData>();
  Frames(1);
  profile->SetCurrency(ItemResourceType::Coin, 120);
  // The shown balance is set apart from the real one, 5 against 120, so that both keeping it and
  // resetting it can be seen.
  profile->CoinFake = 5;  // a reward flight was counting up when the player left
  float value = 0;
  // The tween runs from 0 to 10 over one second, so after a single frame it is still active and
  // there is something for the release to kill.
  Tween::To(
      Tween::Target::Pointer(&value), [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
  Frames(1);

  loader->LoadSceneStart();  // a preload keeps everything running
  EXPECT_EQ(profile->CoinFake, 5);
  EXPECT_EQ(Tween::Manager::ActiveCount(), 1);

  // This is the step that clears up before a scene is shown: CoinFake goes from 5 to the real 120
  // and the active tweens drop from 1 to 0.
  loader->ActiveSceneStart();
  EXPECT_EQ(profile->CoinFake, 120);
  EXPECT_EQ(Tween::Manager::ActiveCount(), 0);
  // A killed tween must not write again, so the value is compared exactly after three more frames.
  float stopped = value;
  Frames(3);
  EXPECT_EQ(value, stopped);
}

TEST_F(SceneLoadManagerTest, UnloadingASceneThatIsNotLoadedIsRefused) {
  MakeLoader();
  Engine::LogCapture log;
  int called = 0;
  // The callback belongs to a completed unload. A refusal only logs the error, so a caller must
  // not wait for the callback to learn that nothing was unloaded.
  loader->UnloadSceneWithName("TestHome", [&] { ++called; });
  Frames(2);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Scene TestHome does not exist or has been activated"));
  EXPECT_EQ(called, 0);
}

}  // namespace
