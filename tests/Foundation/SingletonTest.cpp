// The singleton bases: who keeps the slot, what a missing instance says, what survives a scene change.
#include <gtest/gtest.h>

#include "Foundation/CustomSingleton.h"
#include "Foundation/DontDestroy.h"
#include "Foundation/SdkSingletonBehaviour.h"
#include "Foundation/SingletonBehaviour.h"
#include "Foundation/SingletonUI.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Support/EngineFixture.h"

using Engine::GameObject;

namespace {

// Checks which object answers for a class through its static Instance(), with small local
// components as subjects. One family returns null and logs an error when nobody holds the slot,
// while the other makes an object on the spot. Adding a component runs its creation step at once,
// so a test adds components and then reads the slot or asks whether the object is still alive. The
// slots are static, so a test that expects a missing instance needs them empty when it starts.
struct Manager : SingletonBehaviour<Manager> {};

struct ModeManager : SingletonBehaviour<ModeManager> {};
// Derives from ModeManager, so the template argument stays ModeManager and this type has no slot
// under its own name.
struct BeatMode : ModeManager {};

struct SdkService : KorvelSDK::Runtime::Singleton::SingletonBehaviour<SdkService> {};

struct OnDemand : KorvelSDK::Runtime::Singleton::CustomSingleton<OnDemand> {
  // Counts the Init calls on this one object, which lets a test tell a fresh resolution from a
  // reused reference.
  int inits = 0;
  void Init() override { ++inits; }
};

struct ScreenBase : Engine::Component {};
struct HomeScreen : Korvel::UIManager::SingletonUI<HomeScreen, ScreenBase> {};

class SingletonTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Both scenes have empty builders, so an object found after a load was carried over and not
    // built by the scene.
    Engine::SceneManager::Register("SingletonA", [](Engine::Scene&) {});
    Engine::SceneManager::Register("SingletonB", [](Engine::Scene&) {});
  }
  void LoadScene(const char* name) {
    Engine::SceneManager::LoadScene(name);
    Frames(1);
  }
};

TEST_F(SingletonTest, TheFirstInstanceKeepsTheSlotAndALaterOneDestroysItsObject) {
  GameObject* first = GameObject::Create("first");
  Manager* kept = first->AddComponent<Manager>();
  GameObject* second = GameObject::Create("second");
  // Taken before AddComponent, because that call may destroy the object; the Ref can still be
  // asked afterwards.
  Engine::Ref<GameObject> secondRef(second);
  second->AddComponent<Manager>();

  EXPECT_EQ(Manager::Instance(), kept);
  EXPECT_FALSE(secondRef.alive()) << "the newcomer's whole object goes";
  EXPECT_TRUE(first->IsAlive());
}

TEST_F(SingletonTest, BothBuiltInOneScopeStillLeaveOnlyTheFirst) {
  Manager* kept = nullptr;
  Engine::Ref<GameObject> secondRef;
  {
    // Both components are added before the scope closes, so the rule is also checked for objects
    // built as one batch.
    Engine::BuildScope build;
    kept = GameObject::Create("first")->AddComponent<Manager>();
    GameObject* second = GameObject::Create("second");
    second->AddComponent<Manager>();
    secondRef = second;
  }
  EXPECT_EQ(Manager::Instance(), kept);
  EXPECT_FALSE(secondRef.alive());
}

TEST_F(SingletonTest, AMissingInstanceLogsTheClassNameFollowedByIsNull) {
  Engine::LogCapture log;
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Manageris Null"));
}

TEST_F(SingletonTest, IsInstanceValidNeverSearchesAndNeverLogs) {
  Engine::LogCapture log;
  EXPECT_FALSE(Manager::IsInstanceValid());
  // Instance() on an empty slot logs an error, so an empty log here shows that the query took
  // another path.
  EXPECT_TRUE(log.Lines().empty());
  Manager* made = GameObject::Create("m")->AddComponent<Manager>();
  EXPECT_TRUE(Manager::IsInstanceValid()) << "the creation step registered it";
  Engine::Destroy(made->gameObject());
  // No frame runs in between: a destroyed holder stops counting as valid immediately.
  EXPECT_FALSE(Manager::IsInstanceValid());
}

