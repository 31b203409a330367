/*
 * Pins the order in which components wake, start, update and die, and how references, lookups by
 * type, a throwing step and parent transforms behave. Recorder components append "label:step"
 * texts through a global pointer to a list owned by the running fixture, and the tests compare
 * that list with the expected order. Many of them clear the list between actions, so that a
 * comparison covers one action only. Where a check follows an action with no frame in between, the
 * step has to run inside the call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Find.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

// Points into the running fixture and is null outside a test, when recorders drop their steps.
std::vector<std::string>* gSteps = nullptr;

struct Recorder : Component {
  std::string label;
  explicit Recorder(std::string l) : label(std::move(l)) {}
  void Record(const char* step) {
    if (gSteps) gSteps->push_back(label + ":" + step);
  }
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
};

// Adds nothing; it is a distinct type, so that a lookup by the base type can be shown to find it.
struct DerivedRecorder : Recorder {
  using Recorder::Recorder;
};

class LifecycleTest : public TestSupport::EngineTest {
 protected:
  std::vector<std::string> steps;
  void SetUp() override {
    EngineTest::SetUp();
    // Set after the base setup and cleared before the base teardown, so steps run by either of
    // them are not recorded.
    gSteps = &steps;
  }
  void TearDown() override {
    gSteps = nullptr;
    EngineTest::TearDown();
  }
};

TEST_F(LifecycleTest, StepOrderAcrossAHierarchyBuiltInOneScope) {
  {
    BuildScope build;
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Recorder>("P1");
    parent->AddComponent<Recorder>("P2");
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>("C");
    EXPECT_TRUE(steps.empty()) << "nothing wakes while the build scope is open";
  }
  Frames(2);
  // Each component gets Awake and OnEnable as a pair before the next one wakes, parent before
  // child. The first frame runs every Start before the first Update, and the second frame brings
  // updates only.
  std::vector<std::string> expected = {"P1:Awake",   "P1:OnEnable", "P2:Awake",  "P2:OnEnable", "C:Awake",
                                       "C:OnEnable", "P1:Start",    "P2:Start",  "C:Start",     "P1:Update",
                                       "P2:Update",  "C:Update",    "P1:Update", "P2:Update",   "C:Update"};
  EXPECT_EQ(steps, expected);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationParentsFirst) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  // The child itself is active; only its parent holds it back.
  GameObject* child = GameObject::Create("child", parent);
  parent->AddComponent<Recorder>("P");
  child->AddComponent<Recorder>("C");
  Frames(1);
  EXPECT_TRUE(steps.empty());
  parent->SetActive(true);
  // No frame has run since the activation, so SetActive wakes the whole branch before it returns.
  EXPECT_EQ(steps, (std::vector<std::string>{"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable"}));
  steps.clear();
  parent->SetActive(false);
  EXPECT_EQ(steps, (std::vector<std::string>{"P:OnDisable", "C:OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  // The child keeps its own flag while the parent is off, which is why switching the parent on
  // again brings it back without touching the child.
  EXPECT_TRUE(child->activeSelf());
  steps.clear();
  parent->SetActive(true);
  EXPECT_EQ(steps, (std::vector<std::string>{"P:OnEnable", "C:OnEnable"})) << "Awake runs once";
}

TEST_F(LifecycleTest, AddingToAnActiveObjectWakesAtOnceAndDestroyDisablesFirst) {
  GameObject* object = GameObject::Create("o");
  object->AddComponent<Recorder>("A");
  EXPECT_EQ(steps, (std::vector<std::string>{"A:Awake", "A:OnEnable"}));
  steps.clear();
  Destroy(object);
  // Neither Start nor Update appears, since the object is destroyed before its first frame.
  EXPECT_EQ(steps, (std::vector<std::string>{"A:OnDisable", "A:OnDestroy"}));
  Frames(1);
  EXPECT_EQ(steps.size(), 2u) << "a destroyed object gets no further steps";
}

TEST_F(LifecycleTest, ReferencesAfterDestroy) {
  GameObject* object = GameObject::Create("o");
  auto* rec = object->AddComponent<Recorder>("A");
  Ref<GameObject> objectRef(object);
  Ref<Recorder> componentRef(rec);
  Ref<Recorder> copy = componentRef;
  EXPECT_TRUE(objectRef);
  EXPECT_TRUE(componentRef == copy);
  Destroy(object);
  EXPECT_FALSE(objectRef);
  EXPECT_TRUE(objectRef == nullptr);
  EXPECT_TRUE(componentRef == nullptr);
  EXPECT_EQ(componentRef.get(), nullptr);
  // The raw pointer may be read only until the frame ends; after the next line only the Ref is
  // asked.
  EXPECT_FALSE(object->IsAlive()) << "dead at once, memory still there until the frame ends";
  Frames(1);
  EXPECT_FALSE(objectRef);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  GameObject* object = GameObject::Create("o");
  auto* a = object->AddComponent<Recorder>("A");
  object->AddComponent<Recorder>("B");
  Destroy(a);
  EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);
  EXPECT_TRUE(object->IsAlive());
}

TEST_F(LifecycleTest, DisablingAComponentRunsOnDisableAndStopsItsUpdates) {
  GameObject* object = GameObject::Create("o");
  auto* a = object->AddComponent<Recorder>("A");
  // Gets Start and the first Update over with, so that only the effect of the disabling is
  // recorded.
  Frames(1);
  steps.clear();
  a->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(steps, (std::vector<std::string>{"A:OnDisable"}));
}

TEST_F(LifecycleTest, FindObjectOfTypeMatchesSubclassesAndSkipsInactive) {
  GameObject* hidden = GameObject::Create("hidden");
  hidden->AddComponent<DerivedRecorder>("hidden");
  hidden->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
  GameObject* visible = GameObject::Create("visible");
  auto* derived = visible->AddComponent<DerivedRecorder>("visible");
  EXPECT_EQ(FindObjectOfType<Recorder>(), derived);
  // Passing true includes inactive objects, so the hidden one counts along with the visible one.
  EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
}

struct Thrower : Component {
  int updates = 0;
  void Update() override {
    // Counted before the throw, so the count shows every call made.
    ++updates;
    throw std::runtime_error("boom");
  }
};

TEST_F(LifecycleTest, AnExceptionInAStepIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
  LogCapture capture;
  GameObject* bad = GameObject::Create("BadObject");
  auto* thrower = bad->AddComponent<Thrower>();
  GameObject* good = GameObject::Create("good");
  good->AddComponent<Recorder>("G");
  Frames(2);
  // Throwing does not switch the component off: it is called again in the second frame and logs
  // once per throw.
  EXPECT_EQ(thrower->updates, 2);
  EXPECT_EQ(capture.Count("Exception in Update of 'BadObject': boom"), 2);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "G:Update"), 2);
}

TEST_F(LifecycleTest, SetParentKeepsWorldPositionWhenAsked) {
  GameObject* a = GameObject::Create("a");
  a->transform().localPosition = {10, 0, 0};
  a->transform().localScale = {2, 2, 1};
  GameObject* b = GameObject::Create("b");
  b->transform().localPosition = {14, 4, 0};
  b->SetParent(a, true);
  EXPECT_NEAR(b->transform().position().x, 14, 1e-5);
  EXPECT_NEAR(b->transform().position().y, 4, 1e-5);
  // The parent's shift and scale are taken out of the world position: (14 - 10) / 2 = 2.
  EXPECT_NEAR(b->transform().localPosition.x, 2, 1e-5);
  EXPECT_EQ(a->Find("b"), b);
}

TEST_F(LifecycleTest, WorldTransformThroughRotatedParent) {
  GameObject* a = GameObject::Create("a");
  a->transform().localPosition = {1, 1, 0};
  a->transform().localEulerAngles = {0, 0, 90};
  GameObject* b = GameObject::Create("b", a);
  b->transform().localPosition = {2, 0, 0};
  Vec3 p = b->transform().position();
  // A quarter turn about z takes (2, 0) to (0, 2), and adding the parent's (1, 1) gives (1, 3).
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 3, 1e-5);
}

}  // namespace
