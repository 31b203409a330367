// The input script's button dump: which buttons it lists, where (window pixels, y down), and that a tap at a
// dumped centre lands on that button, also on a window whose points differ from the screen's pixels.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Platform/Desktop/ButtonDump.h"
#include "Platform/Desktop/InputScript.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Support/TempDataDir.h"
#include "UI/UIFixture.h"

namespace {

using Engine::Vec2;
using Engine::Desktop::ButtonDumpText;
using Engine::Desktop::InputScript;

// One button row of the dump: centre, top left corner and size in window units with y down, then 1
// or 0 for interactable, then the object's path.
struct Line {
  long cx, cy, left, top, width, height;
  int interactable;
  std::string path;
};

std::vector<Line> ParseDump(const std::string& text) {
  std::vector<Line> lines;
  std::istringstream in(text);
  std::string row;
  while (std::getline(in, row)) {
    // Header and label rows are passed over, so the result holds buttons only, in the order of the
    // dump.
    if (row.empty() || row[0] == '#' || row.rfind("label\t", 0) == 0) continue;
    std::istringstream w(row);
    Line l;
    w >> l.cx >> l.cy >> l.left >> l.top >> l.width >> l.height >> l.interactable;
    // The path may contain spaces: reading it with >> would cut "Canvas/Home Menu/Play" at
    // "Canvas/Home". Skipping the leading whitespace drops the separator before it.
    std::getline(w >> std::ws, l.path);
    lines.push_back(l);
  }
  return lines;
}

class ButtonDumpTest : public UITest::UIFixture {
 protected:
  // Screen pixels (y up): Play at the lower left, Settings at the upper right, a hidden one and a locked one.
  void SetUp() override {
    UITest::UIFixture::SetUp();
    Engine::GameObject* canvas = MakeCanvas("Canvas")->gameObject();
    Engine::GameObject* menu = Engine::GameObject::Create("Home Menu", canvas);
    menu->AddComponent<Engine::UI::RectTransform>()->Stretch();
    // The rectangles are x, y, width and height from the lower left corner.
    play = AddButton(menu, "Play", {100, 50, 200, 100});
    settings = AddButton(menu, "Settings", {1180, 620, 80, 80});
    AddButton(menu, "Hidden", {600, 300, 50, 50})->gameObject()->SetActive(false);
    // Locked stays active, so it is listed with 0 as its flag, while the inactive Hidden button is
    // not listed.
    AddButton(menu, "Locked", {600, 400, 60, 40})->interactable = false;
    play->onClick.AddListener([this] { ++playClicks; });
    settings->onClick.AddListener([this] { ++settingsClicks; });
    // The tab and the line break would split a row of the dump, so this text checks that they are
    // replaced.
    AddLabel(menu, "CoinText", {900, 650, 100, 40}, "10\tcoins\nnow");
    AddLabel(menu, "Gone", {900, 100, 100, 40}, "hidden")->gameObject()->SetActive(false);
    AddLabel(menu, "Off", {900, 200, 100, 40}, "disabled")->SetEnabled(false);
    Frames(1);
  }

  Engine::UI::Button* AddButton(Engine::GameObject* parent, const char* name, Engine::Rect r) {
    MakeImage(parent, name, r);
    // The new image is found again by its name, so names under one parent must differ.
    return parent->Find(name)->AddComponent<Engine::UI::Button>();
  }

  Engine::UI::Text* AddLabel(Engine::GameObject* parent, const char* name, Engine::Rect r, const char* text) {
    auto* label = MakeRect(parent, name, r.center(), r.size())->gameObject()->AddComponent<Engine::UI::Text>();
    label->text = text;
    return label;
  }

