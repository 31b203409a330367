/*
 * Loads and unloads small registered scenes and checks when their objects appear, when their
 * creation steps run and which objects outlive a load. SetUp registers two builders, which run
 * when a load activates the scene, so tests request a load and then run frames before looking.
 * Marker components serve as the probe: finding or counting them shows which scenes' objects are
 * alive. Templates follow the same rule as scene builders, with fields set before Awake.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Find.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

// Awake copies value into valueAtAwake, which shows whether the builder had set the field by then.
// The -1 start tells an Awake that never ran from one that saw the default 0.
struct Marker : Component {
  int awakeCount = 0;
  int value = 0;
  int valueAtAwake = -1;
  void Awake() override {
    ++awakeCount;
    valueAtAwake = value;
  }
};

class SceneTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::Register("A", [](Scene&) { GameObject::Create("inA")->AddComponent<Marker>(); });
    SceneManager::Register("B", [](Scene&) {
      auto* m = GameObject::Create("inB")->AddComponent<Marker>();
      m->value = 7;  // set before its creation step runs
    });
  }
};

TEST_F(SceneTest, ActivationHeldAtNinetyPercentUntilAllowedThenDoneNextFrame) {
  auto op = SceneManager::LoadSceneAsync("A");
  ASSERT_TRUE(op);
  // Has to be set before the first frame, or the load could activate the scene during the frames
  // below.
  op->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  Frames(30);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  // No Marker exists yet: while activation is held, the builder has not run, even at 0.9 progress.
  EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
  bool completed = false;
  op->OnCompleted([&](AsyncOperation&) { completed = true; });
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
  EXPECT_NE(FindObjectOfType<Marker>(), nullptr);
}

TEST_F(SceneTest, BuilderSetsFieldsBeforeCreationSteps) {
  SceneManager::LoadScene("B");
  Frames(1);
  auto* marker = FindObjectOfType<Marker>();
  ASSERT_NE(marker, nullptr);
  // Had Awake run inside AddComponent, it would have seen 0 instead of the 7 assigned on the next
  // line of the builder.
  EXPECT_EQ(marker->valueAtAwake, 7);
  EXPECT_EQ(marker->awakeCount, 1);
}

TEST_F(SceneTest, KeptObjectsSurviveASingleModeLoad) {
  SceneManager::LoadScene("A");
  Frames(1);
  GameObject* keeper = GameObject::Create("keeper");
  Marker* kept = keeper->AddComponent<Marker>();
  GameObject* child = GameObject::Create("child", keeper);
  DontDestroyOnLoad(child);  // the whole root goes
  // Both the object in A and the keeper carry a Marker here, so this relies on the search giving
  // the one from A. Ref turns false once its object is destroyed.
  Ref<GameObject> inA(FindObjectOfType<Marker>()->gameObject());
  SceneManager::LoadScene("B");
  Frames(1);
  EXPECT_FALSE(inA);
  EXPECT_TRUE(kept->IsAlive());
  EXPECT_EQ(keeper->scene(), SceneManager::KeepAliveScene());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
  // The kept Marker and the one built by B; the one from A went with its scene.
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
}

TEST_F(SceneTest, UnknownSceneGivesNoHandleAndOneLogLine) {
  LogCapture capture;
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nope"), nullptr);
  EXPECT_EQ(capture.Count("Scene 'Nope' couldn't be loaded because it has not been registered"), 1);
}

TEST_F(SceneTest, AdditiveLoadAndUnloadWithCompletion) {
  SceneManager::LoadScene("A");
  Frames(1);
  auto op = SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
  Frames(2);
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
  bool unloaded = false;
  // The returned handle is not stored, and the callback must still arrive during the next frame.
  SceneManager::UnloadSceneAsync("B")->OnCompleted([&](AsyncOperation&) { unloaded = true; });
  Frames(1);
  EXPECT_TRUE(unloaded);
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
}

TEST_F(SceneTest, TemplatesAreCopiedUnderAParent) {
  Resources::RegisterTemplate("Widget", [](GameObject& root) {
    GameObject::Create("Label", &root);
    // The value is assigned after AddComponent returns, so Awake has to wait until the template
    // function has finished.
    root.AddComponent<Marker>()->value = 3;
  });
  GameObject* parent = GameObject::Create("parent");
  GameObject* copy = Resources::Instantiate("Widget", parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_NE(copy->Find("Label"), nullptr);
  // No frame has run since Instantiate, so the copy's creation steps happen before that call
  // returns.
  EXPECT_EQ(copy->GetComponent<Marker>()->valueAtAwake, 3);
  LogCapture capture;
  EXPECT_EQ(Resources::Instantiate("Missing"), nullptr);
  EXPECT_TRUE(capture.Contains("Resources: template 'Missing' is not registered"));
}

}  // namespace
