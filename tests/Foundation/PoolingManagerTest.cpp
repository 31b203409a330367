// Object pools: pre-fill, FIFO hand-out, copies that give themselves back, queue rotation, placement rules,
// pools learned from the app-wide table, and the requests that answer nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "Foundation/Pooling/PoolingManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

using Engine::GameObject;
using Engine::Vec3;
using Korvel::ObjectPool::BasePooling;
using Korvel::ObjectPool::ePoolName;
using Korvel::ObjectPool::PoolAssetItem;
using Korvel::ObjectPool::PoolingManager;

namespace {

// Pooled component that the two poolable templates put on their root. It counts its Init calls, so
// a test can tell a reused copy that was initialised again from one that was merely shown.
struct CountingPooled : BasePooling {
  int inits = 0;
  // No request in these tests passes extra arguments for Init, so a non-empty list here would mean
  // the manager made some up.
  void Init(const std::vector<std::any>& args) override {
    EXPECT_TRUE(args.empty());
    ++inits;
  }
};

class PoolingTest : public TestSupport::EngineTest {
 protected:
  // The base SetUp runs first. The templates are registered before any manager exists, because a
  // manager with a non-zero amount makes its copies from them when it wakes.
  void SetUp() override {
    EngineTest::SetUp();
    // The 30 degree turn marks this template. It shows when a copy kept its template's own
    // rotation, and it tells a PoolA copy from a PoolB copy, which is not turned.
    Engine::Resources::RegisterTemplate("Tests/PoolA", [](GameObject& root) {
      root.AddComponent<CountingPooled>();
      root.transform().localEulerAngles = {0, 0, 30};
    });
    Engine::Resources::RegisterTemplate("Tests/PoolB", [](GameObject& root) { root.AddComponent<CountingPooled>(); });
    // A template that exists but carries no BasePooling component, for the request that must fail
    // after the template has been found.
    Engine::Resources::RegisterTemplate("Tests/NotPooled", [](GameObject&) {});
  }

  // A manager with the given pools declared on it, woken after its fields are set.
  PoolingManager* MakeManager(std::vector<PoolAssetItem> items) {
    PoolingManager* manager = nullptr;
    {
      // The inner block has to end before the manager is returned: the scope holds back its waking
      // until then, so pre-filling sees poolAsset. Without the scope the component would wake with
      // an empty list.
      Engine::BuildScope scope;
      manager = GameObject::Create("PoolingManager")->AddComponent<PoolingManager>();
      manager->Serializers.poolAsset = std::move(items);
    }
    return manager;
  }
  // With the default amount of 0 nothing is pre-filled, so the first GetObject has to make its
  // copy and a test knows exactly which copies exist.
  PoolingManager* OnePoolOfOne(int amount = 0) {
    return MakeManager({{"ItemShowUI", ePoolName::ItemShowUI, {"Tests/PoolA"}, amount}});
  }
  // Snapshot of one variant's idle queue, front first, where the front is the next copy to be
  // handed out. The index must name an existing variant, since the cast would turn a negative one
  // into a huge subscript.
  static std::deque<BasePooling*> QueueItems(PoolingManager* m, ePoolName name, int index = 0) {
    std::deque<BasePooling*> out;
    for (auto& ref : m->DisPoolers[name][static_cast<size_t>(index)]) out.push_back(ref.get());
    return out;
  }
};

TEST_F(PoolingTest, DeclaredPoolsArePreFilledHiddenUnderTheirNamedContainer) {
  // The amount counts per template, not per pool: two templates at 10 give 20 copies, 10 in each
  // variant's queue. The second item repeats the key with another template list and must not
  // replace the first.
  PoolingManager* m = MakeManager({{"ItemShowUI", ePoolName::ItemShowUI, {"Tests/PoolA", "Tests/PoolB"}, 10},
                                   {"dup", ePoolName::ItemShowUI, {"Tests/PoolB"}, 0}});
  EXPECT_EQ(m->dictPoolItem[ePoolName::ItemShowUI].size(), 2u) << "the first item of a key wins";
  EXPECT_EQ(m->CopyCount(ePoolName::ItemShowUI), 20 + 0) << "the duplicate item still pre-fills nothing";
  EXPECT_EQ(m->IdleCount(ePoolName::ItemShowUI, 0), 10);
  EXPECT_EQ(m->IdleCount(ePoolName::ItemShowUI, 1), 10);
  GameObject* container = m->Container(ePoolName::ItemShowUI);
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->name(), "ItemShowUIParent");
  EXPECT_EQ(container->parent(), m->gameObject());
  int visible = 0;
  // ListObj holds the pool's copies of both variants together, so this one loop covers all 20.
  for (auto& ref : m->ListObj[ePoolName::ItemShowUI]) {
    visible += ref->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_TRUE(ref->IsInPool());
    EXPECT_EQ(ref->gameObject()->parent(), container);
  }
  EXPECT_EQ(visible, 0);
}

