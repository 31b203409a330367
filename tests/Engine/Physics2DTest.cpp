// The least 2D collision: trigger boxes report the start and the end of an overlap once each, to receivers on
// both objects; two plain boxes report nothing; a box switched off ends its overlaps at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Physics2D.h"
#include "Support/EngineFixture.h"

namespace {

// Shared by all Listener instances, so the strings keep the order in which the callbacks ran,
// across objects. SetUp clears the list because the static outlives a single test.
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

class Listener : public Engine::Component, public Engine::ITriggerReceiver2D {
 public:
  void OnTriggerEnter2D(Engine::BoxCollider2D& other) override {
    Heard().push_back(gameObject()->name() + " enter " + other.gameObject()->name());
  }
  void OnTriggerExit2D(Engine::BoxCollider2D& other) override {
    Heard().push_back(gameObject()->name() + " exit " + other.gameObject()->name());
  }
};

class Physics2DTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Heard().clear();
  }
  // The box is 2 wide and centred on x, so it spans x - 1 to x + 1: a box at 5 covers 4 to 6.
  static Engine::BoxCollider2D* Box(const std::string& name, float x, bool trigger) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform().localPosition = {x, 0, 0};
    auto* box = go->AddComponent<Engine::BoxCollider2D>();
    box->size = {2, 2};
    box->isTrigger = trigger;
    // Both objects get a listener, so one overlap between a trigger and a plain box writes two
    // lines, one from each side.
    go->AddComponent<Listener>();
    return box;
  }
  using List = std::vector<std::string>;
};

TEST_F(Physics2DTest, AnOverlapIsReportedOnceWhenItStartsAndOnceWhenItEnds) {
  Engine::BoxCollider2D* area = Box("Area", 0, true);
  Engine::BoxCollider2D* mover = Box("Mover", 5, false);
  Frames(2);
  EXPECT_TRUE(Heard().empty());
  mover->transform().localPosition = {2, 0, 0};  // edges touching count
  Frames(3);
  EXPECT_EQ(Heard(), (List{"Area enter Mover", "Mover enter Area"}));
  // The mover now spans 1.5 to 3.5 and the area ends at 1, so a gap of 0.5 ends the overlap.
  mover->transform().localPosition = {2.5f, 0, 0};
  Frames(1);
  EXPECT_EQ(Heard(), (List{"Area enter Mover", "Mover enter Area", "Area exit Mover", "Mover exit Area"}));

  Heard().clear();
  mover->transform().localPosition = {0, 0, 0};
  Frames(1);
  // No frame runs between this call and the check, so the exits have to be sent from inside
  // SetEnabled.
  area->SetEnabled(false);
  EXPECT_EQ(Heard(), (List{"Area enter Mover", "Mover enter Area", "Area exit Mover", "Mover exit Area"}))
      << "switched off: the exit comes at once";
  // Later frames must neither repeat the exits nor enter again while the boxes still share a
  // position, so the count stays at four.
  Frames(2);
  EXPECT_EQ(Heard().size(), 4u);
}

TEST_F(Physics2DTest, TwoPlainBoxesReportNothing) {
  Box("A", 0, false);
  // The boxes cover -1 to 1 and 0 to 2, so they do overlap; the silence comes from neither being a
  // trigger.
  Box("B", 1, false);
  Frames(2);
  EXPECT_TRUE(Heard().empty());
}

}  // namespace
