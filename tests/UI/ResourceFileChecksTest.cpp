// Pictures and fonts through the resource store: a file's header and size are checked before anything is
// decoded, so a small file claiming a huge size, a file past its cap, or a path that is not a regular file
// is refused with one line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Sprite.h"
#include "Support/TempDataDir.h"

namespace {

// The 24 bytes a PNG reader looks at for the size: signature, IHDR length and tag, width, height.
std::string PngHeader(uint32_t width, uint32_t height) {
  std::string b = "\x89PNG\r\n\x1a\n";
  b += std::string("\0\0\0\x0dIHDR", 8);
  for (uint32_t v : {width, height})
    for (int shift : {24, 16, 8, 0}) b += char((v >> shift) & 0xFF);
  return b + std::string(13, '\0');
}

class ResourceFileChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = Engine::Resources::Root();
    Engine::Resources::SetRoot(dir_.path());
  }
  void TearDown() override { Engine::Resources::SetRoot(previous_); }
  void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_.File(name), std::ios::binary) << bytes;
  }

  TestSupport::TempDataDir dir_;
  std::filesystem::path previous_;
};

TEST_F(ResourceFileChecksTest, SizesPastTheLimitAndPathsThatAreNotFilesAreRefused) {
  Put("Fine.png", PngHeader(1920, 1080));
  Put("Huge.png", PngHeader(30000, 30000));
  Put("Wide.png", PngHeader(16384, 16));
  Put("Square.png", PngHeader(8192, 8192));
  ASSERT_EQ(::mkfifo(dir_.File("Pipe.png").c_str(), 0600), 0);

  auto fine = Engine::UI::Sprite::Load("Fine");
  ASSERT_TRUE(fine);
  EXPECT_EQ(fine->texture()->width(), 1920);
  for (const char* name : {"Huge", "Wide", "Square", "Pipe"}) {
    Engine::LogCapture log;
    EXPECT_EQ(Engine::UI::Sprite::Load(name), nullptr) << name;
    EXPECT_GE(log.Lines().size(), 1u) << name;
    EXPECT_LE(log.Lines().size(), 2u) << name;
  }
}

TEST_F(ResourceFileChecksTest, AFontPastItsCapIsRefusedUnread) {
  Put("Big.ttf", std::string("\0\1\0\0", 4));
  std::filesystem::resize_file(dir_.File("Big.ttf"), Engine::Files::kFontCap + 1);  // sparse
  Engine::LogCapture log;
  EXPECT_EQ(Engine::UI::Font::Load("Big"), nullptr);
  EXPECT_TRUE(log.ContainsSubstring("larger than")) << "the line says why";
}

}  // namespace
