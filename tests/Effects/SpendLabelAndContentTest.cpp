// The spend/earn label (colours, fade and rise, hidden state), the bus payload read with count and type
// checks, the overlay canvas following the scene's canvas, and the shipped content the effects rely on.
#include <gtest/gtest.h>

#include <string>

#include "Canvas/CanvasManager.h"
#include "Effects/ItemSpendShowUIController.h"
#include "EffectsFixture.h"
#include "Foundation/Pooling/PoolAsset.h"
#include "GameData/ItemResourceData.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/UI/Camera.h"

namespace EffectsTest {
namespace {

using Korvel::EventID;
using Korvel::UIManager::ItemSpendShowUIController;

TEST_F(EffectsTest, TheSpendLabelShowsPureRedOrGreenFadesInRisesAndFadesOut) {
  BuildEffectsScene();
  struct Case {
    bool isSpend;
    Engine::Color want;
  };
  for (const Case c : {Case{true, {1, 0, 0, 1}}, Case{false, {0, 1, 0, 1}}}) {
    SCOPED_TRACE(c.isSpend ? "spend" : "earn");
    // The text, colour, picture and start state below are read before any frame runs, so the call
    // itself has to set them. The second pass reuses the label that the first one moved and faded,
    // which shows that every show starts afresh.
    effects->ShowSpendItemUI(ItemResourceType::Coin, c.isSpend ? "-50" : "+20", c.isSpend);
    EXPECT_EQ(coinLabel->valueTxt->text, c.isSpend ? "-50" : "+20");
    EXPECT_EQ(coinLabel->valueTxt->color, c.want);
    EXPECT_NE(coinLabel->iconImg->sprite, nullptr) << "the coin's picture";
    EXPECT_EQ(coinLabel->canvasGroup->alpha, 0.0f);
    EXPECT_EQ(coinLabel->childRect->anchoredPosition(), Engine::Vec2(0, 0));
    // The waits add up from the moment of the call: 18 frames are 0.3 s, 36 are 0.6 s, 69 are 1.15
    // s and 109 are 1.82 s.
    Frames(18);  // 0.3 s: faded in
    EXPECT_FLOAT_EQ(coinLabel->canvasGroup->alpha, 1.0f);
    Frames(18);  // 0.6 s: risen
    EXPECT_NEAR(coinLabel->childRect->anchoredPosition().y, -100, 1e-3);
    Frames(33);  // 1.15 s: still shown, a second after it came in
    EXPECT_FLOAT_EQ(coinLabel->canvasGroup->alpha, 1.0f);
    Frames(40);  // 1.82 s: faded out over half a second
    EXPECT_FLOAT_EQ(coinLabel->canvasGroup->alpha, 0.0f);
  }
  // Hidden mid-show: its tweens stop and the inner rectangle goes back.
  effects->ShowSpendItemUI(ItemResourceType::Coin, "-1", true);
  // A sixth of a second, in the middle of the fade-in, so a tween that kept running would visibly
  // change the alpha later.
  Frames(10);
  coinLabel->gameObject()->SetActive(false);
  // No frame has passed, so the disabling itself puts the rectangle back.
  EXPECT_EQ(coinLabel->childRect->anchoredPosition(), Engine::Vec2(0, 0));
  // The alpha is not reset on hiding. It stays where the fade was cut off, and half a second later
  // it must not have moved.
  const float alpha = coinLabel->canvasGroup->alpha;
  Frames(30);
  EXPECT_EQ(coinLabel->canvasGroup->alpha, alpha);
  // A kind without a label shows nothing and says nothing.
  Engine::LogCapture log;
  // The fixture lists a spend label for coins only.
  effects->ShowSpendItemUI(ItemResourceType::Diamond, "-5", true);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EffectsTest, TheBusPayloadIsReadWithCountAndTypeChecks) {
  using Payload = AddItemEffectManager::SpendPayload;
  struct Case {
    const char* what;
    Korvel::EventParams params;
    Payload want;
    bool warns;
  };
  // The entries are read by position: type, text, spend flag. A missing or empty entry takes its
  // default (None, empty text, spent) without a warning, while one of the wrong type takes the
  // default and warns. A plain number is accepted as the type, so 2 reads as Diamond, and a C
  // string is accepted as the text. The number 1 is not accepted as a flag.
  const Case cases[] = {
      {"all three", {ItemResourceType::Coin, std::string("-5"), false}, {ItemResourceType::Coin, "-5", false}, false},
      {"nothing: the defaults", {}, {ItemResourceType::None, "", true}, false},
      {"only the type", {ItemResourceType::Diamond}, {ItemResourceType::Diamond, "", true}, false},
      {"a number for the type, a C string", {2, "+3", true}, {ItemResourceType::Diamond, "+3", true}, false},
      {"wrong types default", {std::string("Coin"), 12, 1}, {ItemResourceType::None, "", true}, true},
      {"empty entries default", {std::any(), std::any(), std::any()}, {ItemResourceType::None, "", true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so that a warning from one can't count for the next.
    Engine::LogCapture log;
    const Payload got = AddItemEffectManager::ReadSpendPayload(c.params);
    EXPECT_EQ(got.type, c.want.type);
    EXPECT_EQ(got.value, c.want.value);
    EXPECT_EQ(got.isSpend, c.want.isSpend);
    EXPECT_EQ(log.ContainsSubstring("has the wrong type"), c.warns);
  }

  BuildEffectsScene();
  // Goes through the bus to the label with no frame in between, so the listener has to act during
  // the post. The flag is left out, and the colour follows its default, not the plus sign in the
  // text.
  Korvel::EventDispatcher::PostEvent(EventID::ShowSpendItemUI, nullptr, {ItemResourceType::Coin, std::string("+7")});
  EXPECT_EQ(coinLabel->valueTxt->text, "+7");
  EXPECT_EQ(coinLabel->valueTxt->color, ItemSpendShowUIController::kSpendColor) << "a missing isSpend means spent";
}

TEST_F(EffectsTest, TheOverlayFollowsTheSceneCanvasOnLayerUIOrderOne) {
  BuildEffectsScene();
  Engine::UI::Canvas* own = effects->canvas.get();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->renderMode, Engine::UI::RenderMode::ScreenSpaceOverlay) << "no scene canvas yet";

  Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
  auto* camera = cameraObject->AddComponent<Engine::UI::Camera>();
  Engine::GameObject* sceneCanvas = Engine::GameObject::Create("Canvas");
  {
    // Holds back the waking until the mode and the camera are set; otherwise the manager could
    // wake on a canvas that has neither.
    Engine::BuildScope scope;
    auto* canvas = sceneCanvas->AddComponent<Engine::UI::Canvas>();
    canvas->renderMode = Engine::UI::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    sceneCanvas->AddComponent<Korvel::UIManager::CanvasManager>();
  }
  Frames(2);  // the stack's first frame posts UpdateCanvas
  // Mode and camera are taken over from the scene's canvas, while the sorting layer and order
  // below keep the overlay at its own place in the drawing.
  EXPECT_EQ(own->renderMode, Engine::UI::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(own->worldCamera.get(), camera);
  EXPECT_EQ(own->sortingLayerName, "UI");
  EXPECT_EQ(own->sortingOrder, 1);
}

// What the effects read from the generated content.
TEST_F(EffectsTest, TheShippedContentServesEveryPoolTheCurvesTheGradientAndTheDiamondSkeleton) {
  Engine::UI::Install();
  // Comes before the instantiating below, which may need the templates. BuildEffectsScene
  // registers them again further down, so a repeated call has to work.
  Korvel::UIManager::RegisterEffectTemplates();
  // The table from the content, not the single entry that the fixture writes into its own pools.
  const auto table = Korvel::ObjectPool::PoolingTable::Load();
  for (ePoolName name : {ePoolName::ItemRewardUIShow, ePoolName::ItemShowUI, ePoolName::ItemShowSprite}) {
    SCOPED_TRACE(Engine::EnumName(name));
    const auto* entry = table.Find(name);
    ASSERT_NE(entry, nullptr);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(entry->ItemPooling.resourcePaths.empty());
    for (const auto& path : entry->ItemPooling.resourcePaths) {
      Engine::GameObject* copy = Engine::Resources::Instantiate(path);
      ASSERT_NE(copy, nullptr) << path;
      EXPECT_NE(copy->GetComponent<Korvel::ObjectPool::BasePooling>(), nullptr) << path;
    }
  }
  auto items = ItemResourceData::Load("ItemResourceData");
  ASSERT_NE(items, nullptr);
  for (ItemResourceType type : {ItemResourceType::Coin, ItemResourceType::Diamond}) {
    const ItemResourceInfo* info = items->GetItemResourceInfo(type);
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->icon.Get(), nullptr) << Engine::EnumName(type);
  }
  // The entry is used without a null check because the loop above has already asserted it.
  auto diamond = items->GetItemResourceInfo(ItemResourceType::Diamond)->iconSkeletonDataAsset.Get();
  ASSERT_NE(diamond, nullptr);
  EXPECT_NE(diamond->FindSkin("default"), nullptr);
  EXPECT_NE(diamond->FindAnimation("idle"), nullptr);

  BuildEffectsScene();
  EXPECT_FALSE(effects->animationCurveUI.empty());
  EXPECT_FALSE(effects->animationCurveSprite.empty());
  EXPECT_NEAR(effects->animationCurveUI.Evaluate(1), 1, 1e-4) << "a flight ends on its counter";
  const Engine::Gradient gradient = Korvel::UIManager::LoadVisualizerGradient();
  // With a single colour key the colour would be the same at both ends.
  ASSERT_GE(gradient.colorKeys().size(), 2u);
  EXPECT_NE(gradient.Evaluate(0), gradient.Evaluate(1));
}

TEST_F(EffectsTest, DiamondsFlyAsAnimatedIconsThatReturnAtOnce) {
  BuildEffectsScene();
  bool sawSkeleton = false;
  bool done = false;
  effects->ShowItemsUI(ItemResourceType::Diamond, 3, 3, 1, 1, 0, 0, 0.1f, 0.5f, false, {}, [&] { done = true; });
  // The icons can be inspected only while they are out, so every frame until the end is searched.
  for (int f = 0; f < 600 && !done; ++f) {
    Frames(1);
    for (auto& ref : pools->ListObj[ePoolName::ItemShowUI]) {
      // The pool hands out references to a base type; the cast gives null for anything that is not
      // a flying icon.
      auto* icon = dynamic_cast<Korvel::UIManager::ItemShowUIController*>(ref.get());
      if (icon && icon->gameObject()->activeSelf() && icon->iconSkeleton &&
          icon->iconSkeleton->gameObject()->activeSelf()) {
        // The expectations in this block run only if an animated icon is found. This flag, checked
        // at the end, keeps the test from passing when none ever was.
        sawSkeleton = true;
        EXPECT_FALSE(icon->PictureShown());
        EXPECT_TRUE(icon->iconSkeleton->valid()) << "its skeleton is up and draws";
        // Fills a mesh by hand: a valid skeleton could still yield nothing to draw.
        Engine::UI::MeshBuilder mesh;
        icon->iconSkeleton->PopulateMesh(mesh);
        EXPECT_FALSE(mesh.empty());
      }
    }
  }
  ASSERT_TRUE(done);
  EXPECT_TRUE(sawSkeleton);
  EXPECT_EQ(profile->DiamondFake, 3);
  // Checked with no extra frames, unlike the coin flights, which get a second to go back.
  for (auto& ref : pools->ListObj[ePoolName::ItemShowUI]) EXPECT_TRUE(ref->IsInPool());
}

}  // namespace
}  // namespace EffectsTest
