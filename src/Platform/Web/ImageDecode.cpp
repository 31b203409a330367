/*
 * Recognises an image by its leading bytes, then has libpng or libjpeg decode it from memory into
 * RGBA rows. DecodeImage picks the decoder with SniffImage, and both decoders compare the header's
 * size with the caller's limits before they allocate pixels. Both libraries report fatal errors by
 * longjmp, so each decoder keeps its state in a heap-allocated job that its setjmp branch can
 * still reach for the error text. On success the image is moved out of the job; on failure the
 * caller gets nullopt and, if it asked, a reason.
 */
#include "Platform/Web/ImageDecode.h"

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <cstdio>

#include <csetjmp>
#include <cstring>
#include <memory>

namespace Engine::Web {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kPngChunkCap = 8 * 1024 * 1024;  // one ancillary chunk (text, profile) at most
constexpr long kJpegMemoryCap = 96L * 1024 * 1024;     // the decoder's working memory
// Checked in JpegProgress: scan 64 is still accepted, scan 65 ends the decode.
constexpr int kJpegScanCap = 64;                       // progressive scans; a few dozen is already plenty

// Callers may pass a null why when they don't need the reason.
void Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

// Takes 64-bit sizes so that a header value beyond the range of int is compared as it stands and
// not turned negative. The limits are inclusive: with the defaults 2048x2048 passes and 2049x1 is
// refused.
bool WithinLimits(std::uint64_t width, std::uint64_t height, const ImageLimits& limits, std::string* why) {
  if (width == 0 || height == 0) {
    Fail(why, "the image has no pixels");
    return false;
  }
  if (width > std::uint64_t(limits.maxWidth) || height > std::uint64_t(limits.maxHeight)) {
    Fail(why, "the image is " + std::to_string(width) + "x" + std::to_string(height) + ", larger than " +
                  std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight));
    return false;
  }
  return true;
}

// ---- PNG ----
//
// libpng reports errors by longjmp. Everything that must survive the jump lives behind a pointer set before
// setjmp, so no local changed between setjmp and the jump is read after it.

struct PngJob {
  std::span<const std::uint8_t> bytes;
  // Never exceeds bytes.size(), which keeps the subtraction in PngRead from wrapping.
  std::size_t position = 0;
  std::string error;
  DecodedImage image;
  // One pointer per row into image.rgba, so the pixel buffer must not be resized once these are
  // filled.
  std::vector<png_bytep> rows;
};

// libpng expects exactly count bytes or an error, so a short read can't be reported by a return
// value; png_error leaves through PngError instead.
void PngRead(png_structp png, png_bytep out, png_size_t count) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  if (count > job->bytes.size() - job->position) png_error(png, "the image data ends early");
  std::memcpy(out, job->bytes.data() + job->position, count);
  job->position += count;
}

// Must not return to libpng. The message is copied into the job first, because the setjmp branch
// in DecodePng builds its reason from it.
void PngError(png_structp png, png_const_charp message) {
  auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
  job->error = message ? message : "damaged PNG";
  png_longjmp(png, 1);
}

// Warnings are dropped, so a PNG that libpng can still read is accepted; the JPEG side is
// stricter.
void PngWarning(png_structp, png_const_charp) {}

std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> bytes, const ImageLimits& limits,
                                      std::string* why) {
  // The header chunk comes first and says the size: refuse a huge image before libpng allocates anything.
  if (bytes.size() < 8 + 8 + 13 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
    Fail(why, "damaged PNG: no header chunk");
    return std::nullopt;
  }
  // The 8-byte signature is followed by the chunk's length (4) and type (4), so its data starts at
  // 16: width at 16 to 19, height at 20 to 23. The 29 bytes required above cover that data in
  // full.
  if (!WithinLimits(BigEndian32(bytes.data() + 16), BigEndian32(bytes.data() + 20), limits, why)) return std::nullopt;

  auto job = std::make_unique<PngJob>();
  job->bytes = bytes;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, job.get(), &PngError, &PngWarning);
  if (!png) {
    Fail(why, "the PNG decoder could not start");
    return std::nullopt;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    Fail(why, "the PNG decoder could not start");
    return std::nullopt;
  }
  // Must be set before the first call that may read or fail, since PngError jumps here. The job
  // was allocated earlier and its pointer hasn't changed since, so its error text is still
  // readable.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    Fail(why, "damaged PNG: " + job->error);
    return std::nullopt;
  }
  png_set_user_limits(png, static_cast<png_uint_32>(limits.maxWidth), static_cast<png_uint_32>(limits.maxHeight));
  png_set_chunk_malloc_max(png, kPngChunkCap);
  png_set_read_fn(png, job.get(), &PngRead);
  png_read_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int colorType = png_get_color_type(png, info);
  png_set_expand(png);  // palette and low-bit grey to 8 bits, transparency chunk to alpha
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  // Images without alpha get an opaque fourth byte. Those with a transparency chunk are left out,
  // because the expansion above already makes alpha from it.
  if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // The row pointers below assume 4 bytes a pixel. Were libpng's rows longer, png_read_image would
  // write past the buffer, so a different layout goes through the error path.
  if (png_get_rowbytes(png, info) != std::size_t(width) * 4) png_error(png, "unexpected pixel layout");

  job->image.width = static_cast<int>(width);
  job->image.height = static_cast<int>(height);
  job->image.rgba.resize(std::size_t(width) * height * 4);
  job->rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) job->rows[y] = job->image.rgba.data() + std::size_t(y) * width * 4;
  png_read_image(png, job->rows.data());
  // Reads on to the end of the file, so damage after the last pixel row that libpng treats as an
  // error also refuses the image.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return std::move(job->image);
}

