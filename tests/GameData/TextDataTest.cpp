// Profile value labels: what each kind shows, and that they follow the profile through UpdateData.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameData/ProfileFixture.h"
#include "GameData/TextData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Text.h"

namespace {

using Engine::UI::Text;

// Each test starts with a profile already made, because labels read it as soon as they are
// enabled.
class TextDataTest : public TestSupport::ProfileTest {
 protected:
  GameData* profile = nullptr;

  void SetUp() override {
    ProfileTest::SetUp();
    profile = MakeProfile();
  }

  // A label object with its Text and a TextData of `type`, enabled once both are set up.
  TextData* MakeLabel(TextType type, Engine::GameObject* parent = nullptr) {
    // The scope delays enabling until it closes at the return; otherwise the label would be
    // enabled inside AddComponent, before textType is set.
    Engine::BuildScope build;
    Engine::GameObject* go = Engine::GameObject::Create("Label", parent);
    go->AddComponent<Text>();
    TextData* label = go->AddComponent<TextData>();
    label->textType = type;
    return label;
  }
  // Reads through txtOut and not from the label's own object, so it needs a label that has already
  // found its Text.
  static const std::string& Shown(const TextData* label) { return label->txtOut->text; }
};

// One row: the starting balances, the change made to the profile, and the text expected on each
// side of it.
struct FollowCase {
  TextType type;
  int coins, diamonds;
  std::function<void(GameData&)> change;
  const char* before;
  const char* after;
};

TEST_F(TextDataTest, LabelsShowTheirValueAndFollowItThroughUpdateData) {
  // Amounts from 1000 up are cut to one decimal and not rounded: 1999 shows 1.9K and 999999 shows
  // 999.9K, where rounding would give 2.0K and 1000.0K. Below 1000 the plain number is shown.
  const FollowCase cases[] = {
      {TextType::Coin, 999, 0, [](GameData& p) { p.AddCurrency(ItemResourceType::Coin, 1); }, "999", "1.0K"},
      {TextType::Coin, 1999, 0, [](GameData& p) { p.AddCurrency(ItemResourceType::Coin, 1); }, "1.9K", "2.0K"},
      {TextType::Coin, 999, 5, [](GameData& p) { p.AddCurrency(ItemResourceType::Diamond, 1); }, "999", "999"},
      {TextType::Diamond, 0, 999999, [](GameData& p) { p.AddCurrency(ItemResourceType::Diamond, 1); }, "999.9K",
       "1.0M"},
      {TextType::Diamond, 0, 12345, [](GameData& p) { p.SetCurrency(ItemResourceType::Diamond, 0); }, "12.3K", "0"},
      // Changing the level posts nothing; the label catches up at the next UpdateData.
      {TextType::Level, 0, 0,
       [](GameData& p) {
         // Skin isn't a value this label shows; adding one just brings about the UpdateData that
         // makes the label read the level again.
         p.SetCurrentLevel(7);
         p.AddCurrency(ItemResourceType::Skin, 1);
       },
       "Level: 1", "Level: 7"},
  };
  for (const auto& c : cases) {
    // The rows share one profile, so all three values are set anew, and before the label exists:
    // its first text then comes from being enabled.
    profile->SetCurrency(ItemResourceType::Coin, c.coins);
    profile->SetCurrency(ItemResourceType::Diamond, c.diamonds);
    profile->SetCurrentLevel(1);
    TextData* label = MakeLabel(c.type);
    ASSERT_TRUE(label->txtOut) << "the Text on the same object is taken";
    EXPECT_EQ(Shown(label), c.before) << c.before;
    c.change(*profile);
    EXPECT_EQ(Shown(label), c.after) << c.before << " → " << c.after;
    // Removes this row's label, so labels don't pile up as listeners while later rows change the
    // profile.
    Engine::Destroy(label->gameObject());
  }
}

TEST_F(TextDataTest, ALevelLabelOnAFreshProfileShowsLevelOne) {
  EXPECT_EQ(Shown(MakeLabel(TextType::Level)), "Level: 1");
}

TEST_F(TextDataTest, ADisabledLabelStopsFollowingAndCatchesUpWhenEnabledAgain) {
  profile->SetCurrency(ItemResourceType::Coin, 10);
  TextData* label = MakeLabel(TextType::Coin);
  label->gameObject()->SetActive(false);
  // 10 + 990 = 1000, which would read 1.0K at once if the disabled label were still listening.
  profile->AddCurrency(ItemResourceType::Coin, 990);
  EXPECT_EQ(Shown(label), "10");
  // Disabling has to give the subscription back and not just ignore the event, hence the count of
  // 0.
  EXPECT_EQ(Korvel::EventDispatcher::ListenerCount(Korvel::EventID::UpdateData), 0);

  label->gameObject()->SetActive(true);
  // No event is posted between enabling and this check, so the label refreshes itself on being
  // enabled.
  EXPECT_EQ(Shown(label), "1.0K");
  EXPECT_EQ(Korvel::EventDispatcher::ListenerCount(Korvel::EventID::UpdateData), 1) << "one subscription, not two";
}

TEST_F(TextDataTest, ALabelSetBeforeEnableIsTheOneWrittenAndWithoutAnyLabelItWarnsOnce) {
  Engine::GameObject* other = Engine::GameObject::Create("Elsewhere");
  Text* target = other->AddComponent<Text>();
  TextData* label = nullptr;
  {
    // txtOut has to be set before enabling; without the scope the label would pick up the Text on
    // its own object.
    Engine::BuildScope build;
    Engine::GameObject* go = Engine::GameObject::Create("Label");
    Text* own = go->AddComponent<Text>();
    own->text = "untouched";
    label = go->AddComponent<TextData>();
    label->textType = TextType::Level;
    label->txtOut = target;
  }
  EXPECT_EQ(target->text, "Level: 1");
  EXPECT_EQ(label->GetComponent<Text>()->text, "untouched");

  Engine::LogCapture log;
  Engine::GameObject* bare = Engine::GameObject::Create("Bare");
  // No build scope here, so the component is enabled at once and finds no Text.
  bare->AddComponent<TextData>();
  // Posts UpdateData, a second occasion to warn; the count of 1 below shows that the label doesn't
  // repeat itself.
  profile->AddCurrency(ItemResourceType::Coin, 1);
  EXPECT_EQ(log.Count("TextData: no Text label on Bare; nothing to write"), 1);
}

}  // namespace
