/*
 * Encodes single-colour images straight into strings through libpng and libjpeg, without touching
 * the disk. The two PNG functions fill a pixel buffer and share EncodePng, which collects the
 * library's output through a write callback; the JPEG one lets libjpeg grow a buffer and copies it
 * out at the end.
 */
#include "Support/ImageBytes.h"

#include <jpeglib.h>
#include <png.h>
#include <cstdio>

#include <stdexcept>
#include <vector>

namespace TestSupport {
namespace {

// libpng hands over the file in pieces; the io pointer set by png_set_write_fn is the string that
// gathers them.
void AppendPng(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), size);
}

std::string EncodePng(int width, int height, int colorType, int channels, const std::vector<std::uint8_t>& pixels) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here, so the structs are freed in this branch before
  // the exception leaves.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("PNG encoding failed");
  }
  png_set_write_fn(png, &out, &AppendPng, nullptr);
  png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // Rows are packed without padding: in an RGBA image 3 pixels wide, row 2 starts at byte 2 * 3
    // * 4 = 24.
    png_write_row(png, const_cast<png_bytep>(pixels.data() + std::size_t(y) * width * channels));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace

std::string PngBytes(int width, int height, std::uint32_t rgba) {
  std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    // Red is the top byte: 0x10a0f0ff gives 0x10, 0xa0, 0xf0 and alpha 0xff.
    pixels[i] = std::uint8_t(rgba >> 24);
    pixels[i + 1] = std::uint8_t(rgba >> 16);
    pixels[i + 2] = std::uint8_t(rgba >> 8);
    pixels[i + 3] = std::uint8_t(rgba);
  }
  return EncodePng(width, height, PNG_COLOR_TYPE_RGBA, 4, pixels);
}

std::string GreyPngBytes(int width, int height, std::uint8_t level) {
  std::vector<std::uint8_t> pixels(std::size_t(width) * height, level);
  return EncodePng(width, height, PNG_COLOR_TYPE_GRAY, 1, pixels);
}

std::string JpegBytes(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so it has to be set first, and the quality
  // afterwards.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<std::uint8_t> row(std::size_t(width) * 3);
  for (int x = 0; x < width; ++x) {
    row[x * 3] = r;
    row[x * 3 + 1] = g;
    row[x * 3 + 2] = b;
  }
  // The library advances next_scanline itself; the same row serves for the whole height.
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // Buffer and size are final only after jpeg_finish_compress. The buffer belongs to the caller,
  // and destroying the compressor does not free it.
  std::string out(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&info);
  free(buffer);
  return out;
}

}  // namespace TestSupport