  Engine::UI::Button* play = nullptr;
  Engine::UI::Button* settings = nullptr;
  int playClicks = 0, settingsClicks = 0;
};

TEST_F(ButtonDumpTest, ListsActiveButtonsInWindowPixels) {
  struct Case {
    Vec2 window;
    Line play, settings, locked;
  };
  // 1280 x 720 screen pixels shown in a window of the same size, and in a high-DPI window of half the points.
  const Case cases[] = {
      {{1280, 720},
       {200, 620, 100, 570, 200, 100, 1, "Canvas/Home Menu/Play"},
       {1220, 60, 1180, 20, 80, 80, 1, "Canvas/Home Menu/Settings"},
       {630, 300, 600, 280, 60, 40, 0, "Canvas/Home Menu/Locked"}},
      {{640, 360},
       {100, 310, 50, 285, 100, 50, 1, "Canvas/Home Menu/Play"},
       {610, 30, 590, 10, 40, 40, 1, "Canvas/Home Menu/Settings"},
       {315, 150, 300, 140, 30, 20, 0, "Canvas/Home Menu/Locked"}},
  };
  for (const Case& c : cases) {
    // Play's top edge is at 50 + 100 = 150 from the bottom, so its row says 720 - 150 = 570 from
    // the top, and its centre is (200, 620). In the 640 x 360 window each number halves, giving a
    // centre of (100, 310).
    std::string text = ButtonDumpText(c.window);
    EXPECT_EQ(text.rfind("# window ", 0), 0u) << text;
    auto lines = ParseDump(text);
    ASSERT_EQ(lines.size(), 3u) << "the hidden button is left out\n" << text;
    for (size_t i = 0; i < 3; ++i) {
      // Rows come in the order the buttons were created: Play, Settings, then Locked.
      const Line& want = i == 0 ? c.play : i == 1 ? c.settings : c.locked;
      const Line& got = lines[i];
      EXPECT_EQ(got.path, want.path);
      EXPECT_EQ(got.cx, want.cx) << want.path;
      EXPECT_EQ(got.cy, want.cy) << want.path;
      EXPECT_EQ(got.left, want.left) << want.path;
      EXPECT_EQ(got.top, want.top) << want.path;
      EXPECT_EQ(got.width, want.width) << want.path;
      EXPECT_EQ(got.height, want.height) << want.path;
      EXPECT_EQ(got.interactable, want.interactable) << want.path;
    }
  }
}

TEST_F(ButtonDumpTest, ATapAtADumpedCentreClicksThatButton) {
  const Vec2 window{640, 360};
  auto lines = ParseDump(ButtonDumpText(window));
  ASSERT_GE(lines.size(), 2u);
  // Builds "0 tap 100 310" and "1 tap 610 30", one tap for each frame, in the half-size window's
  // units.
  std::string script;
  for (int i = 0; i < 2; ++i)
    script += std::to_string(i) + " tap " + std::to_string(lines[i].cx) + " " + std::to_string(lines[i].cy) + "\n";
  auto parsed = InputScript::Parse(script);
  ASSERT_TRUE(parsed);
  for (int frame = 0; frame < 2; ++frame) {
    // The window given here must be the one the dump was made for, as it turns the tap back into
    // screen pixels: (100, 310) becomes (200, 620).
    parsed->Queue(frame, window);
    Frames(1);
  }
  EXPECT_EQ(playClicks, 1);
  EXPECT_EQ(settingsClicks, 1);
}

TEST_F(ButtonDumpTest, TheScriptLineWritesTheDumpToItsFile) {
  // Frame 5 has one entry of each kind: Dumps must return only the text file and Queue only the
  // picture. Frame 4 has no entry and gives an empty list.
  auto script = InputScript::Parse("5 dump a.txt\n5 screenshot a.png\n7 dump b.txt\n");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->entries()[0].kind, InputScript::Kind::Dump);
  EXPECT_TRUE(script->Dumps(4).empty());
  EXPECT_EQ(script->Dumps(5), std::vector<std::string>{"a.txt"});
  EXPECT_EQ(script->Queue(5, {1280, 720}), std::vector<std::string>{"a.png"}) << "a dump is not a screenshot";
  std::string error;
  // A dump without a file name makes the whole parse fail, and the error counts lines from 1.
  EXPECT_FALSE(InputScript::Parse("5 dump\n", &error));
  EXPECT_EQ(error, "line 1: 'dump' needs a file name");

  TestSupport::TempDataDir dir;
  std::string path = dir.File("buttons.txt");
  ASSERT_TRUE(Engine::Desktop::WriteButtonDump(path, {1280, 720}));
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), ButtonDumpText({1280, 720}));
  // Missing folders are not created; the call returns false instead.
  EXPECT_FALSE(Engine::Desktop::WriteButtonDump(dir.File("no/such/folder/b.txt"), {1280, 720}));
}

// Labels follow the buttons, so a script can read what a counter says: one tab-separated line each, with
// the text kept on its line; hidden and disabled labels are left out.
TEST_F(ButtonDumpTest, ListsVisibleLabelsWithTheirTextOnOneLine) {
  std::istringstream in(ButtonDumpText({640, 360}));
  std::vector<std::string> labels;
  for (std::string row; std::getline(in, row);)
    if (row.rfind("label\t", 0) == 0) labels.push_back(row);
  // CoinText's centre is (950, 670) with y up, so 720 - 670 = 50 from the top, and half of (950,
  // 50) is (475, 25). Its tab has become a space and its line break the two characters \n.
  // Comparing the whole list also shows that Gone and Off are absent.
  EXPECT_EQ(labels, std::vector<std::string>{"label\t475\t25\tCanvas/Home Menu/CoinText\t10 coins\\nnow"});
}

}  // namespace