// ---- JPEG ----

struct JpegJob {
  jpeg_error_mgr errors;  // first: libjpeg hands back this pointer
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = {};
  DecodedImage image;
};

// libjpeg requires that error_exit doesn't return. The text is formatted before the jump, while
// the decoder object still exists.
void JpegErrorExit(j_common_ptr info) {
  auto* job = reinterpret_cast<JpegJob*>(info->err);
  (*info->err->format_message)(info, job->message);
  std::longjmp(job->jump, 1);
}

// Corrupt-data warnings would leave grey blocks in a picture that is then shown as if whole: refuse instead.
void JpegMessage(j_common_ptr info, int level) {
  if (level < 0) JpegErrorExit(info);
}

// Scans cost decoding time without adding to the picture's size, so neither the pixel limits nor
// the memory cap would stop a small file that holds a great many.
void JpegProgress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kJpegScanCap) {
    auto* job = reinterpret_cast<JpegJob*>(info->err);
    std::snprintf(job->message, sizeof job->message, "more than %d progressive scans", kJpegScanCap);
    std::longjmp(job->jump, 1);
  }
}

std::optional<DecodedImage> DecodeJpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits,
                                       std::string* why) {
  auto job = std::make_unique<JpegJob>();
  auto decompress = std::make_unique<jpeg_decompress_struct>();
  decompress->err = jpeg_std_error(&job->errors);
  job->errors.error_exit = &JpegErrorExit;
  job->errors.emit_message = &JpegMessage;
  // Stands before jpeg_create_decompress because that call can already fail through JpegErrorExit.
  if (setjmp(job->jump)) {
    jpeg_destroy_decompress(decompress.get());
    if (why && why->empty()) *why = std::string("damaged JPEG: ") + job->message;
    return std::nullopt;
  }
  jpeg_create_decompress(decompress.get());
  decompress->mem->max_memory_to_use = kJpegMemoryCap;
  job->progress.progress_monitor = &JpegProgress;
  decompress->progress = &job->progress;
  jpeg_mem_src(decompress.get(), bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(decompress.get(), TRUE);
  if (!WithinLimits(decompress->image_width, decompress->image_height, limits, why)) {
    jpeg_destroy_decompress(decompress.get());
    return std::nullopt;
  }
  // Asks libjpeg-turbo for four-byte pixels with opaque alpha, the layout DecodePng also produces.
  // A source it can't convert, such as CMYK, ends in JpegErrorExit.
  decompress->out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(decompress.get());
  if (decompress->output_components != 4) {
    jpeg_destroy_decompress(decompress.get());
    Fail(why, "unexpected JPEG pixel layout");
    return std::nullopt;
  }
  const std::size_t width = decompress->output_width;
  const std::size_t height = decompress->output_height;
  job->image.width = static_cast<int>(width);
  job->image.height = static_cast<int>(height);
  job->image.rgba.resize(width * height * 4);
  while (decompress->output_scanline < decompress->output_height) {
    // Rows go straight into the final buffer. At width 100, scanline 3 starts at byte 3 * 100 * 4
    // = 1200.
    JSAMPROW row = job->image.rgba.data() + std::size_t(decompress->output_scanline) * width * 4;
    jpeg_read_scanlines(decompress.get(), &row, 1);
  }
  jpeg_finish_decompress(decompress.get());
  jpeg_destroy_decompress(decompress.get());
  return std::move(job->image);
}

}  // namespace

// Each length test comes before the bytes are read, so empty or very short input is simply
// Unknown.
ImageFormat SniffImage(std::span<const std::uint8_t> bytes) {
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0) return ImageFormat::Png;
  if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) return ImageFormat::Jpeg;
  return ImageFormat::Unknown;
}

std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits,
                                        std::string* why) {
  // Clearing matters beyond tidiness: DecodeJpeg writes its reason only into an empty string, so
  // leftover text would hide the new error.
  if (why) why->clear();
  switch (SniffImage(bytes)) {
    case ImageFormat::Png:
      return DecodePng(bytes, limits, why);
    case ImageFormat::Jpeg:
      return DecodeJpeg(bytes, limits, why);
    case ImageFormat::Unknown:
      break;
  }
  Fail(why, "not a PNG or JPEG image");
  return std::nullopt;
}

}  // namespace Engine::Web
