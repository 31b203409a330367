// The one reset: ResetAll frees the frame loop first, then runs every module's hook by order (registration
// order within one), each once per call; hooks stay for the next call until removed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"
#include "Support/EngineFixture.h"

namespace {

std::vector<std::string> gCalls;

struct Watched : Engine::Component {
  void OnDestroy() override { gCalls.push_back("object destroyed"); }
};

class ResetHookTest : public TestSupport::EngineTest {
 protected:
  void TearDown() override {
    for (int id : ids) Engine::Runtime::RemoveResetHook(id);
    gCalls.clear();
    EngineTest::TearDown();
  }
  void Hook(const std::string& name, int order) {
    ids.push_back(Engine::Runtime::AddResetHook(name, order, [name] { gCalls.push_back(name); }));
  }
  std::vector<int> ids;
};

TEST_F(ResetHookTest, HooksRunAfterTheScenesGoByOrderThenByRegistration) {
  Hook("services", Engine::Runtime::kResetServices);
  Hook("vendor", Engine::Runtime::kResetVendors);
  Hook("engine a", Engine::Runtime::kResetEngine);
  Hook("engine b", Engine::Runtime::kResetEngine);
  Engine::GameObject::Create("Watched")->AddComponent<Watched>();
  gCalls.clear();
  Engine::Runtime::ResetAll();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"object destroyed", "vendor", "engine a", "engine b", "services"}));
  EXPECT_EQ(Engine::Runtime::ObjectCount(), 0u);
  // Registered once, they run again on every call.
  gCalls.clear();
  Engine::Runtime::ResetAll();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"vendor", "engine a", "engine b", "services"}));
}

TEST_F(ResetHookTest, TheFrameLoopResetAloneLeavesTheModulesAlone) {
  Hook("services", Engine::Runtime::kResetServices);
  Engine::Runtime::Reset();
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(ResetHookTest, ARemovedHookIsNotRunAndAHookMayChangeTheListWhileRunning) {
  Hook("first", 10);
  Hook("second", 20);
  Engine::Runtime::RemoveResetHook(ids[0]);
  // A hook that adds another: the new one waits for the next call.
  ids.push_back(Engine::Runtime::AddResetHook("adder", 15, [this] {
    gCalls.push_back("adder");
    if (ids.size() == 3) Hook("late", 5);
  }));
  Engine::Runtime::ResetAll();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"adder", "second"}));
  gCalls.clear();
  Engine::Runtime::ResetAll();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"late", "adder", "second"}));
}

}  // namespace