TEST_F(SingletonTest, AfterItsObjectIsDestroyedTheNextAccessSearchesAgain) {
  Manager* old = GameObject::Create("old")->AddComponent<Manager>();
  ASSERT_EQ(Manager::Instance(), old);
  Engine::Destroy(old->gameObject());
  Frames(1);
  // Made only after the old object is gone; next to a live holder this newcomer would be
  // destroyed.
  Manager* fresh = GameObject::Create("fresh")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), fresh);
}

TEST_F(SingletonTest, ASubclassAnswersThroughItsBasesSlot) {
  BeatMode* mode = GameObject::Create("beat")->AddComponent<BeatMode>();
  EXPECT_EQ(ModeManager::Instance(), mode);
}

TEST_F(SingletonTest, DontDestroyKeepsTheFirstRootAcrossSceneChanges) {
  LoadScene("SingletonA");
  GameObject* root = GameObject::Create("DontDestroy");
  root->AddComponent<DontDestroy>();
  // The child carries no DontDestroy of its own and survives only because its root is kept.
  GameObject* service = GameObject::Create("service", root);
  GameObject* duplicate = GameObject::Create("DontDestroy (2)");
  Engine::Ref<GameObject> duplicateRef(duplicate);
  duplicate->AddComponent<DontDestroy>();
  EXPECT_FALSE(duplicateRef.alive());

  LoadScene("SingletonB");
  EXPECT_TRUE(root->IsAlive());
  EXPECT_TRUE(service->IsAlive());
  EXPECT_EQ(root->scene(), Engine::SceneManager::KeepAliveScene());
}

TEST_F(SingletonTest, SdkSingletonMakesANamedObjectOnDemandThatSurvivesSceneChanges) {
  LoadScene("SingletonA");
  SdkService* made = SdkService::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "SdkService");
  EXPECT_EQ(SdkService::I(), made);
  // Leaves the scene in which the object was made, which would otherwise take the object with it.
  LoadScene("SingletonB");
  EXPECT_TRUE(made->IsAlive());
  EXPECT_EQ(SdkService::Instance(), made) << "no second object is made";
}

TEST_F(SingletonTest, SdkSingletonPlacedTwiceKeepsTheEarlierOne) {
  SdkService* first = GameObject::Create("a")->AddComponent<SdkService>();
  GameObject* second = GameObject::Create("b");
  Engine::Ref<GameObject> secondRef(second);
  second->AddComponent<SdkService>();
  EXPECT_FALSE(secondRef.alive());
  EXPECT_EQ(SdkService::Instance(), first);
  // An instance placed by hand is moved to the keep-alive scene too, not only one made on demand.
  EXPECT_EQ(first->gameObject()->scene(), Engine::SceneManager::KeepAliveScene());
}

TEST_F(SingletonTest, CustomSingletonRunsInitForEachResolutionButNotForALiveReference) {
  OnDemand* made = OnDemand::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "OnDemand");
  EXPECT_EQ(made->inits, 1);
  EXPECT_EQ(OnDemand::Instance(), made);
  // The second access found a live reference and returned it without another Init, so the count
  // stays at 1.
  EXPECT_EQ(made->inits, 1);

  GameObject* placed = GameObject::Create("placed");
  placed->AddComponent<OnDemand>();
  EXPECT_TRUE(placed->IsAlive()) << "no creation rule removes a second one";
}

TEST_F(SingletonTest, SingletonUIFollowsTheSameRulesOverAScreenBase) {
  Engine::LogCapture log;
  EXPECT_EQ(HomeScreen::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "HomeScreenis Null"));

  // With two screens the earlier one keeps the slot and the later one loses its whole object, as
  // with Manager.
  HomeScreen* home = GameObject::Create("home")->AddComponent<HomeScreen>();
  GameObject* again = GameObject::Create("home again");
  Engine::Ref<GameObject> againRef(again);
  again->AddComponent<HomeScreen>();
  EXPECT_EQ(HomeScreen::Instance(), home);
  EXPECT_FALSE(againRef.alive());
}

}  // namespace
