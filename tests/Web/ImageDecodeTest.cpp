#include <gtest/gtest.h>

#include <cstring>

#include "Platform/Web/ImageDecode.h"
#include "Support/Fuzz.h"
#include "Support/ImageBytes.h"

namespace WebTests {
namespace {

using TestSupport::GreyPngBytes;
using TestSupport::JpegBytes;
using TestSupport::PngBytes;

using Engine::Web::DecodeImage;
using Engine::Web::ImageLimits;

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void PutBigEndian32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = char((value >> (24 - 8 * i)) & 0xff);
}

TEST(ImageDecodeTest, PngAndJpegDecodeToStraightRgba) {
  struct Case {
    const char* name;
    std::string bytes;
    int width, height;
    std::uint8_t r, g, b, a;
    int tolerance;  // JPEG is lossy
  };
  const Case cases[] = {
      {"rgba png", PngBytes(7, 5, 0x10a0f080), 7, 5, 0x10, 0xa0, 0xf0, 0x80, 0},
      {"grey png gets opaque rgb", GreyPngBytes(4, 9, 200), 4, 9, 200, 200, 200, 255, 0},
      {"jpeg gets opaque rgb", JpegBytes(16, 8, 30, 120, 220), 16, 8, 30, 120, 220, 255, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    auto image = DecodeImage(Bytes(c.bytes), {}, &why);
    ASSERT_TRUE(image) << why;
    EXPECT_EQ(image->width, c.width);
    EXPECT_EQ(image->height, c.height);
    ASSERT_EQ(image->rgba.size(), std::size_t(c.width) * c.height * 4);
    const std::size_t last = image->rgba.size() - 4;  // the bottom-right pixel: every row was read
    for (std::size_t at : {std::size_t(0), last}) {
      EXPECT_NEAR(image->rgba[at], c.r, c.tolerance);
      EXPECT_NEAR(image->rgba[at + 1], c.g, c.tolerance);
      EXPECT_NEAR(image->rgba[at + 2], c.b, c.tolerance);
      EXPECT_EQ(image->rgba[at + 3], c.a);
    }
  }
}

TEST(ImageDecodeTest, AnythingButAWholeSmallPngOrJpegIsRefusedWithAReason) {
  std::string png = PngBytes(32, 32);
  std::string jpeg = JpegBytes(32, 32, 10, 20, 30);
  std::string hugeClaim = png;  // a header announcing 100000 × 100000 pixels: refused before any allocation
  PutBigEndian32(hugeClaim, 16, 100000);
  PutBigEndian32(hugeClaim, 20, 100000);
  std::string damagedData = png;  // a flipped byte inside the pixel data fails its checksum
  damagedData[damagedData.size() - 20] ^= 0x5a;
  struct Case {
    const char* name;
    std::string bytes;
    ImageLimits limits;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", "", {}, "not a PNG or JPEG"},
      {"html page", "<html><body>not found</body></html>", {}, "not a PNG or JPEG"},
      {"gif", "GIF89a\x01\x00\x01\x00", {}, "not a PNG or JPEG"},
      {"png signature only", png.substr(0, 8), {}, "damaged PNG"},
      {"png cut in half", png.substr(0, png.size() / 2), {}, "damaged PNG"},
      {"png with damaged data", damagedData, {}, "damaged PNG"},
      {"png claiming a huge size", hugeClaim, {}, "larger than 2048x2048"},
      {"png wider than the limits", PngBytes(40, 4), {32, 32}, "larger than 32x32"},
      {"jpeg taller than the limits", JpegBytes(8, 40, 1, 2, 3), {32, 32}, "larger than 32x32"},
      {"jpeg cut short", jpeg.substr(0, jpeg.size() / 2), {}, "damaged JPEG"},
      {"jpeg marker only", "\xff\xd8\xff", {}, "damaged JPEG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_FALSE(DecodeImage(Bytes(c.bytes), c.limits, &why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}

// The decode entry under the shared mutation fuzzer, seeded with a valid PNG (colour and grey) and JPEG. Each
// input either decodes to a consistent image within the limits or is refused with a reason; the sanitizer
// builds turn any out-of-bounds access into a failure.
TEST(ImageDecodeTest, MutatedImagesDecodeConsistentlyOrAreRefused) {
  const ImageLimits limits{64, 64};
  int decoded = 0, refused = 0;
  const int tried = TestSupport::RunFuzz(
      "image-decode",
      [&](std::string_view input) {
        std::string why;
        auto image = DecodeImage({reinterpret_cast<const std::uint8_t*>(input.data()), input.size()}, limits, &why);
        if (!image) {
          ++refused;
          ASSERT_FALSE(why.empty());
          return;
        }
        ++decoded;
        ASSERT_GT(image->width, 0);
        ASSERT_LE(image->width, limits.maxWidth);
        ASSERT_GT(image->height, 0);
        ASSERT_LE(image->height, limits.maxHeight);
        ASSERT_EQ(image->rgba.size(), std::size_t(image->width) * image->height * 4);
      },
      {PngBytes(24, 16, 0x204060ff), GreyPngBytes(9, 30, 77), JpegBytes(40, 24, 200, 10, 90)});
  EXPECT_GT(tried, 100);
  // Both paths were walked: some mutations are harmless (ancillary bytes), most break the file.
  EXPECT_GT(refused, 0);
  EXPECT_GT(decoded, 0);
}

}  // namespace
}  // namespace WebTests