TEST_F(PoolingTest, IdleCopiesComeOutFirstInFirstOut) {
  PoolingManager* m = OnePoolOfOne();
  // The queue is empty for both requests, so each makes a new copy. The trailing 0 fixes the
  // variant; the empty braces are position, scale and rotation.
  BasePooling* a = m->GetObject(ePoolName::ItemShowUI, nullptr, {}, {}, {}, 0);
  BasePooling* b = m->GetObject(ePoolName::ItemShowUI, nullptr, {}, {}, {}, 0);
  ASSERT_TRUE(a && b && a != b);
  // The order of these two calls sets the queue to a, b, which is the order the next two requests
  // must follow.
  a->Disable();
  b->Disable();
  EXPECT_TRUE(a->IsInPool() && b->IsInPool());
  EXPECT_EQ(m->GetObject(ePoolName::ItemShowUI, nullptr, {}, {}, {}, 0), a);
  EXPECT_EQ(m->GetObject(ePoolName::ItemShowUI, nullptr, {}, {}, {}, 0), b);
  EXPECT_EQ(m->CopyCount(ePoolName::ItemShowUI), 2) << "nothing new was made";
  // One Init for the first hand-out and one for the second. The cast holds because PoolA puts a
  // CountingPooled on its root.
  EXPECT_EQ(static_cast<CountingPooled*>(a)->inits, 2) << "Init runs on every hand-out";
}

TEST_F(PoolingTest, ShowingAnIdleCopyDirectlyRotatesTheQueueAndItIsNotHandedOutAgain) {
  PoolingManager* m = OnePoolOfOne(4);
  auto before = QueueItems(m, ePoolName::ItemShowUI);
  ASSERT_EQ(before.size(), 4u);
  BasePooling *A = before[0], *B = before[1], *C = before[2], *D = before[3];

  // C is shown behind the manager's back, without GetObject. To take it out, the copies ahead of
  // it go from the front to the back: A B C D becomes B C D A, then C D A B, and removing C leaves
  // D A B.
  C->gameObject()->SetActive(true);
  EXPECT_FALSE(C->IsInPool());
  EXPECT_EQ(QueueItems(m, ePoolName::ItemShowUI), (std::deque<BasePooling*>{D, A, B}));

  // A copy that is not in its queue but says it is leaves the order as it was.
  C->SetIsInPool(true);
  // The raised flag lets the call go ahead although C is in no queue. The search finds nothing, so
  // D A B must come out in the same order, and the flag stays as it was set.
  m->OutThePooler(C);
  EXPECT_TRUE(C->IsInPool());
  EXPECT_EQ(QueueItems(m, ePoolName::ItemShowUI), (std::deque<BasePooling*>{D, A, B}));
  C->SetIsInPool(false);

  // The three idle copies are compared as a set, since this step asks which copies come out and
  // not in what order.
  std::set<BasePooling*> handed;
  for (int i = 0; i < 3; ++i) handed.insert(m->GetObject(ePoolName::ItemShowUI, nullptr, {}, {}, {}, 0));
  EXPECT_EQ(handed, (std::set<BasePooling*>{A, B, D}));
  // The queue is now empty, so a fourth request has to make a copy; getting C here would put one
  // object in two hands.
  EXPECT_NE(m->GetObject(ePoolName::ItemShowUI, nullptr, {}, {}, {}, 0), C) << "a new copy, not the shown one";
}

TEST_F(PoolingTest, HidingAParentGivesItsPooledChildBackAndDestroyedCopiesAreSkipped) {
  PoolingManager* m = OnePoolOfOne();
  GameObject* holder = GameObject::Create("holder");
  BasePooling* a = m->GetObject(ePoolName::ItemShowUI, holder, {}, {}, {}, 0);
  BasePooling* b = m->GetObject(ePoolName::ItemShowUI, nullptr, {}, {}, {}, 0);
  // Only the holder is switched off. The child a goes back because it stops being active through
  // its parent, without a Disable call of its own.
  holder->SetActive(false);
  EXPECT_TRUE(a->IsInPool());
  b->Disable();
  // a went back before b, so it is at the front of the queue when it is destroyed. The request
  // below must pass over that dead entry and reach b.
  Engine::Destroy(a->gameObject());
  Frames(1);
  EXPECT_EQ(m->GetObject(ePoolName::ItemShowUI, nullptr, {}, {}, {}, 0), b) << "the destroyed front copy is dropped";
}

