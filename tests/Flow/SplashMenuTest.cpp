// The loading screen: whole percents that only rise and stop at 100, about five seconds of real time
// whatever the game's time scale, the done flag one frame after 100, and the bar closing on its width.
#include "FlowFixture.h"

#include <regex>

#include "Flow/SplashMenu.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UI.h"

using namespace FlowTest;

namespace {

// Runs a SplashMenu built from bare UI objects and checks its text, its bar width and the static
// loadingEffectDone flag. Make wires a fill image 800 wide and a percent text into the menu, and
// keeps the text and the fill's rectangle for the tests to read. One test lets the menu count by
// itself through the frames; the other calls its update methods directly with chosen numbers.
class SplashMenuTest : public FlowFixture {
 protected:
  SplashMenu* Make() {
    // The scope stays open until Make returns, by which time the image, its rectangle and the text
    // have all been assigned to the menu.
    Engine::BuildScope build;
    Engine::GameObject* root = Engine::GameObject::Create("SplashMenu");
    root->AddComponent<Engine::UI::RectTransform>();
    Engine::GameObject* fill = Engine::GameObject::Create("Fill", root);
    auto* rect = fill->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({800, 36});
    auto* image = fill->AddComponent<Engine::UI::Image>();
    text = Engine::GameObject::Create("Percent", root)->AddComponent<Engine::UI::Text>();
    auto* menu = root->AddComponent<SplashMenu>();
    menu->loadingFillImage = image;
    menu->loadingFillImageRect = rect;
    menu->percentTxt = text;
    fillRect = rect;
    return menu;
  }
  Engine::UI::Text* text = nullptr;
  Engine::UI::RectTransform* fillRect = nullptr;
};

TEST_F(SplashMenuTest, CountsWholePercentsUpToOneHundredInAboutFiveSeconds) {
  struct Case {
    double dt;
    double timeScale;
  };
  // Normal and coarse frame steps are mixed with a stopped and a doubled time scale; all four must
  // still take about five seconds of real time.
  const Case cases[] = {{1.0 / 60, 1}, {1.0 / 30, 1}, {0.013, 0}, {0.1, 2}};
  for (const Case& c : cases) {
    // Each case needs a fresh engine, but the done flag is static, so it is set to true by hand to
    // prove that the new menu clears it.
    Engine::Runtime::Reset();
    SplashMenu::loadingEffectDone = true;  // left over from an earlier splash
    SplashMenu* menu = Make();
    EXPECT_FALSE(SplashMenu::loadingEffectDone) << "a new splash starts from zero";
    EXPECT_FLOAT_EQ(menu->sizeOfFillImage.x, 800);
    EXPECT_FLOAT_EQ(fillRect->sizeDelta().x, 0);
    Engine::Time::SetTimeScale(c.timeScale);

    // The whole text must match, so a fraction or a minus sign in the percentage fails the test.
    const std::regex shape("LOADING (\\d+)%");
    int last = -1, frames = 0, doneFrame = -1, reachedFrame = -1;
    // The limit ends the loop if the flag never comes. The smallest step, 0.013 s, needs about 385
    // frames for five seconds, well below 2000.
    while (doneFrame < 0 && frames < 2000) {
      Frames(1, c.dt);
      ++frames;
      std::smatch m;
      ASSERT_TRUE(std::regex_match(text->text, m, shape)) << text->text;
      int shown = std::stoi(m[1]);
      EXPECT_GE(shown, last) << "dt " << c.dt;
      EXPECT_LE(shown, 100);
      if (menu->percent() >= 100 && reachedFrame < 0) reachedFrame = frames;
      last = shown;
      if (SplashMenu::loadingEffectDone) doneFrame = frames;
    }
    EXPECT_EQ(last, 100);
    EXPECT_EQ(doneFrame, reachedFrame + 1) << "done on the frame after the count reached 100";
    // The allowance is two frames plus 0.01 s: at a step of 0.1 s the total may lie between 4.79
    // and 5.21 s.
    EXPECT_NEAR(doneFrame * c.dt, 5.0, 2 * c.dt + 0.01) << "dt " << c.dt << " scale " << c.timeScale;
    // Each update covers half of the remaining gap, so the bar nears its full width without having
    // to land on it. Anything above 760 passes, and the upper limit lies just over 800 because the
    // comparison is strict.
    EXPECT_GT(fillRect->sizeDelta().x, 0.95f * 800) << "the bar closes on its full width";
    EXPECT_LT(fillRect->sizeDelta().x, 800.0001f);
    Engine::Time::SetTimeScale(1);
  }
}

TEST_F(SplashMenuTest, UpdatePercentClampsAndHalvesTheGap) {
  SplashMenu* menu = Make();
  Frames(1);
  fillRect->SetSizeDelta({100, 36});
  menu->UpdatePercent(50);  // target 400: half the gap from 100
  EXPECT_FLOAT_EQ(fillRect->sizeDelta().x, 250);
  EXPECT_FLOAT_EQ(fillRect->sizeDelta().y, 36) << "the height stays";
  EXPECT_EQ(text->text, "LOADING 50%");
  // 180 is cut to 100, so the target is the full 800; half the gap from 250 gives 250 + 275 = 525.
  menu->UpdatePercent(180);
  EXPECT_EQ(text->text, "LOADING 100%");
  EXPECT_FLOAT_EQ(fillRect->sizeDelta().x, 525);
  menu->SetPercentTxt("37");
  EXPECT_EQ(text->text, "LOADING 37%");
}

}  // namespace
