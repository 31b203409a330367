// The AdsCheck scene as `thrumbo --scene AdsCheck` runs it, pressed through the pointer like an input script.
#include <string>

#include "AdsFixture.h"
#include "DevChecks/AdsCheckScene.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Scene.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace AdsTests {
namespace {

// Looks widgets up by object name but clicks them by position, so a press takes the pointer's
// route and can be caught by a panel in front.
class AdsCheckSceneTest : public AdsTest {
 protected:
  static Engine::UI::Button* FindButton(std::string_view name) {
    for (auto* b : Engine::FindObjectsOfType<Engine::UI::Button>())
      if (b->gameObject()->name() == name) return b;
    // Tap needs a widget that exists, so a null from here must not be passed on to it.
    return nullptr;
  }
  static Engine::UI::Text* FindText(std::string_view name) {
    for (auto* t : Engine::FindObjectsOfType<Engine::UI::Text>())
      if (t->gameObject()->name() == name) return t;
    return nullptr;
  }
  // A click in the middle of the widget, where the pointer would press it.
  static void Tap(Engine::Component* widget) {
    Engine::Vec2 c[4];
    widget->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(c);
    // Corners 0 and 2 are opposite ones: (100, 40) and (300, 100) give the middle (200, 70).
    const Engine::Vec2 middle{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    Engine::Input::QueuePointer(Engine::PointerAction::Down, Engine::Input::kMousePointer, middle);
    // The press gets a frame of its own before the release is queued.
    Step();
    Engine::Input::QueuePointer(Engine::PointerAction::Up, Engine::Input::kMousePointer, middle);
    Step();
  }
};

TEST_F(AdsCheckSceneTest, EachButtonDoesItsJobAndTheReadoutFollows) {
  Thrumbo::RegisterAdsCheckScene();
  Engine::SceneManager::LoadScene("AdsCheck");
  // The interstitial gates checked below stay shut until the configuration is in, so nothing is
  // pressed before that.
  ASSERT_TRUE(FramesUntil([] { return API::adsConfigLoaded; }, 60, kFrame));
  Step(2);
  for (const auto& entry : Thrumbo::AdsCheckLayout::kButtons) {
    SCOPED_TRACE(entry.name);
    Engine::UI::Button* button = FindButton(entry.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetComponentInChildren<Engine::UI::Text>()->text, entry.label);
  }
  API* facade = API::Instance();
  GameData* player = GameData::Instance();
  ASSERT_TRUE(facade && player);
  // Later checks are relative to this value, so they do not depend on the level a new profile
  // starts with.
  const int level = player->LevelUnlocked();
  Tap(FindButton("LevelUpButton"));
  EXPECT_EQ(player->LevelUnlocked(), level + 1);
  EXPECT_NE(FindText("Readout")->text.find("LevelUnlocked " + std::to_string(level + 1)), std::string::npos);

  Tap(FindButton("RewardButton"));
  ASSERT_TRUE(facade->HaveFakeAdShowing());
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 0);
  EXPECT_NE(FindText("Status")->text.find("time scale 0.00   volume 0.00"), std::string::npos);
  Tap(FindButton("LevelUpButton"));
  EXPECT_EQ(player->LevelUnlocked(), level + 1) << "the panel takes the pointer";
  // The time scale is 0 here, yet the panel's eight seconds pass, because its countdown runs on
  // real time.
  StepSeconds(8);
  Tap(facade->fullScreenAdsFake->closeButton.get());
  EXPECT_FALSE(facade->HaveFakeAdShowing());
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 1);
  EXPECT_NE(FindText("Readout")->text.find("Last: Rewarded answered true"), std::string::npos);

  Tap(FindButton("RemoveAdsButton"));
  EXPECT_TRUE(player->RemoveAds());
  EXPECT_FALSE(facade->CanShowInter());
  Tap(FindButton("RestoreAdsButton"));
  // Asks the gate that ignores the level, so the answer turns on the restored ads and not on the
  // level this profile has reached.
  EXPECT_TRUE(facade->CanShowInterNotCheckLevel());
}

}  // namespace
}  // namespace AdsTests