TEST_F(PoolingTest, PlacementRules) {
  struct Case {
    const char* what;
    Vec3 scale, rotation;
    bool parented;
    Vec3 wantScale;
    float wantWorldTurn;
  };
  // The parent is turned by 10 degrees, so in the last row a world turn of 45 means a local turn
  // of 35. Setting 45 as the local rotation would give 55 and fail.
  const Case cases[] = {
      {"zero scale gives unit scale, zero rotation the template's", {}, {}, false, {1, 1, 1}, 30},
      {"given scale and rotation", {2, 3, 1}, {0, 0, 45}, false, {2, 3, 1}, 45},
      {"rotation is a world rotation under a turned parent", {}, {0, 0, 45}, true, {1, 1, 1}, 45},
  };
  PoolingManager* m = OnePoolOfOne();
  GameObject* parent = GameObject::Create("parent");
  parent->transform().localPosition = {5, 5, 0};
  parent->transform().localEulerAngles = {0, 0, 10};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BasePooling* copy =
        m->GetObject(ePoolName::ItemShowUI, c.parented ? parent : nullptr, {1, 2, 0}, c.scale, c.rotation, 0);
    ASSERT_NE(copy, nullptr);
    Engine::Transform& t = copy->transform();
    // Without a parent in the request the copy stays under the pool's own container.
    EXPECT_EQ(copy->gameObject()->parent(), c.parented ? parent : m->Container(ePoolName::ItemShowUI));
    // The position is a world position too: under the parent at (5, 5) the copy still stands at
    // (1, 2).
    EXPECT_NEAR(t.position().x, 1, 1e-4);
    EXPECT_NEAR(t.position().y, 2, 1e-4);
    EXPECT_EQ(t.localScale, c.wantScale);
    EXPECT_NEAR(t.rotationZ(), c.wantWorldTurn, 1e-3);
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_FALSE(copy->IsInPool());
    // Given back turned and shrunk, it comes out again by the same rules.
    t.localEulerAngles = {0, 0, 99};
    // A zero scale or rotation in a request must not mean "leave as is": in the first row the
    // reused copy has to return to scale 1 and a turn of 30, not stay at 0.5 and 99.
    t.localScale = {0.5f, 0.5f, 1};
    copy->Disable();
    BasePooling* again =
        m->GetObject(ePoolName::ItemShowUI, c.parented ? parent : nullptr, {1, 2, 0}, c.scale, c.rotation, 0);
    // The copy just given back is the sole idle one. It is then left out, so the next row finds an
    // empty queue and starts with a fresh copy.
    EXPECT_EQ(again, copy);
    EXPECT_EQ(t.localScale, c.wantScale);
    EXPECT_NEAR(t.rotationZ(), c.wantWorldTurn, 1e-3);
  }
}

