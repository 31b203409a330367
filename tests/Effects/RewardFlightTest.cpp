// Reward flights into their counters: what each icon is worth, the shown balance stepping as they land
// while the stored one rose at once, the three flight shapes with and without a panel, a kind without a
// counter, values that fly nothing, the pool staying bounded, and a scene change mid-flight.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "Flow/SceneLoadManager.h"
#include "Foundation/DontDestroy.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"

namespace EffectsTest {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Integer division gives the share of each icon, and the last one takes what is left: 10 over 3 is
// 3, 3 and 10 - 6 = 4. No icon is worth nothing, so an amount above the value is cut down to it: 2
// over 5 becomes two icons of 1. A value or an amount of zero or less gives an empty list.
TEST(IconWorths, SplitTheValueWithTheRemainderOnTheLast) {
  struct Case {
    int value, amount;
    std::vector<int> want;
  };
  const Case cases[] = {
      {10, 3, {3, 3, 4}}, {2, 5, {1, 1}}, {9, 3, {3, 3, 3}}, {7, 1, {7}},
      {0, 3, {}},         {-4, 3, {}},    {5, 0, {}},        {5, -2, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AddItemEffectManager::IconWorths(c.value, c.amount), c.want) << c.value << " over " << c.amount;
}

struct Shape {
  // Becomes the last part of the test's name, so it must be unique among the shapes and hold only
  // letters, digits and underscores.
  const char* what;
  TypeEffect type;
  bool panel;
};

class Flights : public EffectsTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(Flights, TenCoinsOverThreeIconsStepTheShownBalanceThreeSixTen) {
  BuildEffectsScene();
  Engine::LogCapture log;
  std::vector<int> shown;
  int done = 0;
  // Samples the shown balance inside the landing callback. Reading 3, 6, 10 therefore also pins
  // that an icon's worth is added before the callback runs; the other way round it would read 0,
  // 3, 6.
  auto one = [&] { shown.push_back(profile->CoinFake); };
  auto end = [&] { ++done; };
  if (GetParam().panel) {
    effects->ShowItemsUI(ItemResourceType::Coin, 10, 3, 1, 1, 0, 0, 0.1f, 0.5f, true, one, end, true, true,
                         GetParam().type);
  } else {
    // A child of the effect layer, so the start position is laid out on the same canvas as the
    // counters.
    Engine::GameObject* from = Engine::GameObject::Create("From", effects->gameObject());
    from->AddComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({0, -200});
    effects->ShowItemsUIWithStartPos(ItemResourceType::Coin, &from->transform(), 10, 3, 1, 1, 0, 0, 0.1f, 0.5f, false,
                                     one, end, true, true, GetParam().type);
  }
  EXPECT_EQ(profile->Coin(), 10) << "stored at once";
  EXPECT_EQ(profile->CoinFake, 0) << "shown only as icons land";
  // One show is one count, however many icons it launches; it is back at 0 by the time the end
  // callback has been seen.
  EXPECT_EQ(effects->countShowUI, 1);
  // 600 frames are ten seconds at 60 frames a second. The limit makes a flight that never ends
  // fail here instead of hanging the run.
  ASSERT_TRUE(FramesUntil([&] { return done > 0; }, 600));
  EXPECT_EQ(shown, (std::vector<int>{3, 6, 10}));
  EXPECT_EQ(profile->CoinFake, 10);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(effects->countShowUI, 0);
  EXPECT_EQ(log.Count("Vibration: 45 ms"), 3) << "a Small vibration per landing";
  // The end callback does not promise that the coin icons are already back, so they get another
  // second before the pools are counted.
  Frames(60);
  EXPECT_EQ(Flying(), 0) << "every icon went back to its pool";
  // Three icons fit into the ten made beforehand, so no new copy may appear.
  EXPECT_EQ(pools->CopyCount(ePoolName::ItemShowUI), kPreFill);
  // Compares idle with total instead of a fixed number, so the check holds for the shapes with a
  // panel and for those without.
  EXPECT_EQ(pools->IdleCount(ePoolName::ItemRewardUIShow), pools->CopyCount(ePoolName::ItemRewardUIShow));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Flights,
                         ::testing::Values(Shape{"curve", TypeEffect::Type1, true},
                                           Shape{"burst", TypeEffect::Type2, true},
                                           Shape{"jump", TypeEffect::Type3, true},
                                           Shape{"curve_from_an_object", TypeEffect::Type1, false},
                                           Shape{"jump_from_an_object", TypeEffect::Type3, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(EffectsTest, IconsLandOnTheirCounterAndAKindWithoutOneOnTheOrigin) {
  BuildEffectsScene();
  struct Case {
    ItemResourceType type;
    Engine::Vec2 want;
  };
  // The counters' pivots on screen (the layer's canvas scales its units to the window).
  auto onScreen = [](Engine::UI::RectTransform* r) {
    (void)r->rect();
    const Engine::Vec3 p = r->transform().position();
    return Engine::Vec2{p.x, p.y};
  };
  const Case cases[] = {{ItemResourceType::Coin, onScreen(coinCounter)},
                        {ItemResourceType::Diamond, onScreen(diamondCounter)},
                        {ItemResourceType::Heart, {0, 0}}};
  // Guards the test itself: with both counters on one point, an icon flying to the wrong counter
  // would still pass.
  ASSERT_NE(cases[0].want, cases[1].want);
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::EnumName(c.type));
    std::vector<bool> onTarget;  // per landing: an icon of the pool stands on the target
    bool done = false;
    effects->ShowItemsUIWithEndPos(
        c.type, nullptr, 2, 5, 1, 1, 0, 0, 0.1f, 0.4f, false,
        [&] {
          // The landing callback has to run while the icon is still active, out of its pool and
          // standing on the target. An icon put back before the callback would be skipped here and
          // leave hit false. Icons still on their way are seen too, so one match is enough.
          bool hit = false;
          for (auto& ref : pools->ListObj[ePoolName::ItemShowUI])
            if (ref && ref->gameObject()->activeSelf() && !ref->IsInPool()) {
              const Engine::Vec3 p = ref->transform().position();
              // Half a unit of slack on x and y; depth is not compared.
              hit = hit || (std::abs(p.x - c.want.x) < 0.5f && std::abs(p.y - c.want.y) < 0.5f);
            }
          onTarget.push_back(hit);
        },
        [&] { done = true; });
    // Each kind must finish before the next begins, because the callbacks hold onTarget and done
    // by reference and both end with this pass of the loop.
    ASSERT_TRUE(FramesUntil([&] { return done; }, 600));
    EXPECT_EQ(onTarget, (std::vector<bool>{true, true})) << "2 over 5 icons flies 2, each onto the target";
  }
  // The Heart flight also carried 2, and neither of these balances may have moved for it.
  EXPECT_EQ(profile->Coin(), 2);
  EXPECT_EQ(profile->Diamond(), 2);
  EXPECT_EQ(profile->CoinFake, 2);
  EXPECT_EQ(profile->DiamondFake, 2);
}

TEST_F(EffectsTest, NothingFliesForAValueOfZeroOrLessAndWithoutSetDataNothingIsStored) {
  BuildEffectsScene();
  // Counts both callbacks together: with nothing to fly, not even the end callback comes, so a
  // caller can't wait for it after a value of zero or less.
  int calls = 0;
  for (int value : {0, -3})
    effects->ShowItemsUI(
        ItemResourceType::Coin, value, 3, 1, 1, 0, 0, 0.1f, 0.5f, false, [&] { ++calls; }, [&] { ++calls; });
  EXPECT_EQ(effects->countShowUI, 0);
  EXPECT_EQ(pools->CopyCount(ePoolName::ItemRewardUIShow), 0) << "no panel taken";
  Frames(120);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(profile->Coin(), 0);

  bool done = false;
  // The last argument turns the storing off. Two icons of 2 land, so the shown balance climbs to 4
  // while the stored one stays at the 0 checked above.
  effects->ShowItemsUI(
      ItemResourceType::Coin, 4, 2, 1, 1, 0, 0, 0.1f, 0.3f, false, {}, [&] { done = true; }, true, false);
  ASSERT_TRUE(FramesUntil([&] { return done; }, 600));
  EXPECT_EQ(profile->Coin(), 0) << "canSetData off: the profile keeps its balance";
  EXPECT_EQ(profile->CoinFake, 4) << "the shown balance still counts the icons";
}

TEST_F(EffectsTest, FiveFlightsOfTenIconsKeepThePoolAtThePreFillPlusThePeakInFlight) {
  BuildEffectsScene();
  int done = 0, peak = 0;
  for (int i = 0; i < 5; ++i)
    effects->ShowItemsUI(ItemResourceType::Coin, 10, 10, 1, 1, 0, 0, 0.05f, 1.0f, false, {}, [&] { ++done; });
  // Goes one frame at a time to catch the highest number of icons out at once.
  for (int f = 0; f < 900 && done < 5; ++f) {
    Frames(1);
    peak = std::max(peak, Flying());
  }
  ASSERT_EQ(done, 5);
  EXPECT_GT(peak, kPreFill) << "the flights overlap enough to need more than the pre-fill";
  // The pool may grow only when no idle copy is left. With a peak of 24, for example, exactly 24
  // copies may exist; more would mean that one was made while another lay idle.
  EXPECT_EQ(pools->CopyCount(ePoolName::ItemShowUI), std::max(kPreFill, peak));
  // Five flights of ten icons, each worth 1.
  EXPECT_EQ(profile->CoinFake, 50);
  Frames(60);
  EXPECT_EQ(Flying(), 0);
  // A second round reuses them all.
  done = 0;
  for (int i = 0; i < 5; ++i)
    effects->ShowItemsUI(ItemResourceType::Coin, 10, 10, 1, 1, 0, 0, 0.05f, 1.0f, false, {}, [&] { ++done; });
  ASSERT_TRUE(FramesUntil([&] { return done == 5; }, 900));
  // The second round asks for the same flights, so icons that had failed to come back would show
  // up here as extra copies.
  EXPECT_EQ(pools->CopyCount(ePoolName::ItemShowUI), std::max(kPreFill, peak));
}

TEST_F(EffectsTest, StopAllEndsTheSequencesBetweenLaunches) {
  BuildEffectsScene();
  int landed = 0;
  effects->ShowItemsUIWithStartPos(ItemResourceType::Coin, &effects->transform(), 10, 10, 1, 1, 0, 0, 0.5f, 0.2f, false,
                                   [&] { ++landed; });
  Frames(2);
  // Ends the launching, not the icons in the air: the show count drops to 0 at once, yet the icon
  // already out still lands and calls back.
  effects->StopAll();
  EXPECT_EQ(effects->countShowUI, 0);
  Frames(300);
  EXPECT_EQ(landed, 1) << "the first icon was already out; no more launch";
}

TEST_F(EffectsTest, WorldIconsFlyOnGameTimeBetweenTwoObjects) {
  BuildEffectsScene();
  Engine::GameObject* from = Engine::GameObject::Create("From");
  Engine::GameObject* to = Engine::GameObject::Create("To");
  to->transform().localPosition = {4, 2, 0};
  int landed = 0, done = 0;
  effects->ShowItemsSpriteToPos(
      ItemResourceType::Coin, &from->transform(), &to->transform(), 3, 1, 1, 0, 0, 0.2f, 0.5f, [&] { ++landed; },
      [&] { ++done; });
  // The frames go on while game time stands still, so a flight running on unscaled time would land
  // during the next 120.
  Engine::Time::SetTimeScale(0);
  Frames(120);
  EXPECT_EQ(landed, 0) << "game time stands still";
  Engine::Time::SetTimeScale(1);
  ASSERT_TRUE(FramesUntil([&] { return landed == 3; }, 300));
  // Checked without another frame: the end callback comes no later than the frame of the last
  // landing.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(profile->CoinFake, 0) << "world icons count nothing";
  Frames(60);
  EXPECT_EQ(pools->IdleCount(ePoolName::ItemShowSprite), 3);
}

// The effect layer in a scene of its own, the profile and the loader on the keep-alive root, as in the game.
TEST_F(EffectsTest, ASceneChangeMidFlightLeavesTheShownBalanceEqualToTheStoredOne) {
  // The builder runs when the scene is loaded, not here. It makes no profile of its own and picks
  // up the one on the lasting root.
  Engine::SceneManager::Register("EffectsScene", [this](Engine::Scene&) { BuildEffectsScene(false); });
  Engine::SceneManager::Register("Elsewhere", [](Engine::Scene&) {});
  Engine::GameObject* root = Engine::GameObject::Create("DontDestroy");
  root->AddComponent<DontDestroy>();
  GameData* lasting = Engine::GameObject::Create("GameData", root)->AddComponent<GameData>();
  auto* loader = Engine::GameObject::Create("SceneLoadManager", root)->AddComponent<SceneLoadManager>();
  Engine::SceneManager::LoadScene("EffectsScene");
  ASSERT_TRUE(FramesUntil([&] { return effects != nullptr; }, 10));
  Frames(1);
  // Without this, the checks below could watch a profile that the flights never touch.
  ASSERT_EQ(profile, lasting);

  effects->ShowItemsUI(ItemResourceType::Coin, 30, 3, 1, 1, 0, 0, 0.4f, 1.0f);
  // Waits for the first landing. Each of the three icons is worth 10, so the shown balance now
  // stands short of the 30 already stored.
  ASSERT_TRUE(FramesUntil([&] { return lasting->CoinFake > 0; }, 300));
  ASSERT_LT(lasting->CoinFake, 30) << "caught mid-flight";
  loader->LoadSceneWithName("Elsewhere");
  ASSERT_TRUE(FramesUntil([] { return Engine::SceneManager::GetActiveScene()->name() == "Elsewhere"; }, 300));
  EXPECT_EQ(lasting->Coin(), 30);
  // Leaving the scene has to settle the worth of the icons that never landed.
  EXPECT_EQ(lasting->CoinFake, 30);
  // A leftover icon landing in these five seconds would push the balance past 30, to 40 for one of
  // them.
  Frames(300);
  EXPECT_EQ(lasting->CoinFake, 30) << "no icon of the old scene lands later";
}

}  // namespace
}  // namespace EffectsTest
