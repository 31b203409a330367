// Text layout with the fallback metrics (advance 0.55 × size, spaces 0.3 ×, line 1.17 ×): wrapping,
// best fit, truncation, UTF-8 decoding, and a label without a font.
#include <filesystem>
#include <fstream>

#include "UIFixture.h"

using namespace Engine::UI;

namespace {

class TextTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UITest::UIFixture::SetUp();
    SetFontBackend(nullptr);
    fontFile = std::filesystem::temp_directory_path() / ("thrumbo-ui-font-" + std::to_string(::getpid()) + ".ttf");
    // The byte count is passed because the data starts with a zero, where a plain string write
    // would stop at once.
    std::ofstream(fontFile, std::ios::binary).write("\0\1\0\0", 4);
    font = Font::FromFile(fontFile);
    Canvas* canvas = MakeCanvas();
    label = MakeRect(canvas->gameObject(), "Label", {100, 100}, {60, 100})->gameObject()->AddComponent<Text>();
    label->font = font;
    label->fontSize = 10;
  }
  void TearDown() override {
    std::filesystem::remove(fontFile);
    UITest::UIFixture::TearDown();
  }
  // Turns each line's range of codepoints back into text. The cast to char holds only for ASCII,
  // which is all the layout tests use.
  std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.lines) {
      std::string s;
      for (size_t i = line.first; i < line.first + line.count; ++i) s += char(layout.codepoints[i]);
      out.push_back(s);
    }
    return out;
  }
  std::filesystem::path fontFile;
  std::shared_ptr<const Font> font;
  Text* label = nullptr;
};

using Lines_ = std::vector<std::string>;

TEST_F(TextTest, WrapsAtSpacesAndBreaksLongWords) {
  label->text = "aaaa bbbb cc";  // each letter 5.5 wide: "aaaa bbbb" = 47, the width is 60
  label->rectTransform()->rect();
  EXPECT_EQ(Lines(label->Layout()), (Lines_{"aaaa bbbb", "cc"}));
  // Ten letters take 55 and an eleventh would make 60.5, so the word is cut after "j".
  label->text = "abcdefghijklmnop";  // 88 wide: broken at the letter that passes 60
  EXPECT_EQ(Lines(label->Layout()), (Lines_{"abcdefghij", "klmnop"}));
  label->horizontalOverflow = Text::HorizontalWrap::Overflow;
  EXPECT_EQ(Lines(label->Layout()), (Lines_{"abcdefghijklmnop"}));
  label->text = "one\ntwo";
  EXPECT_EQ(Lines(label->Layout()), (Lines_{"one", "two"}));
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFitsAndTruncationDropsLines) {
  label->text = "abcdefgh";  // 8 letters: fits 60 wide while 8 × 0.55 × size <= 60, i.e. size <= 13
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = 4;
  label->resizeTextMaxSize = 40;
  label->horizontalOverflow = Text::HorizontalWrap::Overflow;
  label->rectTransform()->rect();
  // At 13 the eight letters take 57.2, at 14 they would take 61.6. The height of 100 does not
  // limit the choice.
  EXPECT_EQ(label->Layout().fontSize, 13);
  label->resizeTextForBestFit = false;
  // Two lines need 23.4 of the 25, a third would need 35.1. Seven letters with six spaces take
  // 56.5, so the text below wraps to more than two lines and the extra ones are dropped until
  // vertical overflow is allowed.
  label->rectTransform()->SetSizeDelta({60, 25});  // two lines of 11.7
  label->horizontalOverflow = Text::HorizontalWrap::Wrap;
  label->text = "a a a a a a a a a a a a a a a a a a a a a a";
  label->rectTransform()->rect();
  EXPECT_EQ(label->Layout().lines.size(), 2u);
  label->verticalOverflow = Text::VerticalWrap::Overflow;
  EXPECT_GT(label->Layout().lines.size(), 2u);
}

TEST_F(TextTest, DecodesUtf8AndReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), (std::vector<char32_t>{U'a', 0xE9, 0x20AC}));
  EXPECT_EQ(DecodeUtf8("\xF0\x9F\x8E\xB5"), (std::vector<char32_t>{0x1F3B5}));
  // A lead byte with nothing after it gives one U+FFFD. In the next case 0xC0 can't start a valid
  // sequence, so it and the stray 0xAF are replaced one by one and the "!" survives.
  EXPECT_EQ(DecodeUtf8("x\xC3"), (std::vector<char32_t>{U'x', 0xFFFD}));
  EXPECT_EQ(DecodeUtf8("\xC0\xAF!"), (std::vector<char32_t>{0xFFFD, 0xFFFD, U'!'}));
}

TEST_F(TextTest, LabelWithoutFontLogsOnceAndDrawsNothing) {
  label->font = nullptr;
  label->text = "hello";
  Engine::LogCapture capture;
  // Three frames are run so that a message repeated per frame would be counted three times.
  Frames(3);
  EXPECT_EQ(capture.Count("Text 'Label': no font; nothing drawn"), 1);
  EXPECT_EQ(CurrentDrawList().triangleCount(), 0u);
  EXPECT_EQ(Font::Load("Fonts/NoSuchFont"), nullptr);
}

TEST_F(TextTest, MissingSpriteLoadsAsNullWithOneLine) {
  Engine::LogCapture capture;
  EXPECT_EQ(Sprite::Load("UI/NoSuchSprite"), nullptr);
  EXPECT_EQ(Sprite::Load("UI/NoSuchSprite"), nullptr);
  EXPECT_EQ(capture.Lines().size(), 1u);
}

}  // namespace