TEST_F(PoolingTest, ARandomVariantIsOneOfThePools) {
  PoolingManager* m = MakeManager({{"ItemShowUI", ePoolName::ItemShowUI, {"Tests/PoolA", "Tests/PoolB"}, 0}});
  std::set<int> seen;
  // With the index left out the manager picks the variant. If both are equally likely, 40 draws
  // miss one of them about once in 2 to the power 39 runs.
  for (int i = 0; i < 40; ++i) seen.insert(m->GetObject(ePoolName::ItemShowUI)->index);
  EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST_F(PoolingTest, RequestsThatAnswerNothing) {
  PoolingManager* m = MakeManager({{"ItemShowUI", ePoolName::ItemShowUI, {"Tests/PoolA"}, 0},
                                   {"ItemShowSprite", ePoolName::ItemShowSprite, {}, 0},
                                   {"ItemRewardUIShow", ePoolName::ItemRewardUIShow, {"Tests/NotPooled"}, 0}});
  Engine::LogCapture log;
  // Variant numbers start at 0, so 1 is already past the end of a pool with one template; the next
  // line tries below the start.
  EXPECT_EQ(m->GetObject(ePoolName::ItemShowUI, nullptr, {}, {}, {}, 1), nullptr);
  EXPECT_EQ(m->GetObject(ePoolName::ItemShowUI, nullptr, {}, {}, {}, -2), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PoolingManager: pool ItemShowUI has no variant 1 (it has 1)"));
  EXPECT_EQ(m->GetObject(ePoolName::ItemShowSprite), nullptr) << "no template";
  EXPECT_EQ(m->GetObject(ePoolName::ItemRewardUIShow), nullptr);
  EXPECT_TRUE(log.ContainsSubstring("template Tests/NotPooled of pool ItemRewardUIShow has no pooled component"));
  // A refused request must not leave a half-made copy on the books.
  EXPECT_EQ(m->CopyCount(ePoolName::ItemShowUI), 0);
}

TEST_F(PoolingTest, UndeclaredPoolsAreLearnedFromTheAppWideTableWithoutPreFill) {
  TestSupport::TempDataDir dir;
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before anything reads the table. Its second entry repeats the key with an empty list, which
  // must not replace the first.
  std::ofstream(dir.File("PoolingTable.json"))
      << R"({"Serializers": [{"key": "ToastDisplayItem", "ItemPooling": {"resourcePaths": ["Tests/PoolB", "Tests/PoolA"]}},
                             {"key": "ToastDisplayItem", "ItemPooling": {"resourcePaths": []}}]})";
  const std::filesystem::path previous = Engine::Resources::Root();
  Engine::Resources::SetRoot(dir.path());
  PoolingManager* m = MakeManager({});
  BasePooling* copy = m->GetObject(ePoolName::ToastDisplayItem, nullptr, {}, {}, {}, 1);
  Engine::LogCapture log;
  // Asked twice on purpose: both requests fail, yet the count at the end allows one log line for
  // the pool.
  EXPECT_EQ(m->GetObject(ePoolName::ToastDisplayItem2), nullptr);
  EXPECT_EQ(m->GetObject(ePoolName::ToastDisplayItem2), nullptr);
  // The root is shared by the whole program, so it is put back before the first ASSERT, which
  // could leave the test early.
  Engine::Resources::SetRoot(previous);

  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(m->dictPoolItem[ePoolName::ToastDisplayItem], (std::vector<std::string>{"Tests/PoolB", "Tests/PoolA"}));
  EXPECT_EQ(copy->index, 1);
  EXPECT_EQ(copy->poolNameString, "ToastDisplayItem");
  // Variant 1 is the table's second path, PoolA, the template turned by 30 degrees; a copy of
  // PoolB would stand at 0.
  EXPECT_NEAR(copy->transform().rotationZ(), 30, 1e-3) << "a copy of the second template";
  EXPECT_EQ(m->CopyCount(ePoolName::ToastDisplayItem), 1) << "nothing pre-filled";
  EXPECT_EQ(m->Container(ePoolName::ToastDisplayItem)->name(), "ToastDisplayItemParent");
  EXPECT_EQ(log.Count("PoolingManager: pool ToastDisplayItem2 is neither on the manager nor in PoolingTable"), 1);
}

TEST_F(PoolingTest, AMismatchedNameIsReadFromItsText) {
  PoolingManager* m = MakeManager(
      {{"a", ePoolName::ItemShowUI, {"Tests/PoolA"}, 0}, {"b", ePoolName::ItemShowSprite, {"Tests/PoolA"}, 0}});
  BasePooling* copy = m->GetObject(ePoolName::ItemShowUI, nullptr, {}, {}, {}, 0);
  copy->poolName = ePoolName::ItemShowSprite;  // the number went stale; the text still says ItemShowUI
  // Giving back compares the number with poolNameString. The text wins: the copy joins the
  // ItemShowUI queue and its number is set right, so the other pool's queue stays empty.
  copy->Disable();
  EXPECT_EQ(copy->poolName, ePoolName::ItemShowUI);
  EXPECT_EQ(m->IdleCount(ePoolName::ItemShowUI), 1);
  EXPECT_EQ(m->IdleCount(ePoolName::ItemShowSprite), 0);
}

TEST_F(PoolingTest, DisableAfterATimeHidesOnGameTime) {
  PoolingManager* m = OnePoolOfOne();
  BasePooling* copy = m->GetObject(ePoolName::ItemShowUI, nullptr, {}, {}, {}, 0);
  copy->Disable(0.5f);
  // 20 frames of 0.02 s make 0.40 s, still short of 0.5. The 6 further frames bring it to 0.52 s,
  // past the delay, with a margin on both sides against rounding.
  Frames(20, 0.02);
  EXPECT_TRUE(copy->gameObject()->activeSelf());
  Frames(6, 0.02);
  EXPECT_FALSE(copy->gameObject()->activeSelf());
  EXPECT_TRUE(copy->IsInPool());
}

}  // namespace
